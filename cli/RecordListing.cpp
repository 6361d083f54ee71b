/*
 * Turns a module record into plain text for a reader at the terminal. RecordListing joins three
 * blocks with blank lines between them: the module's own fields, a table with one row per channel,
 * and then the longer per-channel number lists that would not fit a table. The small helpers above
 * the blocks format one value or one "name: value" line each, and every line they build ends in
 * its own newline. Nothing here changes the record or keeps state between calls.
 */
#include "cli/RecordListing.h"

#include <QStringList>

#include "cli/ValueText.h"
#include "model/TypeCatalogue.h"

namespace {

QString Line(const char* name, const QString& value) {
    // Both values go in with one arg call, so a value that itself contains "%1" or "%2" is printed
    // as it stands and not filled in again.
    return QStringLiteral("%1: %2\n").arg(QLatin1String(name), value);
}

QString Line(const char* name, long long value) {
    return Line(name, QString::number(value));
}

// Works for any array whose elements QString::number takes: 3, 0 and -2 become "3 0 -2", and an
// empty array gives an empty string.
template <typename Array> QString Numbers(const Array& values) {
    QStringList parts;
    for (const auto v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}

// True for an empty array as well, since no element differs from zero.
template <typename Array> bool AllZero(const Array& values) {
    for (const auto v : values) {
        if (v != 0)
            return false;
    }
    return true;
}

// Two lower-case hex digits a byte with a space between bytes: 0x0A 0xFF becomes "0a ff".
QString Hex(const uint8_t* bytes, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size)).toHex(' ');
}

// The quotes make leading or trailing blanks and an empty text visible in the listing.
QString Quoted(const TextField& field) {
    return QLatin1Char('"') + FieldText(field) + QLatin1Char('"');
}

// The order of these lines is the order of the output. Alignment26 is split into its low byte and
// then its high byte, so 0x0A05 with a zero Alignment79 prints as "05 0a 00".
QString Header(const ModuleRecord& r) {
    QString out;
    out += Line("ModelName", Quoted(r.ModelName));
    out += Line("ComPort", r.ComPort);
    out += Line("CardNumber", r.CardNumber);
    out += Line("ChannelCount", r.ChannelCount);
    out += Line("SerialNumber", r.SerialNumber);
    // An empty name means that the catalogue has no model for this code; the number is still
    // printed, so the listing works for such a record too.
    const QString model = ModelNameForCode(r.TypeCode);
    out += Line("TypeCode", model.isEmpty() ? QStringLiteral("%1 (unknown model)").arg(r.TypeCode)
                                            : QStringLiteral("%1 (%2)").arg(r.TypeCode).arg(model));
    out += Line("Version", r.Version);
    out += Line("ExcitationType", r.ExcitationType);
    out += Line("BalanceType", r.BalanceType);
    out += Line("ACType", r.ACType);
    out += Line("GainType", r.GainType);
    out += Line("FilterType", r.FilterType);
    out += Line("HoldType", r.HoldType);
    out += Line("ZeroType", r.ZeroType);
    out += Line("AdjustType", r.AdjustType);
    out += Line("IntegralType", r.IntegralType);
    out += Line("InfoReserved", Hex(r.InfoReserved.data(), r.InfoReserved.size()));
    // Bytes without a field show only when a file put something there.
    if (r.Alignment26 != 0 || r.Alignment79 != 0)
        out += Line("Alignment bytes 26..27, 79",
                    QStringLiteral("%1 %2 %3")
                        .arg(r.Alignment26 & 0xFF, 2, 16, QLatin1Char('0'))
                        .arg(r.Alignment26 >> 8, 2, 16, QLatin1Char('0'))
                        .arg(r.Alignment79, 2, 16, QLatin1Char('0')));
    return out;
}

QString ChannelTable(const ModuleRecord& r) {
    // The names here and the cells of each row below must stay in the same order and number (17
    // each): the widths are kept by position, and a row with more cells than names would index
    // past them.
    const QStringList columns{
        QStringLiteral("ChannelNo"),    QStringLiteral("Excitation"),  QStringLiteral("Balance"),
        QStringLiteral("Coupling"),     QStringLiteral("Gain"),        QStringLiteral("CutOff"),
        QStringLiteral("HoldDivision"), QStringLiteral("Integral"),    QStringLiteral("ZeroAdjust"),
        QStringLiteral("GainAdjust"),   QStringLiteral("BridgeType"),  QStringLiteral("SpareValue"),
        QStringLiteral("Sensitivity"),  QStringLiteral("GaugeFactor"), QStringLiteral("MaxRange"),
        QStringLiteral("IsStrain"),     QStringLiteral("Unit")};
    QList<QStringList> rows;
    for (const ChannelRecord& ch : r.Channels) {
        rows << QStringList{QString::number(ch.ChannelNo),
                            QString::number(ch.Excitation),
                            QString::number(ch.Balance),
                            QString::number(ch.Coupling),
                            QString::number(ch.Gain),
                            QString::number(ch.CutOff),
                            QString::number(ch.HoldDivision),
                            QString::number(ch.Integral),
                            QString::number(ch.ZeroAdjust),
                            QString::number(ch.GainAdjust),
                            QString::number(ch.BridgeType),
                            QString::number(ch.SpareValue),
                            FloatText(ch.Sensitivity),
                            FloatText(ch.GaugeFactor),
                            FloatText(ch.MaxRange),
                            QString::number(ch.IsStrain),
                            QLatin1Char('"') + FieldText(ch.Unit) + QLatin1Char('"')};
    }
    // Each column is as wide as its longest text, heading included: a heading "Gain" over the
    // cells "5" and "10000" gives a width of 5.
    QList<qsizetype> widths;
    for (const QString& c : columns)
        widths << c.size();
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    }
    // Used for the heading and the rows alike, so both get the same padding. It reads the widths
    // by reference and must run after they are final.
    auto render = [&](const QStringList& cells) {
        QStringList padded;
        for (qsizetype i = 0; i < cells.size(); ++i)
            padded << cells[i].rightJustified(widths[i]);
        return padded.join(QLatin1Char(' ')) + QLatin1Char('\n');
    };
    QString out = QStringLiteral("Channels (entry: fields):\n");
    // "Entry " takes six characters, as do the index padded to five and its blank in the rows
    // below, which keeps the heading above its column.
    out += QStringLiteral("Entry ") + render(columns);
    // The number shown is the position in Channels, not ChannelNo; the tables further down use the
    // same index in "Channels[2].".
    for (qsizetype i = 0; i < rows.size(); ++i)
        out += QString::number(i).rightJustified(5) + QLatin1Char(' ') + render(rows[i]);
    return out;
}

QString ChannelTables(const ModuleRecord& r) {
    QString out = QStringLiteral("Channel tables (17 values each, index 0..16):\n");
    for (size_t c = 0; c < r.Channels.size(); ++c) {
        const ChannelRecord& ch = r.Channels[c];
        const QString prefix = QStringLiteral("Channels[%1].").arg(c);
        // The prefix goes in front of a finished line, giving for instance
        // "Channels[0].NoOperateZero: 0 12 40".
        out += prefix + Line("NoOperateZero", Numbers(ch.NoOperateZero));
        out += prefix + Line("NoOperateGain", Numbers(ch.NoOperateGain));
        out += prefix + Line("CalibrationZero", Numbers(ch.CalibrationZero));
        out += prefix + Line("CalibrationGain", Numbers(ch.CalibrationGain));
        out += prefix + Line("ChannelExtra", Numbers(ch.ChannelExtra));
        // Printed only when at least one of the bytes is set, so an ordinary channel has five
        // lines and not six.
        if (!AllZero(ch.Reserved))
            out += prefix +
                   Line("reserved bytes 300..431", Hex(ch.Reserved.data(), ch.Reserved.size()));
    }
    return out;
}

} // namespace

QString RecordListing(const ModuleRecord& record) {
    return Header(record) + QLatin1Char('\n') + ChannelTable(record) + QLatin1Char('\n') +
           ChannelTables(record);
}
