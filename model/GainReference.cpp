/*
 * Computes the range that a channel covers at its gain and, the other way, the gain step that
 * covers a wanted range. MaxRange links the two directions: CalcChnRange() overwrites it with the
 * computed range, while ChangeChnGain() reads it through ChosenGain() as the range wanted. A
 * wanted range must therefore be used before CalcChnRange() runs for its row. Both directions
 * share StrainBase() and PressureRange(), so they round alike.
 */
#include "model/GainReference.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "model/ChannelColumns.h"
#include "model/LeadingNumber.h"
#include "model/MeasuredObject.h"
#include "model/NumberFormat.h"
#include "model/SettingTexts.h"

namespace {

// The leading numbers of the excitation and gain texts are the same in both languages.
constexpr UiLanguage kAnyLanguage = UiLanguage::Chinese;
constexpr double kStrainScale = 10000000.0;
constexpr double kRangeBridgeFactor = 4.0;
constexpr double kPressureScale = 1000.0;
constexpr const char* kOnlyGain = "1";

// A double stored into a 32-bit float, rounded to nearest. A value beyond the float range
// becomes infinite, as the hardware conversion does, without relying on an out-of-range cast.
float ToSingle(double value) {
    // Infinities and NaN skip this branch and take the plain cast at the end.
    if (std::isfinite(value) && std::fabs(value) > double(FLT_MAX)) {
        // Halfway between FLT_MAX and the next power of two rounds to even, which is infinity.
        const double halfway = double(FLT_MAX) + std::ldexp(1.0, 103);
        // FLT_MAX is 2^128 - 2^104, so the limit is 2^128 - 2^103: a value below it gives FLT_MAX,
        // the limit itself infinity.
        const float big =
            std::fabs(value) < halfway ? FLT_MAX : std::numeric_limits<float>::infinity();
        return std::signbit(value) ? -big : big;
    }
    return static_cast<float>(value);
}

bool RecordChannel(int channel) {
    return channel >= 0 && channel < kShownChannels;
}

// The index is not checked here: callers do so first, with RecordChannel() or the row limits.
const ChannelRecord& Channel(const ModuleRecord& record, int channel) {
    return record.Channels[size_t(channel)];
}

// The strain range before the bridge factor: 10 000 000 / (e g k), or e g k itself when that is
// not positive.
float StrainBase(double e, double g, float k) {
    // The product is rounded to float before the division, which can change the last digits of the
    // quotient. With e = 10, g = 100 and k = 2 it is 2000, and the result is 5000.
    float f = ToSingle(e * g * double(k));
    if (f > 0)
        f = ToSingle(kStrainScale / double(f));
    return f;
}

// Computed in double and rounded once, at the end: g = 100, s = 2, e = 10 gives 2.
float PressureRange(double e, double g, float s) {
    return ToSingle(g * double(s) * e / kPressureScale);
}

// The rows r1 .. r2 that name channels in use.
int FirstRow(int r1) {
    return std::max(r1, 1);
}

int LastRow(const ModuleRecord& record, int r2) {
    return std::min(r2, ChannelsInUse(record));
}

} // namespace

// The result is never empty, so entry 0 exists when ChosenGain() falls back to step 0.
QStringList ReferenceGainList(int gainType) {
    QStringList gains = GainList(gainType);
    if (gains.isEmpty())
        gains << QString::fromLatin1(kOnlyGain);
    return gains;
}

double ExcitationValue(const ModuleRecord& record, int channel) {
    return LeadingNumber(ExcitationText(record, channel, kAnyLanguage));
}

double GainValue(const ModuleRecord& record, int channel) {
    return LeadingNumber(GainText(record, channel, kAnyLanguage));
}

float ChannelRange(const ModuleRecord& record, int channel) {
    if (!RecordChannel(channel))
        return 0.0f;
    const ChannelRecord& ch = Channel(record, channel);
    const double e = ExcitationValue(record, channel);
    const double g = GainValue(record, channel);
    if (IsStrainChannel(ch))
        return ToSingle(double(StrainBase(e, g, ch.GaugeFactor)) * kRangeBridgeFactor);
    return PressureRange(e, g, ch.Sensitivity);
}

QString RangeCellText(const ModuleRecord& record, int channel, float range) {
    if (RecordChannel(channel) && !IsStrainChannel(Channel(record, channel)))
        return NumberFormat::ThreeDecimals(double(range));
    return NumberFormat::Whole(double(range));
}

GridCellTexts CalcChnRange(ModuleRecord& record, int r1, int r2) {
    GridCellTexts cells;
    for (int r = FirstRow(r1); r <= LastRow(record, r2); ++r) {
        const int c = r - 1;
        const float range = ChannelRange(record, c);
        record.Channels[size_t(c)].MaxRange = range;
        cells.push_back({r, ChannelColumn::MaxRange, RangeCellText(record, c, range)});
    }
    return cells;
}

GridCellTexts ShowChnSensor(const ModuleRecord& record, int r1, int r2) {
    GridCellTexts cells;
    const int first = FirstRow(r1);
    const int last = LastRow(record, r2);
    for (int r = first; r <= last; ++r)
        cells.push_back({r, ChannelColumn::Unit, UnitText(record, r - 1, kAnyLanguage)});
    for (int r = first; r <= last; ++r) {
        const int c = r - 1;
        if (IsStrainChannel(Channel(record, c))) {
            // The cell that does not apply is blanked, so that no value of the other kind of
            // sensor stays in the grid.
            cells.push_back({r, ChannelColumn::Sensitivity, QString()});
            cells.push_back(
                {r, ChannelColumn::GaugeFactor, GaugeFactorText(record, c, kAnyLanguage)});
        } else {
            cells.push_back({r, ChannelColumn::GaugeFactor, QString()});
            cells.push_back(
                {r, ChannelColumn::Sensitivity, SensitivityText(record, c, kAnyLanguage)});
        }
    }
    return cells;
}

int ChosenGain(const ModuleRecord& record, int channel) {
    if (!RecordChannel(channel))
        return 0;
    const ChannelRecord& ch = Channel(record, channel);
    const QStringList gains = ReferenceGainList(record.GainType);
    const double e = ExcitationValue(record, channel);
    const bool strain = IsStrainChannel(ch);
    // Type 2 gives 4, the factor that ChannelRange() uses for every bridge type.
    const double bridgeFactor = std::ldexp(1.0, ch.BridgeType);
    // The walk starts at the last gain and stops at the first range that is large enough. With
    // ranges of 20000, 10000 and 5000 for steps 0 to 2 and a MaxRange of 8000, step 2 falls short
    // and step 1 is chosen.
    for (int i = int(gains.size()) - 1; i >= 0; --i) {
        const double g = LeadingNumber(gains.at(i));
        const float range = strain
                                ? ToSingle(double(StrainBase(e, g, ch.GaugeFactor)) * bridgeFactor)
                                : PressureRange(e, g, ch.Sensitivity);
        if (range >= ch.MaxRange)
            return i;
    }
    return 0;
}

GridCellTexts ChangeChnGain(ModuleRecord& record, int channel) {
    if (!RecordChannel(channel))
        return {};
    const int chosen = ChosenGain(record, channel);
    record.Channels[size_t(channel)].Gain = int16_t(chosen);
    return {{channel + 1, ChannelColumn::Gain, ReferenceGainList(record.GainType).at(chosen)}};
}
