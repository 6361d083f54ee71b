#include "cli/RecordJson.h"

#include <QStringList>

#include "cli/JsonText.h"
#include "cli/ValueText.h"

namespace {

// QJsonObject sorts its keys; the record reads better in field order, so the object is written
// by hand and only strings go through QJsonDocument for their escaping.
class JsonObject {
public:
    explicit JsonObject(int indent) : indent_(indent) {}

    void Add(const char* key, const QString& rawValue) {
        members_ << QStringLiteral("%1\"%2\": %3")
                        .arg(QString(indent_ + 2, QLatin1Char(' ')), QLatin1String(key), rawValue);
    }
    void Add(const char* key, long long value) { Add(key, QString::number(value)); }

    QString Text() const {
        return QStringLiteral("{\n") + members_.join(QStringLiteral(",\n")) + QLatin1Char('\n') +
               QString(indent_, QLatin1Char(' ')) + QLatin1Char('}');
    }

private:
    int indent_;
    QStringList members_;
};

template <typename Array> QString JsonNumbers(const Array& values) {
    QStringList parts;
    for (const auto v : values)
        parts << QString::number(v);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString TextValue(const TextField& field) {
    return JsonString(TrimmedFieldText(field));
}

QString ChannelJson(const ChannelRecord& ch) {
    JsonObject o(4);
    o.Add("ChannelNo", ch.ChannelNo);
    o.Add("Excitation", ch.Excitation);
    o.Add("Balance", ch.Balance);
    o.Add("Coupling", ch.Coupling);
    o.Add("Gain", ch.Gain);
    o.Add("CutOff", ch.CutOff);
    o.Add("HoldDivision", ch.HoldDivision);
    o.Add("Integral", ch.Integral);
    o.Add("ZeroAdjust", ch.ZeroAdjust);
    o.Add("GainAdjust", ch.GainAdjust);
    o.Add("NoOperateZero", JsonNumbers(ch.NoOperateZero));
    o.Add("NoOperateGain", JsonNumbers(ch.NoOperateGain));
    o.Add("CalibrationZero", JsonNumbers(ch.CalibrationZero));
    o.Add("CalibrationGain", JsonNumbers(ch.CalibrationGain));
    o.Add("BridgeType", ch.BridgeType);
    o.Add("SpareValue", ch.SpareValue);
    o.Add("Sensitivity", JsonFloat(ch.Sensitivity));
    o.Add("GaugeFactor", JsonFloat(ch.GaugeFactor));
    o.Add("MaxRange", JsonFloat(ch.MaxRange));
    o.Add("IsStrain", ch.IsStrain);
    o.Add("Unit", TextValue(ch.Unit));
    o.Add("ChannelExtra", JsonNumbers(ch.ChannelExtra));
    return o.Text();
}

} // namespace

QString RecordJson(const ModuleRecord& r) {
    JsonObject o(0);
    o.Add("ModelName", TextValue(r.ModelName));
    o.Add("ComPort", r.ComPort);
    o.Add("CardNumber", r.CardNumber);
    o.Add("ChannelCount", r.ChannelCount);
    o.Add("SerialNumber", r.SerialNumber);
    o.Add("TypeCode", r.TypeCode);
    o.Add("Version", r.Version);
    o.Add("ExcitationType", r.ExcitationType);
    o.Add("BalanceType", r.BalanceType);
    o.Add("ACType", r.ACType);
    o.Add("GainType", r.GainType);
    o.Add("FilterType", r.FilterType);
    o.Add("HoldType", r.HoldType);
    o.Add("ZeroType", r.ZeroType);
    o.Add("AdjustType", r.AdjustType);
    o.Add("IntegralType", r.IntegralType);
    o.Add("InfoReserved", JsonNumbers(r.InfoReserved));
    QStringList channels;
    for (const ChannelRecord& ch : r.Channels)
        channels << QStringLiteral("    ") + ChannelJson(ch);
    o.Add("Channels",
          QStringLiteral("[\n") + channels.join(QStringLiteral(",\n")) + QStringLiteral("\n  ]"));
    return o.Text() + QLatin1Char('\n');
}
