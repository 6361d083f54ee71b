/*
 * Flattens a record into named fields, each with a text, a JSON value and a mark that says whether
 * a send writes it. The header fields come first, then every channel entry, and FieldList appends
 * each value in the form that suits its type. Unused channels and unsent values are listed too and
 * only their mark differs, because RecordDifferences pairs two lists by index. A field added under
 * a condition would shift all that follow it.
 */
#include "cli/RecordFields.h"

#include "cli/JsonText.h"
#include "cli/ValueText.h"
#include "model/TypeCatalogue.h"

namespace {

// The non-operate values of a channel that travel: entries 0 .. 3.
constexpr int kNoOperateSent = 4;

// Appends to a list that the caller owns and that must outlive this object. Sent and Identity can
// be set only through Number, which Table also uses; the other methods leave a field unsent.
class FieldList {
public:
    explicit FieldList(QList<RecordField>& fields) : fields_(fields) {}

    // Taking long long lets one method serve the integer fields of different widths, and a
    // byte-sized value is shown as digits, not as a character.
    void Number(const QString& name, long long value, bool sent = false,
                RecordField::Kind kind = RecordField::Kind::Other) {
        fields_.append({name, QString::number(value), qint64(value), kind, sent});
    }
    void Float(const QString& name, float value) {
        fields_.append({name, FloatText(value), JsonFloat(value), RecordField::Kind::Other});
    }
    // The two forms come from different helpers: the line shows FieldText in quotes, the JSON the
    // trimmed text. RecordDifferences looks at both.
    void Text(const QString& name, const TextField& value) {
        fields_.append({name, QLatin1Char('"') + FieldText(value) + QLatin1Char('"'),
                        TrimmedFieldText(value), RecordField::Kind::Other});
    }
    // The bytes 0x0A 0xFF become "0a ff", which serves as text and as JSON alike.
    void Bytes(const QString& name, const uint8_t* bytes, size_t size) {
        const QString hex = QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size)).toHex(' '));
        fields_.append({name, hex, hex, RecordField::Kind::Other});
    }
    // Entry i is sent when i < `sentEntries`.
    template <typename Array>
    void Table(const QString& name, const Array& values, bool channelSent, int sentEntries) {
        // With `sentEntries` 4 and a channel in use, entries [0] to [3] are marked as sent and any
        // later ones are not. In an unused channel none is.
        for (size_t i = 0; i < values.size(); ++i)
            Number(QStringLiteral("%1[%2]").arg(name).arg(i), values[i],
                   channelSent && int(i) < sentEntries);
    }

private:
    QList<RecordField>& fields_;
};

void ChannelFields(FieldList& out, const ModuleRecord& r, int c, const CalibrationShape& shape) {
    const ChannelRecord& ch = r.Channels[size_t(c)];
    // With 4 channels in use, channels 0 to 3 carry the mark; the others are listed without it.
    const bool sent = c < ChannelsInUse(r);
    const QString p = QStringLiteral("Channels[%1].").arg(c);
    out.Number(p + QStringLiteral("ChannelNo"), ch.ChannelNo);
    out.Number(p + QStringLiteral("Excitation"), ch.Excitation, sent);
    out.Number(p + QStringLiteral("Balance"), ch.Balance, sent);
    out.Number(p + QStringLiteral("Coupling"), ch.Coupling, sent);
    out.Number(p + QStringLiteral("Gain"), ch.Gain, sent);
    out.Number(p + QStringLiteral("CutOff"), ch.CutOff, sent);
    out.Number(p + QStringLiteral("HoldDivision"), ch.HoldDivision, sent);
    out.Number(p + QStringLiteral("Integral"), ch.Integral, sent);
    out.Number(p + QStringLiteral("ZeroAdjust"), ch.ZeroAdjust, sent);
    out.Number(p + QStringLiteral("GainAdjust"), ch.GainAdjust, sent);
    out.Table(p + QStringLiteral("NoOperateZero"), ch.NoOperateZero, sent, kNoOperateSent);
    out.Table(p + QStringLiteral("NoOperateGain"), ch.NoOperateGain, sent, kNoOperateSent);
    // How many calibration entries count as sent depends on the model's layout, unlike the fixed
    // number for the non-operate values above.
    out.Table(p + QStringLiteral("CalibrationZero"), ch.CalibrationZero, sent, shape.Zeros);
    out.Table(p + QStringLiteral("CalibrationGain"), ch.CalibrationGain, sent, shape.Gains);
    out.Bytes(p + QStringLiteral("Reserved"), ch.Reserved.data(), ch.Reserved.size());
    out.Number(p + QStringLiteral("BridgeType"), ch.BridgeType);
    out.Number(p + QStringLiteral("SpareValue"), ch.SpareValue);
    out.Float(p + QStringLiteral("Sensitivity"), ch.Sensitivity);
    out.Float(p + QStringLiteral("GaugeFactor"), ch.GaugeFactor);
    out.Float(p + QStringLiteral("MaxRange"), ch.MaxRange);
    out.Number(p + QStringLiteral("IsStrain"), ch.IsStrain);
    out.Text(p + QStringLiteral("Unit"), ch.Unit);
    // The channel block carries the first entry of the extra table.
    out.Table(p + QStringLiteral("ChannelExtra"), ch.ChannelExtra, sent, 1);
}

} // namespace

QList<RecordField> RecordFields(const ModuleRecord& r) {
    QList<RecordField> fields;
    FieldList out(fields);
    // Marks the fields that DiffScope::WithoutIdentity passes over, so that two modules with the
    // same settings can compare as equal.
    const auto identity = RecordField::Kind::Identity;
    out.Text(QStringLiteral("ModelName"), r.ModelName);
    out.Number(QStringLiteral("ComPort"), r.ComPort, false, identity);
    out.Number(QStringLiteral("CardNumber"), r.CardNumber, false, identity);
    // Like the other header fields, this keeps the default of not sent, so DiffScope::Sent
    // compares channel values only.
    out.Number(QStringLiteral("ChannelCount"), r.ChannelCount);
    out.Number(QStringLiteral("Alignment26"), r.Alignment26);
    out.Number(QStringLiteral("SerialNumber"), r.SerialNumber, false, identity);
    out.Number(QStringLiteral("TypeCode"), r.TypeCode);
    out.Number(QStringLiteral("Version"), r.Version);
    out.Number(QStringLiteral("ExcitationType"), r.ExcitationType);
    out.Number(QStringLiteral("BalanceType"), r.BalanceType);
    out.Number(QStringLiteral("ACType"), r.ACType);
    out.Number(QStringLiteral("GainType"), r.GainType);
    out.Number(QStringLiteral("FilterType"), r.FilterType);
    out.Number(QStringLiteral("HoldType"), r.HoldType);
    out.Number(QStringLiteral("ZeroType"), r.ZeroType);
    out.Number(QStringLiteral("AdjustType"), r.AdjustType);
    out.Number(QStringLiteral("IntegralType"), r.IntegralType);
    out.Table(QStringLiteral("InfoReserved"), r.InfoReserved, false, 0);
    out.Number(QStringLiteral("Alignment79"), r.Alignment79);
    // Worked out once, as it holds for all channels of this record. Records of different models
    // can therefore mark the same calibration entry differently.
    const CalibrationShape shape = CalibrationShapeOf(CalibrationLayoutOf(r));
    // Runs over every entry the record has room for, not over ChannelCount, which keeps the list's
    // length independent of the model.
    for (int c = 0; c < kChannelEntries; ++c)
        ChannelFields(out, r, c, shape);
    return fields;
}
