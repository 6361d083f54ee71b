#include "ui/parameters/CalibrationColumns.h"

#include <cmath>

#include "model/AllowedRange.h"
#include "model/LeadingNumber.h"
#include "model/ModuleRecord.h"
#include "model/NumberFormat.h"
#include "model/TypeCatalogue.h"
#include "ui/grid/GridNumbers.h"
#include "ui/texts/CalibrationGridTexts.h"

namespace {

constexpr int kGainScale = 100;
constexpr int kZeroScale = 10;
// The typed bounds go by the column's place, whatever the column holds: the first four columns
// take gains below 327.00, the later ones values below 3276 (zero offsets, or the RX-820's
// further gains).
constexpr int kColumnsOfLowerBound = 4;
constexpr double kLowerBound = 327;
constexpr double kUpperBound = 3276;
// A stored value travels in two bytes.
constexpr int32_t kLargestStored = 65535;

template <typename Channel> auto& Field(Channel& channel, const CalibrationColumn& column) {
    auto& table = column.Zero ? channel.CalibrationZero : channel.CalibrationGain;
    return table[size_t(column.Index)];
}

// A value within the column's bound, stored as a frame can carry it: 0 .. 65535.
std::optional<int32_t> WithinColumn(double typed, std::optional<int32_t> stored,
                                    const CalibrationColumn& column) {
    if (!std::isfinite(typed) || !(typed < column.TypedBound) || !stored || *stored < 0 ||
        *stored > kLargestStored)
        return std::nullopt;
    return stored;
}

} // namespace

int CalibrationGridColumns(const ModuleRecord& record) {
    return CalibrationShapeOf(CalibrationLayoutOf(record)).GridColumns;
}

std::optional<CalibrationColumn> CalibrationColumnOf(const ModuleRecord& record, int col) {
    const CalibrationShape shape = CalibrationShapeOf(CalibrationLayoutOf(record));
    if (col < 1 || col > shape.Gains + shape.Zeros)
        return std::nullopt;
    const double bound = col <= kColumnsOfLowerBound ? kLowerBound : kUpperBound;
    if (col <= shape.Gains)
        return CalibrationColumn{false, col - 1, kGainScale, 2, bound};
    return CalibrationColumn{true, col - 1 - shape.Gains, kZeroScale, 1, bound};
}

int32_t CalibrationValue(const ChannelRecord& channel, const CalibrationColumn& column) {
    return Field(channel, column);
}

void SetCalibrationValue(ChannelRecord& channel, const CalibrationColumn& column, int32_t value) {
    Field(channel, column) = value;
}

QString CalibrationCellText(const ChannelRecord& channel, const CalibrationColumn& column) {
    return NumberFormat::Fixed(double(CalibrationValue(channel, column)) / column.Scale,
                               column.Decimals);
}

QString CalibrationHeader(const CalibrationColumn& column, UiLanguage language) {
    const LanguageText& kind =
        column.Zero ? CalibrationGridTexts::ZeroCoef : CalibrationGridTexts::GainCoef;
    return kind.In(language) + QString::number(column.Index + 1);
}

std::optional<int32_t> CalibrationEntry(double answer, const CalibrationColumn& column) {
    return WithinColumn(double(float(answer)), GridNumbers::ScaledInSingle(answer, column.Scale),
                        column);
}

std::optional<int32_t> CalibrationTyped(double typed, const CalibrationColumn& column) {
    return WithinColumn(typed, GridNumbers::ScaledInDouble(typed, column.Scale), column);
}

QString CalibrationAllowedText(const CalibrationColumn& column, UiLanguage language) {
    const QString lowest = QString::number(0);
    // The column's bound, or where the frame's two bytes end first (the RX-820's gains from the
    // fifth on), the largest value they carry.
    const double largest = double(kLargestStored) / column.Scale;
    if (column.TypedBound <= largest)
        return AllowedBelowText(lowest, NumberFormat::General(column.TypedBound), language);
    return AllowedDecimalsText(lowest, NumberFormat::Fixed(largest, column.Decimals), language);
}

QString CalibrationDefault(const QString& cellText) {
    return GridNumbers::SingleText(LeadingNumber(cellText));
}
