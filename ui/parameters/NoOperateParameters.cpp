/*
 * Presents the non-operate column rules through the ParameterColumns interface, forwarding to the
 * free functions that take a NoOperateColumn. The layout is the same for every model, so the
 * record matters only where a value is read or stored. Methods that dereference NoOperateColumnOf
 * need a column from 1 to 8; IsValueColumn tells whether a column qualifies.
 */
#include "ui/parameters/NoOperateParameters.h"

#include "model/AllowedRange.h"
#include "model/ModuleRecord.h"
#include "ui/parameters/NoOperateColumns.h"
#include "ui/texts/CalibrationGridTexts.h"

int NoOperateParameters::Columns(const ModuleRecord&) const {
    return kNoOperateGridColumns;
}

bool NoOperateParameters::IsValueColumn(const ModuleRecord&, int col) const {
    return NoOperateColumnOf(col).has_value();
}

QString NoOperateParameters::Header(const ModuleRecord&, int col, UiLanguage language) const {
    return NoOperateHeader(*NoOperateColumnOf(col), language);
}

QString NoOperateParameters::CellText(const ModuleRecord& record, int channel, int col) const {
    return NoOperateCellText(record.Channels[size_t(channel)], *NoOperateColumnOf(col));
}

// `channel` is the index into Channels, counted from 0, and `value` is stored as it comes: range
// checks belong to Entry and Typed, which must run first.
void NoOperateParameters::Store(ModuleRecord& record, int channel, int col, int32_t value) const {
    SetNoOperateValue(record.Channels[size_t(channel)], *NoOperateColumnOf(col), value);
}

QString NoOperateParameters::Prompt(UiLanguage language) const {
    return CalibrationGridTexts::NoOperatePrompt.In(language);
}

QString NoOperateParameters::Default(const QString& cellText) const {
    return NoOperateDefault(cellText);
}

std::optional<int32_t> NoOperateParameters::Entry(const ModuleRecord&, int col,
                                                  double answer) const {
    // Too large an answer is capped, not refused: 2000 for a gain column becomes 1023.
    return NoOperateEntry(answer, *NoOperateColumnOf(col));
}

std::optional<int32_t> NoOperateParameters::Typed(const ModuleRecord&, int col,
                                                  double typed) const {
    return NoOperateTyped(typed, *NoOperateColumnOf(col));
}

QString NoOperateParameters::AllowedText(const ModuleRecord&, int col, UiLanguage language) const {
    const std::optional<NoOperateColumn> column = NoOperateColumnOf(col);
    // Label and out-of-range columns give an empty text instead of a range.
    return column ? AllowedRangeText(NoOperateRange(*column), language) : QString();
}
