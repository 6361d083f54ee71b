/*
 * Records requests as the core sends them and stamps each with the end of its exchange, so that
 * overlaps show up while the window is being driven. Both signal handlers share the open flag and
 * the list of exchanges; the comparison with the bus log afterwards reads that list by position.
 */
#include "tests/ui/ExchangeOverlapWatch.h"

#include <QRegularExpression>

#include "protocol/Core.h"

// The watch has to exist before the first request is sent: one it misses would shift every later
// position in CompareWithBusLog.
ExchangeOverlapWatch::ExchangeOverlapWatch(Core& core) {
    connect(&core, &Core::Frame, this, [this](const FrameEvent& event) {
        if (event.Direction != FrameDirection::Sent)
            return;
        // The new request is not in the list yet, so it is number size + 1 and the one in flight
        // is number size.
        if (open_) {
            overlaps_.append(
                QStringLiteral("request %1 (%2) written at %3 while request %4 (%5) was in flight")
                    .arg(exchanges_.size() + 1)
                    .arg(QString::fromLatin1(event.Bytes.toHex(' ').toUpper()))
                    .arg(event.WallClock.toString(Qt::ISODateWithMs))
                    .arg(exchanges_.size())
                    .arg(QString::fromLatin1(exchanges_.last().Request.toHex(' ').toUpper())));
        }
        open_ = true;
        // After an overlap the next end stamps this newer entry; the earlier one keeps an invalid
        // end time, which CompareWithBusLog words as "never".
        exchanges_.append({event.Bytes, event.WallClock, {}});
    });
    connect(&core.Engine(), &ExchangeEngine::ExchangeEnded, this, [this] {
        ++ended_;
        // An end without an open request is counted but stamps nothing, as the last entry is
        // already finished or the list is empty.
        if (!open_)
            return;
        open_ = false;
        exchanges_.last().Ended = QDateTime::currentDateTime();
    });
}

QStringList ExchangeOverlapWatch::CompareWithBusLog(const QString& log) const {
    // "2026-12-18T20:05:56.123 bus 1 <- AA AA 03 05 11 00 16"
    static const QRegularExpression request(QStringLiteral(R"(^(\S+) bus \d+ <- ([0-9A-F ]+)$)"),
                                            QRegularExpression::MultilineOption);
    QStringList misfits;
    int k = 0;
    for (auto it = request.globalMatch(log); it.hasNext(); ++k) {
        const QRegularExpressionMatch line = it.next();
        const QDateTime taken = QDateTime::fromString(line.captured(1), Qt::ISODateWithMs);
        const QByteArray bytes = QByteArray::fromHex(line.captured(2).toLatin1());
        if (k >= exchanges_.size()) {
            misfits.append(QStringLiteral("the bus took in request %1 (%2), which was not written")
                               .arg(k + 1)
                               .arg(line.captured(2)));
            // The loop still advances k, so surplus requests count as taken in.
            continue;
        }
        // Matching is by position: with A, B, C written and A, C logged, request 2 is a misfit and
        // the final count gives 3 against 2.
        if (bytes != exchanges_[k].Request) {
            misfits.append(
                QStringLiteral("request %1: the bus took in %2, the program wrote %3")
                    .arg(k + 1)
                    .arg(line.captured(2))
                    .arg(QString::fromLatin1(exchanges_[k].Request.toHex(' ').toUpper())));
        }
        if (k > 0) {
            const Exchange& before = exchanges_[k - 1];
            // Equal times pass, since both are only known to the millisecond.
            if (!before.Ended.isValid() || taken < before.Ended)
                misfits.append(
                    QStringLiteral("request %1 reached the bus at %2, before the exchange of "
                                   "request %3 ended (%4)")
                        .arg(k + 1)
                        .arg(taken.toString(Qt::ISODateWithMs))
                        .arg(k)
                        .arg(before.Ended.isValid() ? before.Ended.toString(Qt::ISODateWithMs)
                                                    : QStringLiteral("never")));
        }
    }
    // k is now the number of requests in the log; a surplus there was reported in the loop.
    if (k < exchanges_.size())
        misfits.append(QStringLiteral("the program wrote %1 requests, the bus took in %2")
                           .arg(exchanges_.size())
                           .arg(k));
    return misfits;
}
