/*
 * Adapts the calibration column rules to the ParameterColumns interface. What a column means
 * depends on the record, so a column number is looked up against the record first and the result
 * is handed to a free function that does the work. Header, CellText, Store, Entry and Typed
 * dereference that lookup directly, so their caller must have asked IsValueColumn or stay within
 * the value columns. The object itself keeps no state.
 */
#include "ui/parameters/CalibrationParameters.h"

#include "model/ModuleRecord.h"
#include "ui/parameters/CalibrationColumns.h"
#include "ui/texts/CalibrationGridTexts.h"

int CalibrationParameters::Columns(const ModuleRecord& record) const {
    return CalibrationGridColumns(record);
}

bool CalibrationParameters::IsValueColumn(const ModuleRecord& record, int col) const {
    return CalibrationColumnOf(record, col).has_value();
}

QString CalibrationParameters::Header(const ModuleRecord& record, int col,
                                      UiLanguage language) const {
    return CalibrationHeader(*CalibrationColumnOf(record, col), language);
}

QString CalibrationParameters::CellText(const ModuleRecord& record, int channel, int col) const {
    return CalibrationCellText(record.Channels[size_t(channel)], *CalibrationColumnOf(record, col));
}

// `channel` counts from 0, so grid row 3 arrives here as channel 2. Only the record is written;
// the caller has to refresh the cell.
void CalibrationParameters::Store(ModuleRecord& record, int channel, int col, int32_t value) const {
    SetCalibrationValue(record.Channels[size_t(channel)], *CalibrationColumnOf(record, col), value);
}

QString CalibrationParameters::Prompt(UiLanguage language) const {
    return CalibrationGridTexts::CalibrationPrompt.In(language);
}

QString CalibrationParameters::Default(const QString& cellText) const {
    return CalibrationDefault(cellText);
}

std::optional<int32_t> CalibrationParameters::Entry(const ModuleRecord& record, int col,
                                                    double answer) const {
    return CalibrationEntry(answer, *CalibrationColumnOf(record, col));
}

std::optional<int32_t> CalibrationParameters::Typed(const ModuleRecord& record, int col,
                                                    double typed) const {
    return CalibrationTyped(typed, *CalibrationColumnOf(record, col));
}

QString CalibrationParameters::AllowedText(const ModuleRecord& record, int col,
                                           UiLanguage language) const {
    // The optional is tested here, so a column without a value gives an empty text, which adds
    // nothing to the refusal message.
    const std::optional<CalibrationColumn> column = CalibrationColumnOf(record, col);
    return column ? CalibrationAllowedText(*column, language) : QString();
}
