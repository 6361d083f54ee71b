/*
 * Turns a record into nested JSON: header values at the top and one object per channel under
 * Channels. RecordObject builds the tree from the helpers above it, and RecordJson makes the text.
 * Unlike the flat list of RecordFields, the tree has no Alignment26, Alignment79 or channel
 * Reserved bytes, so a difference in those does not show here.
 */
#include "cli/RecordJson.h"

#include <QJsonArray>

#include "cli/JsonText.h"
#include "cli/ValueText.h"

namespace {

// The order is kept, so element 2 of InfoReserved here is the field that RecordFields names
// "InfoReserved[2]". The conversion to qint64 makes each element a JSON number whatever the
// array's integer type.
template <typename Array> QJsonArray JsonNumbers(const Array& values) {
    QJsonArray numbers;
    for (const auto v : values)
        numbers.append(qint64(v));
    return numbers;
}

// The same trimmed form that RecordFields stores as JSON, so ModelName and Unit read alike in
// both.
QJsonValue TextValue(const TextField& field) {
    return TrimmedFieldText(field);
}

// QJsonObject keeps its keys sorted, so the order of these lines does not set the order of the
// keys. The names match the last part of those in RecordFields and have to change together with
// them.
QJsonObject ChannelObject(const ChannelRecord& ch) {
    return {
        {QStringLiteral("ChannelNo"), ch.ChannelNo},
        {QStringLiteral("Excitation"), ch.Excitation},
        {QStringLiteral("Balance"), ch.Balance},
        {QStringLiteral("Coupling"), ch.Coupling},
        {QStringLiteral("Gain"), ch.Gain},
        {QStringLiteral("CutOff"), ch.CutOff},
        {QStringLiteral("HoldDivision"), ch.HoldDivision},
        {QStringLiteral("Integral"), ch.Integral},
        {QStringLiteral("ZeroAdjust"), ch.ZeroAdjust},
        {QStringLiteral("GainAdjust"), ch.GainAdjust},
        {QStringLiteral("NoOperateZero"), JsonNumbers(ch.NoOperateZero)},
        {QStringLiteral("NoOperateGain"), JsonNumbers(ch.NoOperateGain)},
        {QStringLiteral("CalibrationZero"), JsonNumbers(ch.CalibrationZero)},
        {QStringLiteral("CalibrationGain"), JsonNumbers(ch.CalibrationGain)},
        {QStringLiteral("BridgeType"), ch.BridgeType},
        {QStringLiteral("SpareValue"), ch.SpareValue},
        {QStringLiteral("Sensitivity"), JsonFloat(ch.Sensitivity)},
        {QStringLiteral("GaugeFactor"), JsonFloat(ch.GaugeFactor)},
        {QStringLiteral("MaxRange"), JsonFloat(ch.MaxRange)},
        {QStringLiteral("IsStrain"), ch.IsStrain},
        {QStringLiteral("Unit"), TextValue(ch.Unit)},
        {QStringLiteral("ChannelExtra"), JsonNumbers(ch.ChannelExtra)},
    };
}

} // namespace

QJsonObject RecordObject(const ModuleRecord& r) {
    QJsonArray channels;
    // Unused channels are included, so the position in the array is the channel's index:
    // "Channels[3].Gain" in a comparison is Gain of element 3 here.
    for (const ChannelRecord& ch : r.Channels)
        channels.append(ChannelObject(ch));
    // SerialNumber is converted explicitly because QJsonValue takes integers as int or qint64, and
    // the wider one keeps large serial numbers exact.
    return {
        {QStringLiteral("ModelName"), TextValue(r.ModelName)},
        {QStringLiteral("ComPort"), r.ComPort},
        {QStringLiteral("CardNumber"), r.CardNumber},
        {QStringLiteral("ChannelCount"), r.ChannelCount},
        {QStringLiteral("SerialNumber"), qint64(r.SerialNumber)},
        {QStringLiteral("TypeCode"), r.TypeCode},
        {QStringLiteral("Version"), r.Version},
        {QStringLiteral("ExcitationType"), r.ExcitationType},
        {QStringLiteral("BalanceType"), r.BalanceType},
        {QStringLiteral("ACType"), r.ACType},
        {QStringLiteral("GainType"), r.GainType},
        {QStringLiteral("FilterType"), r.FilterType},
        {QStringLiteral("HoldType"), r.HoldType},
        {QStringLiteral("ZeroType"), r.ZeroType},
        {QStringLiteral("AdjustType"), r.AdjustType},
        {QStringLiteral("IntegralType"), r.IntegralType},
        {QStringLiteral("InfoReserved"), JsonNumbers(r.InfoReserved)},
        {QStringLiteral("Channels"), channels},
    };
}

QString RecordJson(const ModuleRecord& record) {
    return JsonDocumentText(RecordObject(record));
}
