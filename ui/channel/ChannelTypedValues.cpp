/*
 * Turns text typed into the channel grid into numbers and stores them in a module record. The
 * column decides which kind of number is meant: a text is parsed to a whole number or a float,
 * checked against the column's range, and written by one of the two store functions. These check
 * the channel but not the value, so callers have to check the text first with TextBoxAccepts or an
 * input box function.
 */
#include "ui/channel/ChannelTypedValues.h"

#include <cmath>
#include <limits>

#include "model/ChannelColumns.h"
#include "model/GainReference.h"
#include "model/LeadingNumber.h"
#include "model/TypeCatalogue.h"

namespace {

constexpr int kZeroAdjustLimit = 255;
constexpr int kGainAdjustLimit = 1023;

bool ValidChannel(int channel) {
    return channel >= 0 && channel < kShownChannels;
}

// The non-operate entry that a typed adjustment goes to; none when the channel's gain lies
// outside the tables.
std::optional<size_t> AdjustmentEntry(const ModuleRecord& record, const ChannelRecord& ch) {
    const int entry = HasAdjustmentEntryPerGain(record) ? ch.Gain : 0;
    // The gain is read from the record and used as an index, so it is checked before the cast: a
    // gain of -1 would otherwise become a huge size_t.
    if (entry < 0 || entry >= kShownChannels)
        return std::nullopt;
    return size_t(entry);
}

} // namespace

bool IsWholeNumberColumn(int column) {
    return column == ChannelColumn::Balance || column == ChannelColumn::ZeroAdjust ||
           column == ChannelColumn::GainAdjust;
}

bool IsReferenceValueColumn(int column) {
    return column == ChannelColumn::GaugeFactor || column == ChannelColumn::Sensitivity ||
           column == ChannelColumn::MaxRange;
}

bool TakesDecimalKeys(int column) {
    return column == ChannelColumn::CutOff || IsReferenceValueColumn(column);
}

AllowedRange WholeNumberRange(const ModuleRecord& record, int column) {
    switch (column) {
    case ChannelColumn::Balance:
        return BalanceRange(record);
    case ChannelColumn::ZeroAdjust:
        return {0, kZeroAdjustLimit};
    default:
        return {0, kGainAdjustLimit};
    }
}

std::optional<int32_t> WholeNumberOf(const QString& text) {
    // The limits are compared as doubles because casting a value outside int32_t is undefined
    // behaviour. A leading number of -0.4 rounds to zero and so still fits a range that starts at
    // 0.
    const double value = std::round(LeadingNumber(text));
    if (!std::isfinite(value) || value < double(std::numeric_limits<int32_t>::min()) ||
        value > double(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return int32_t(value);
}

std::optional<int32_t> ClippedWholeNumberOf(const QString& text, int limit) {
    // Clipping comes before the 32-bit check: with a limit of 1023, 5000000000 gives 1023, where
    // WholeNumberOf alone would give none.
    if (std::round(LeadingNumber(text)) > double(limit))
        return int32_t(limit);
    return WholeNumberOf(text);
}

std::optional<float> ReferenceValueOf(const QString& text) {
    const double value = LeadingNumber(text);
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(value);
}

std::optional<int32_t> InputBoxWholeNumber(const ModuleRecord& record, int column,
                                           const QString& text) {
    if (!LeadingNumberOf(text))
        return std::nullopt;
    const AllowedRange range = WholeNumberRange(record, column);
    // Clipping to the top of the range leaves only values below it to refuse: for the gain
    // adjustment 2000 becomes 1023, and -5 gives none.
    const std::optional<int32_t> value = ClippedWholeNumberOf(text, int(range.Highest));
    if (!value || !range.Contains(*value))
        return std::nullopt;
    return value;
}

std::optional<float> InputBoxReferenceValue(const QString& text) {
    if (!LeadingNumberOf(text))
        return std::nullopt;
    const std::optional<float> value = ReferenceValueOf(text);
    if (!value || *value < 0)
        return std::nullopt;
    return value;
}

bool TextBoxAccepts(const ModuleRecord& record, int column, const QString& text) {
    if (IsReferenceValueColumn(column)) {
        const std::optional<float> value = ReferenceValueOf(text);
        return value && *value >= 0;
    }
    // Nothing is clipped here, unlike in InputBoxWholeNumber: 2000 typed for the gain adjustment
    // is refused.
    const std::optional<int32_t> value = WholeNumberOf(text);
    return value && WholeNumberRange(record, column).Contains(*value);
}

QString TextBoxAllowedText(const ModuleRecord& record, int column, UiLanguage language) {
    if (IsReferenceValueColumn(column))
        return AllowedFromText(0, language);
    return AllowedRangeText(WholeNumberRange(record, column), language);
}

void StoreWholeNumber(ModuleRecord& record, int column, int channel, int32_t value) {
    if (!ValidChannel(channel))
        return;
    ChannelRecord& ch = record.Channels[size_t(channel)];
    switch (column) {
    case ChannelColumn::Balance:
        ch.Balance = value;
        break;
    case ChannelColumn::ZeroAdjust:
        ch.ZeroAdjust = value;
        // The channel's own value is set even when its gain has no entry. With an entry per gain
        // and a gain of 3, a value of 120 goes to ZeroAdjust and to NoOperateZero[3].
        if (const std::optional<size_t> entry = AdjustmentEntry(record, ch))
            ch.NoOperateZero[*entry] = value;
        break;
    case ChannelColumn::GainAdjust:
        ch.GainAdjust = value;
        if (const std::optional<size_t> entry = AdjustmentEntry(record, ch))
            ch.NoOperateGain[*entry] = value;
        break;
    default:
        break;
    }
}

void StoreReferenceValue(ModuleRecord& record, int column, int channel, float value) {
    if (!ValidChannel(channel))
        return;
    ChannelRecord& ch = record.Channels[size_t(channel)];
    switch (column) {
    case ChannelColumn::GaugeFactor:
        ch.GaugeFactor = value;
        break;
    case ChannelColumn::Sensitivity:
        ch.Sensitivity = value;
        break;
    case ChannelColumn::MaxRange:
        ch.MaxRange = value;
        // Must follow the assignment: the call is given only the record and the channel, so the
        // new range has to be in the record by then.
        ChangeChnGain(record, channel);
        break;
    default:
        break;
    }
}
