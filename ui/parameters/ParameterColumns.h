#pragma once

#include <cstdint>
#include <optional>

#include "model/UiLanguage.h"
#include <QString>

struct ModuleRecord;

// What one kind of parameter grid holds in its value columns (1 .. Columns() - 1; column 0
// names the channel): the headers, the cell texts, how an entry becomes a stored value, and
// how a typed value that the column refuses is met. Rules over the record, without widgets.
class ParameterColumns {
public:
    virtual ~ParameterColumns() = default;

    // The grid's column count for the record's model, label column included.
    virtual int Columns(const ModuleRecord& record) const = 0;
    // Whether `col` holds a value of the record's model.
    virtual bool IsValueColumn(const ModuleRecord& record, int col) const = 0;
    virtual QString Header(const ModuleRecord& record, int col, UiLanguage language) const = 0;
    // The text of channel `channel`'s value in `col`.
    virtual QString CellText(const ModuleRecord& record, int channel, int col) const = 0;
    virtual void Store(ModuleRecord& record, int channel, int col, int32_t value) const = 0;

    // The input box for several rows: its prompt, its default for a cell, and the number its
    // answer starts with as a stored value (none: refused, nothing is stored).
    virtual QString Prompt(UiLanguage language) const = 0;
    virtual QString Default(const QString& cellText) const = 0;
    virtual std::optional<int32_t> Entry(const ModuleRecord& record, int col,
                                         double answer) const = 0;
    // A value typed into the text box over one cell, as a stored value; none: refused.
    virtual std::optional<int32_t> Typed(const ModuleRecord& record, int col,
                                         double typed) const = 0;
    // True: the box takes digits only and says "Input data error." as soon as the text is
    // refused, and leaving it shows the cell as stored. False: the box takes any key, and
    // leaving it with a refused value says "Input data error." and drops the value.
    virtual bool RefusesWhileTyping() const = 0;
    // What a column takes, for the message that refuses a typed value or an input box's answer;
    // empty: nothing to add.
    virtual QString AllowedText(const ModuleRecord& record, int col, UiLanguage language) const {
        Q_UNUSED(record);
        Q_UNUSED(col);
        Q_UNUSED(language);
        return {};
    }
    // Whether a rebuild of the grid also rebuilds the frame preview.
    virtual bool PreviewOnShow() const = 0;
};
