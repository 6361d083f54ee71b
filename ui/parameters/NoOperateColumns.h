#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "model/AllowedRange.h"
#include "model/UiLanguage.h"

struct ChannelRecord;

// What the columns of MSHGridNoOperate hold: columns 1..4 the zero adjustments NoOperateZero[0..3]
// (0..255), columns 5..8 the gain adjustments NoOperateGain[0..3] (0..1023), as whole numbers.
// Pure rules over a channel record, without widgets.

constexpr int kNoOperateGridColumns = 9;

struct NoOperateColumn {
    bool Gain;   // NoOperateGain, else NoOperateZero
    int Index;   // into the table, 0..3
    int Maximum; // the largest value that may be typed
};

// The column's meaning; nullopt for the label column and beyond the grid.
std::optional<NoOperateColumn> NoOperateColumnOf(int col);

int32_t NoOperateValue(const ChannelRecord& channel, const NoOperateColumn& column);
void SetNoOperateValue(ChannelRecord& channel, const NoOperateColumn& column, int32_t value);
// The cell text of the stored value: the integer in decimal.
QString NoOperateCellText(const ChannelRecord& channel, const NoOperateColumn& column);
QString NoOperateHeader(const NoOperateColumn& column, UiLanguage language);

// The answer of the input box for several rows, already converted: rounded and capped at the
// column's maximum. nullopt: refused (not finite, or below 0).
std::optional<int32_t> NoOperateEntry(double answer, const NoOperateColumn& column);
// The values that may be typed into the column.
AllowedRange NoOperateRange(const NoOperateColumn& column);
// A value typed into txtEdit, already converted: rounded, and within 0 .. the column's maximum.
std::optional<int32_t> NoOperateTyped(double typed, const NoOperateColumn& column);
// The input box's default for a cell: its number rounded, as a whole number.
QString NoOperateDefault(const QString& cellText);
