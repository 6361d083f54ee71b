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

namespace {

QString Hex2(int value) {
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

// RFC 4180: a field with a comma, a quote or a line break goes in quotes, its quotes doubled.
QString CsvField(const QString& field) {
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString FrameDirectionText(FrameDirection direction) {
    return direction == FrameDirection::Sent ? QStringLiteral("sent") : QStringLiteral("received");
}

QString FrameBytesHex(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size() * 3);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(' ');
        text += Hex2(uint8_t(bytes.at(i)));
    }
    return text;
}

FrameLogFields FrameLogFieldsOf(const FrameEvent& event) {
    FrameLogFields fields;
    fields.Time = event.WallClock.toString(Qt::ISODateWithMs);
    fields.Port = QString::number(event.Port);
    fields.Card = QString::number(event.Card);
    fields.Direction = FrameDirectionText(event.Direction);
    fields.CommandBlock = Hex2(event.Code) + QLatin1Char('/') + Hex2(event.Block);
    fields.Bytes = FrameBytesHex(event.Bytes);
    fields.Verdict = VerdictText(event.Verdict);
    return fields;
}

QString FrameLogLine(const FrameEvent& event, FrameLogFormat format) {
    const FrameLogFields f = FrameLogFieldsOf(event);
    if (format == FrameLogFormat::Csv) {
        return QStringList{CsvField(f.Time),      CsvField(f.Port),         CsvField(f.Card),
                           CsvField(f.Direction), CsvField(f.CommandBlock), CsvField(f.Bytes),
                           CsvField(f.Verdict)}
            .join(QLatin1Char(','));
    }
    // Two spaces between the fields: the bytes and some verdicts hold single ones.
    return QStringList{f.Time,
                       QStringLiteral("port ") + f.Port,
                       QStringLiteral("card ") + f.Card,
                       f.Direction,
                       f.CommandBlock,
                       f.Bytes.isEmpty() ? QStringLiteral("-") : f.Bytes,
                       f.Verdict}
        .join(QStringLiteral("  "));
}

QString FrameLogCsvHeader() {
    return QStringLiteral("time,port,card,direction,command/block,bytes,verdict");
}
