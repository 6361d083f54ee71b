#pragma once

#include "model/UiLanguage.h"
#include "ui/parameters/ParameterColumns.h"

// MSHGridCalibration: the calibration values of every channel in the layout of the record's
// model (gain coefficients, then zero offsets where the model has them).
class CalibrationParameters : public ParameterColumns {
public:
    int Columns(const ModuleRecord& record) const override;
    bool IsValueColumn(const ModuleRecord& record, int col) const override;
    QString Header(const ModuleRecord& record, int col, UiLanguage language) const override;
    QString CellText(const ModuleRecord& record, int channel, int col) const override;
    void Store(ModuleRecord& record, int channel, int col, int32_t value) const override;
    QString Prompt(UiLanguage language) const override;
    QString Default(const QString& cellText) const override;
    std::optional<int32_t> Entry(const ModuleRecord& record, int col, double answer) const override;
    std::optional<int32_t> Typed(const ModuleRecord& record, int col, double typed) const override;
    bool RefusesWhileTyping() const override { return false; }
    QString AllowedText(const ModuleRecord& record, int col, UiLanguage language) const override;
    bool PreviewOnShow() const override { return false; }
};
