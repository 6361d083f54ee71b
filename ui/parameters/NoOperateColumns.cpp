/*
 * Translates a grid column number into a table, an index and a maximum, and reads, writes and
 * checks values through that description. NoOperateColumnOf is the entry point; the other
 * functions take its result and do not look at column numbers again. Numbers entered take one of
 * two paths: NoOperateEntry caps what is too large, while NoOperateTyped refuses it.
 */
#include "ui/parameters/NoOperateColumns.h"

#include <algorithm>
#include <cmath>

#include "model/LeadingNumber.h"
#include "model/ModuleRecord.h"
#include "ui/grid/GridNumbers.h"
#include "ui/texts/CalibrationGridTexts.h"

namespace {

constexpr int kValuesPerKind = 4;
constexpr int kZeroMaximum = 255;
constexpr int kGainMaximum = 1023;

// The field of a column, for a const or a changeable channel alike.
template <typename Channel> auto& Field(Channel& channel, const NoOperateColumn& column) {
    // `auto&` keeps the constness of the channel, so one body serves both the reader and the
    // writer.
    auto& table = column.Gain ? channel.NoOperateGain : channel.NoOperateZero;
    return table[size_t(column.Index)];
}

} // namespace

std::optional<NoOperateColumn> NoOperateColumnOf(int col) {
    if (col < 1 || col >= kNoOperateGridColumns)
        return std::nullopt;
    // Columns 1 to 4 are zero adjustments and 5 to 8 gains: column 6 gives gain index 6 - 1 - 4 =
    // 1 with maximum 1023, column 4 gives zero index 3 with maximum 255.
    const bool gain = col > kValuesPerKind;
    return NoOperateColumn{gain, gain ? col - 1 - kValuesPerKind : col - 1,
                           gain ? kGainMaximum : kZeroMaximum};
}

int32_t NoOperateValue(const ChannelRecord& channel, const NoOperateColumn& column) {
    return Field(channel, column);
}

void SetNoOperateValue(ChannelRecord& channel, const NoOperateColumn& column, int32_t value) {
    Field(channel, column) = value;
}

QString NoOperateCellText(const ChannelRecord& channel, const NoOperateColumn& column) {
    return QString::number(NoOperateValue(channel, column));
}

QString NoOperateHeader(const NoOperateColumn& column, UiLanguage language) {
    const LanguageText& kind =
        column.Gain ? CalibrationGridTexts::GainAdjust : CalibrationGridTexts::ZeroAdjust;
    return kind.In(language) + QString::number(column.Index + 1);
}

std::optional<int32_t> NoOperateEntry(double answer, const NoOperateColumn& column) {
    // Must come before the cap, since std::min would turn positive infinity into the maximum.
    if (!std::isfinite(answer))
        return std::nullopt;
    // Capped before it meets the field: any large answer stores the maximum. A negative one
    // has no value that a frame could carry.
    const std::optional<int32_t> value =
        GridNumbers::Rounded(std::min(std::nearbyint(answer), double(column.Maximum)));
    if (!value || *value < 0)
        return std::nullopt;
    return value;
}

AllowedRange NoOperateRange(const NoOperateColumn& column) {
    return {0, column.Maximum};
}

std::optional<int32_t> NoOperateTyped(double typed, const NoOperateColumn& column) {
    const std::optional<int32_t> value = GridNumbers::Rounded(typed);
    // No capping here: 256 typed into a zero column is refused, where NoOperateEntry would store
    // 255.
    if (!value || !NoOperateRange(column).Contains(*value))
        return std::nullopt;
    return value;
}

QString NoOperateDefault(const QString& cellText) {
    // A number that cannot be rounded to an int32_t offers 0.
    return QString::number(GridNumbers::Rounded(LeadingNumber(cellText)).value_or(0));
}
