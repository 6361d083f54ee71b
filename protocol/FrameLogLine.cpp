#include "protocol/FrameLogLine.h"

#include <QStringList>

QString FrameCommandText(uint8_t code, uint8_t block) {
    QString command;
    switch (code) {
    case FrameCode::Beckon:
        command = QStringLiteral("beckon");
        break;
    case FrameCode::Read:
        command = QStringLiteral("read");
        break;
    case FrameCode::Write:
        command = QStringLiteral("write");
        break;
    case FrameCode::Balance:
        command = QStringLiteral("balance");
        break;
    default:
        command =
            QStringLiteral("code %1").arg(QString::number(code, 16).toUpper(), 2, QLatin1Char('0'));
        break;
    }
    return command + QStringLiteral(" block %1").arg(block);
}

QString FrameLogLine(const FrameEvent& event, const QString& portName) {
    // The offset keeps logs of machines in other time zones comparable.
    const QDateTime at = event.WallClock.toOffsetFromUtc(event.WallClock.offsetFromUtc());
    const QString bytes = event.Bytes.isEmpty()
                              ? QStringLiteral("-")
                              : QString::fromLatin1(event.Bytes.toHex(' ').toUpper());
    return QStringList{at.toString(Qt::ISODateWithMs),
                       portName,
                       QStringLiteral("card %1").arg(event.Card),
                       event.Direction == FrameDirection::Sent ? QStringLiteral("tx")
                                                               : QStringLiteral("rx"),
                       FrameCommandText(event.Code, event.Block),
                       bytes,
                       VerdictText(event.Verdict)}
        .join(QLatin1Char('\t'));
}
