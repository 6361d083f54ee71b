/*
 * Declares the fixed-layout column rules that a ParameterGrid can be given for non-operate values;
 * the two inline answers below choose how that grid treats typing and rebuilding.
 */
#pragma once

#include "model/UiLanguage.h"
#include "ui/parameters/ParameterColumns.h"

// MSHGridNoOperate: the zero adjustments NoOperateZero[0..3] and the gain adjustments
// NoOperateGain[0..3] of every channel, as whole numbers.
class NoOperateParameters : public ParameterColumns {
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
    // Makes the grid filter keys to digits and check the text on each edit, so a refused value
    // found on leaving is dropped without a second message.
    bool RefusesWhileTyping() const override { return true; }
    QString AllowedText(const ModuleRecord& record, int col, UiLanguage language) const override;
    // A rebuild shows other values, so the grid emits PreviewDue at the end of Show.
    bool PreviewOnShow() const override { return true; }
};
