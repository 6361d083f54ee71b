#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class Core;

// Watches the core while something drives the window: every request written (the frame events)
// and every end of an exchange. A request written while the exchange before it has not ended is
// an overlap. Afterwards it holds each request with the time it was written and the time its
// exchange ended, to set against what the bus saw.
class ExchangeOverlapWatch : public QObject {
    Q_OBJECT
public:
    struct Exchange {
        QByteArray Request;
        QDateTime Sent;
        QDateTime Ended; // invalid while in flight
    };

    explicit ExchangeOverlapWatch(Core& core);

    const QList<Exchange>& Exchanges() const { return exchanges_; }
    // Overlaps seen, described; empty when there were none.
    const QStringList& Overlaps() const { return overlaps_; }
    // Exchanges that ended, written or not (a port that did not open ends one too).
    int Ended() const { return ended_; }

    // The requests that the simulator's log shows, with the time each was taken in, set against
    // the ones written: the same bytes in the same order, and each taken in only after the
    // exchange before it had ended. Returns what does not fit; empty when all does.
    QStringList CompareWithBusLog(const QString& log) const;

private:
    QList<Exchange> exchanges_;
    QStringList overlaps_;
    bool open_ = false;
    int ended_ = 0;
};
