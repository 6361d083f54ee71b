#pragma once

#include <cstdint>
#include <optional>

#include "model/UiLanguage.h"
#include <QString>

struct ChannelRecord;
struct ModuleRecord;

// What the columns of MSHGridCalibration hold for the record's model: the gain coefficients
// CalibrationGain (hundredths, shown "0.00"), then the zero offsets CalibrationZero (tenths,
// shown "0.0"); on the RX-820 eleven gains and no zeros, on the others four of each. Pure rules
// over the records, without widgets.

struct CalibrationColumn {
    bool Zero;         // CalibrationZero, else CalibrationGain
    int Index;         // into the table
    int Scale;         // stored = shown × Scale: 100 for a gain, 10 for a zero offset
    int Decimals;      // of the cell text
    double TypedBound; // a value typed into txtCalibration must lie below it
};

// The grid's column count for the record's model, label column included.
int CalibrationGridColumns(const ModuleRecord& record);
// The column's meaning for the record's model; nullopt for the label column and beyond.
std::optional<CalibrationColumn> CalibrationColumnOf(const ModuleRecord& record, int col);

int32_t CalibrationValue(const ChannelRecord& channel, const CalibrationColumn& column);
void SetCalibrationValue(ChannelRecord& channel, const CalibrationColumn& column, int32_t value);
// The cell text of the stored value: value / 100 as "0.00" or value / 10 as "0.0".
QString CalibrationCellText(const ChannelRecord& channel, const CalibrationColumn& column);
QString CalibrationHeader(const CalibrationColumn& column, UiLanguage language);

// The answer of the input box for several rows, already converted: in single precision, times
// the column's scale, rounded, when it lies below the column's bound and its stored value fits
// the frame (0 .. 65535); nullopt otherwise.
std::optional<int32_t> CalibrationEntry(double answer, const CalibrationColumn& column);
// A value typed into txtCalibration, already converted: the same range, times the column's scale
// rounded in double precision.
std::optional<int32_t> CalibrationTyped(double typed, const CalibrationColumn& column);
// What the column takes, for the message that refuses a value: "Allowed: 0 or more, below 327."
QString CalibrationAllowedText(const CalibrationColumn& column, UiLanguage language);
// The input box's default for a cell: its number in single precision.
QString CalibrationDefault(const QString& cellText);
