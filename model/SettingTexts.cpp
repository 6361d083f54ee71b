/*
 * Turns one channel's stored codes into the texts a user reads. The record's option code, one for
 * the whole module, chooses how a channel value is read: as a position in a text table, as a
 * divisor, as an exponent or as a plain number. The display functions check the channel index
 * before touching the record. Where the option code decides, 0 gives the no-setup text, and a code
 * or value without a rule gives the unrecognised text. The bridge, gauge and range texts use no
 * option code: they go by the channel's own bridge code or by whether it measures strain.
 */
#include "model/SettingTexts.h"

#include <array>
#include <cmath>
#include <span>

#include "model/MeasuredObject.h"
#include "model/NumberFormat.h"
#include "model/SettingTextTable.h"

namespace {

namespace T = SettingTextTable;

// The gain lists as texts, made once: every gain cell and every range calculation asks for one,
// and a copy of a list made once shares its texts instead of making them again.
const std::array<QStringList, 7>& GainLists() {
    // The function-local static is built on the first call, and the language guarantees that this
    // happens once even if threads race for it.
    static const std::array<QStringList, 7> lists = [] {
        // The order is the mapping: GainType n is read from position n - 1, so a new list belongs
        // at the end. Spans let tables of 4 to 13 entries sit in one array.
        const std::array<std::span<const char* const>, 7> tables{
            T::Gains1, T::Gains2, T::Gains3, T::Gains4, T::Gains5, T::Gains6, T::Gains7};
        std::array<QStringList, 7> texts;
        for (size_t type = 0; type < tables.size(); ++type) {
            for (const char* gain : tables[type])
                texts[type] << QString::fromLatin1(gain);
        }
        return texts;
    }();
    return lists;
}

// Channel() indexes without a check of its own, so this has to be asked first.
bool ValidChannel(int channel) {
    return channel >= 0 && channel < kChannelEntries;
}

const ChannelRecord& Channel(const ModuleRecord& record, int channel) {
    return record.Channels[size_t(channel)];
}

QString Unrecognised(UiLanguage language) {
    return T::Unrecognised.In(language);
}

// The entry `index` of a table, or the unrecognised text when the index lies outside it.
QString Pick(std::span<const LanguageText> table, long long index, UiLanguage language) {
    // The index is signed and wide, so a negative stored value is caught here before the cast to
    // size_t could turn it into a huge position.
    if (index < 0 || index >= qsizetype(table.size()))
        return Unrecognised(language);
    return table[size_t(index)].In(language);
}

// The stored value divides the base frequency: base 100000 with divisor 10 gives 10000. The
// callers pass a lowest divisor of 2 or more, which also keeps zero out of the division.
QString FrequencyText(double base, int32_t divisor, int lowest, UiLanguage language) {
    if (divisor < lowest || divisor > 65535)
        return Unrecognised(language);
    return NumberFormat::Frequency(base / divisor);
}

} // namespace

QString NoSetupText(UiLanguage language) {
    return T::NoSetup.In(language);
}

QString UnrecognisedText(UiLanguage language) {
    return Unrecognised(language);
}

// A type outside 1..7 yields an empty list, so a caller that checks its index against the size
// needs no separate test of the type.
QStringList GainList(int gainType) {
    if (gainType < 1 || gainType > 7)
        return {};
    return GainLists()[size_t(gainType - 1)];
}

QString ExcitationText(const ModuleRecord& record, int channel, UiLanguage language) {
    if (!ValidChannel(channel))
        return Unrecognised(language);
    const int value = Channel(record, channel).Excitation;
    switch (record.ExcitationType) {
    case 0:
        return NoSetupText(language);
    case 1:
        return Pick(T::Excitation1, value, language);
    case 2:
        return Pick(T::Excitation2, value, language);
    case 3:
        return Pick(T::Excitation3, value, language);
    default:
        return Unrecognised(language);
    }
}

QString BalanceText(const ModuleRecord& record, int channel, UiLanguage language) {
    if (!ValidChannel(channel))
        return Unrecognised(language);
    switch (record.BalanceType) {
    case 0:
        return NoSetupText(language);
    case 1:
        return NumberFormat::General(Channel(record, channel).Balance);
    default:
        return Unrecognised(language);
    }
}

QString CouplingText(const ModuleRecord& record, int channel, UiLanguage language) {
    if (!ValidChannel(channel))
        return Unrecognised(language);
    // Every nonzero code reads the same table, unlike the excitation, where the code also chooses
    // the table.
    if (record.ACType == 0)
        return NoSetupText(language);
    return Pick(T::Coupling, Channel(record, channel).Coupling, language);
}

QString GainText(const ModuleRecord& record, int channel, UiLanguage language) {
    if (!ValidChannel(channel))
        return Unrecognised(language);
    if (record.GainType == 0)
        return NoSetupText(language);
    // With GainType 3 and Gain 2 this shows "100". An unlisted type gives an empty list, so the
    // check below rejects every index.
    const QStringList gains = GainList(record.GainType);
    const int index = Channel(record, channel).Gain;
    if (index < 0 || index >= gains.size())
        return Unrecognised(language);
    return gains.at(index);
}

QString CutOffText(const ModuleRecord& record, int channel, UiLanguage language) {
    if (!ValidChannel(channel))
        return Unrecognised(language);
    const int32_t value = Channel(record, channel).CutOff;
    switch (record.FilterType) {
    case 0:
        return NoSetupText(language);
    case 1:
        // The lowest divisor sets the highest frequency shown: 10 gives 10000 here, while type 3
        // admits 2 and so reaches 50000.
        return FrequencyText(100000.0, value, 10, language);
    case 2:
        // Here the value is a position in a fixed list, not a divisor: 1 shows "10Hz".
        return Pick(T::CutOffList, value, language);
    case 3:
        return FrequencyText(100000.0, value, 2, language);
    case 4:
        // From the divisor of 30 kHz on, the top frequency that the cut-off entries offer.
        return FrequencyText(150000.0, value, 5, language);
    default:
        return Unrecognised(language);
    }
}

QString HoldText(const ModuleRecord& record, int channel, UiLanguage language) {
    if (!ValidChannel(channel))
        return Unrecognised(language);
    switch (record.HoldType) {
    case 0:
        return NoSetupText(language);
    case 1: {
        // The hold division is a power of two: 3 shows 8, and -1 would show 0.5. A large exponent
        // overflows to infinity and a very negative one underflows to zero; both are caught below.
        const double factor = std::ldexp(1.0, Channel(record, channel).HoldDivision);
        // 2^n of a stored exponent far outside any module's range cannot be shown.
        if (!std::isfinite(factor) || factor == 0)
            return Unrecognised(language);
        return NumberFormat::General(factor);
    }
    default:
        return Unrecognised(language);
    }
}

QString ZeroAdjustText(const ModuleRecord& record, int channel, UiLanguage language) {
    if (!ValidChannel(channel))
        return Unrecognised(language);
    switch (record.ZeroType) {
    case 0:
        return NoSetupText(language);
    case 1:
        return NumberFormat::General(Channel(record, channel).ZeroAdjust);
    default:
        return Unrecognised(language);
    }
}

QString GainAdjustText(const ModuleRecord& record, int channel, UiLanguage language) {
    if (!ValidChannel(channel))
        return Unrecognised(language);
    switch (record.AdjustType) {
    case 0:
        return NoSetupText(language);
    // Codes 1 and 2 differ elsewhere but are shown alike, as the plain stored number.
    case 1:
    case 2:
        return NumberFormat::General(Channel(record, channel).GainAdjust);
    default: // 3 ("8 bit") has no display rule
        return Unrecognised(language);
    }
}

QString IntegralText(const ModuleRecord& record, int channel, UiLanguage language) {
    if (!ValidChannel(channel))
        return Unrecognised(language);
    if (record.IntegralType == 0)
        return NoSetupText(language);
    return Pick(T::Integral, Channel(record, channel).Integral, language);
}

QString BridgeTypeText(const ModuleRecord& record, int channel, UiLanguage language) {
    if (!ValidChannel(channel))
        return Unrecognised(language);
    switch (Channel(record, channel).BridgeType) {
    case 2:
        return T::BridgeQuarter.In(language);
    case 1:
        return T::BridgeHalf.In(language);
    // Every code other than 1 and 2 reads as a full bridge, so a valid channel never shows the
    // unrecognised text here.
    default:
        return T::BridgeFull.In(language);
    }
}

QString GaugeFactorText(const ModuleRecord& record, int channel, UiLanguage language) {
    if (!ValidChannel(channel))
        return Unrecognised(language);
    const ChannelRecord& ch = Channel(record, channel);
    // Gauge factor and sensitivity exclude each other: a strain channel fills this text and leaves
    // SensitivityText() empty, any other channel does the reverse.
    return IsStrainChannel(ch) ? NumberFormat::TwoOrThreeDecimals(ch.GaugeFactor) : QString();
}

QString SensitivityText(const ModuleRecord& record, int channel, UiLanguage language) {
    if (!ValidChannel(channel))
        return Unrecognised(language);
    const ChannelRecord& ch = Channel(record, channel);
    return IsStrainChannel(ch) ? QString() : NumberFormat::TwoOrThreeDecimals(ch.Sensitivity);
}

QString MaxRangeText(const ModuleRecord& record, int channel, UiLanguage language) {
    if (!ValidChannel(channel))
        return Unrecognised(language);
    const ChannelRecord& ch = Channel(record, channel);
    // The same field is shown at two precisions, because strain ranges are shown as whole numbers
    // and the others with three decimals.
    return IsStrainChannel(ch) ? NumberFormat::Whole(ch.MaxRange)
                               : NumberFormat::ThreeDecimals(ch.MaxRange);
}

QString UnitText(const ModuleRecord& record, int channel, UiLanguage language) {
    if (!ValidChannel(channel))
        return Unrecognised(language);
    // The strain unit holds letters outside Latin-1, so it must be decoded as UTF-8.
    return QString::fromUtf8(IsStrainChannel(Channel(record, channel)) ? T::UnitStrain
                                                                       : T::UnitPressure);
}

QString ObjectTypeText(const ModuleRecord& record, int channel, UiLanguage language) {
    if (!ValidChannel(channel))
        return Unrecognised(language);
    return (IsStrainChannel(Channel(record, channel)) ? T::Strain : T::Pressure).In(language);
}
