/*
 * Turns one frame event into the text of a log record, either tab-separated or CSV. Both kinds of
 * line take their texts from FrameLogFieldsOf and their column order from InOrder, so they differ
 * only in separator and quoting. The functions keep no state and write nothing themselves.
 */
#include "protocol/FrameLogLine.h"

#include <QStringList>

namespace {

// RFC 4180: a field with a comma, a quote or a line break goes in quotes, its quotes doubled.
QString CsvField(const QString& field) {
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    // The inner quotes are doubled before the outer ones go on: a"b becomes "a""b". The other way
    // round, the enclosing quotes would be doubled too.
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Fixes the column order for both formats. FrameLogCsvHeader repeats it by hand, so a change here
// needs the same change there.
QStringList InOrder(const FrameLogFields& f) {
    return {f.Time, f.Port, f.Card, f.Direction, f.Command, f.Bytes, f.Verdict};
}

} // namespace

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
        // Padded to two digits: 0x05 gives "code 05".
        command =
            QStringLiteral("code %1").arg(QString::number(code, 16).toUpper(), 2, QLatin1Char('0'));
        break;
    }
    return command + QStringLiteral(" block %1").arg(block);
}

QString FrameBytesHex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

FrameLogFields FrameLogFieldsOf(const FrameEvent& event, const QString& portName) {
    // The offset keeps logs of machines in other time zones comparable.
    const QDateTime at = event.WallClock.toOffsetFromUtc(event.WallClock.offsetFromUtc());
    FrameLogFields fields;
    // Qt prints the offset only for a time in offset form; a plain local time would come out
    // without one.
    fields.Time = at.toString(Qt::ISODateWithMs);
    fields.Port = portName;
    fields.Card = QStringLiteral("card %1").arg(event.Card);
    fields.Direction =
        event.Direction == FrameDirection::Sent ? QStringLiteral("tx") : QStringLiteral("rx");
    fields.Command = FrameCommandText(event.Code, event.Block);
    fields.Bytes = event.Bytes.isEmpty() ? QStringLiteral("-") : FrameBytesHex(event.Bytes);
    fields.Verdict = VerdictText(event.Verdict);
    return fields;
}

QString FrameLogLine(const FrameEvent& event, const QString& portName) {
    return InOrder(FrameLogFieldsOf(event, portName)).join(QLatin1Char('\t'));
}

QString FrameLogCsvLine(const FrameEvent& event, const QString& portName) {
    QStringList fields = InOrder(FrameLogFieldsOf(event, portName));
    // Quoting comes before the join, while a comma can still only be content and not a separator.
    for (QString& field : fields)
        field = CsvField(field);
    return fields.join(QLatin1Char(','));
}

QString FrameLogCsvHeader() {
    return QStringLiteral("time,port,card,direction,command,bytes,verdict");
}
