#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "model/AllowedRange.h"
#include "model/ModuleRecord.h"
#include "model/UiLanguage.h"

// The numbers typed into the channel grid: what each column accepts and how an accepted value
// is stored. No widgets.

// Balance, zero adjustment and gain adjustment: whole numbers.
bool IsWholeNumberColumn(int column);
// Gauge factor, sensitivity and range: decimal reference values.
bool IsReferenceValueColumn(int column);
// The columns whose text box takes a decimal point (the cut-off frequency too).
bool TakesDecimalKeys(int column);

// The whole numbers a column takes: 0 .. the balance limit of the module for the balance,
// 0 .. 255 for the zero adjustment and 0 .. 1023 for the gain adjustment (and any other column).
AllowedRange WholeNumberRange(const ModuleRecord& record, int column);

// A typed text as a whole number: its leading number rounded half away from zero; none when
// that does not fit 32 bits.
std::optional<int32_t> WholeNumberOf(const QString& text);
// The input box's answer for several rows as a whole number: a value above the limit, however
// large, becomes the limit; none when a value below it does not fit 32 bits.
std::optional<int32_t> ClippedWholeNumberOf(const QString& text, int limit);
// A typed text as a reference value: its leading number as a 32-bit float; none when that is not
// finite.
std::optional<float> ReferenceValueOf(const QString& text);

// The input box's answer for several rows, in the range of the column's text box: a whole
// number, where a value above the limit becomes the limit, or a reference value. None when the
// answer starts with no number or lies below the range.
std::optional<int32_t> InputBoxWholeNumber(const ModuleRecord& record, int column,
                                           const QString& text);
std::optional<float> InputBoxReferenceValue(const QString& text);

// Whether the text box may store the text in the column: a whole number 0 .. the limit, or a
// reference value of 0 or more. The cut-off column is checked against its frequencies instead.
bool TextBoxAccepts(const ModuleRecord& record, int column, const QString& text);
// What the text box takes in the column, for the message that refuses a text.
QString TextBoxAllowedText(const ModuleRecord& record, int column, UiLanguage language);

// Stores a whole number into the balance, the zero adjustment or the gain adjustment of a
// channel. An adjustment also goes to its non-operate entry: entry 0, or on the models whose
// adjustments follow the gain the entry of the channel's gain.
void StoreWholeNumber(ModuleRecord& record, int column, int channel, int32_t value);
// Stores a gauge factor, a sensitivity or a wanted range; a range then chooses the gain.
void StoreReferenceValue(ModuleRecord& record, int column, int channel, float value);
