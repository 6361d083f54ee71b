#pragma once

#include <span>

#include <QString>
#include <QStringList>

#include "model/AllowedRange.h"
#include "model/ModuleRecord.h"
#include "model/UiLanguage.h"

constexpr int kModelCount = 9; // type codes 0..8
constexpr int kCardNumbers = 256;

// How a model's calibration values are laid out, in the record, the frames and the grid.
enum class CalibrationLayout {
    Standard, // four gain coefficients and four zero offsets per channel
    Rx820,    // eleven gain coefficients per channel and no zero offsets
};

struct CalibrationShape {
    int Gains;        // CalibrationGain[0 .. Gains - 1] are in use
    int Zeros;        // CalibrationZero[0 .. Zeros - 1] are in use
    int ChannelBytes; // one channel's block in a calibration frame; two channels per frame
    int GridColumns;  // the label column, then one column per gain and per zero offset
};

constexpr CalibrationShape CalibrationShapeOf(CalibrationLayout layout) {
    return layout == CalibrationLayout::Rx820 ? CalibrationShape{11, 0, 22, 12}
                                              : CalibrationShape{4, 4, 16, 9};
}

// Channels by index (0-based, both ends included).
struct ChannelSpan {
    int First;
    int Last;
    friend bool operator==(const ChannelSpan&, const ChannelSpan&) = default;
};

// Widths in twips that a build of the channel grid gives the columns whose visibility depends on
// the model; 0 hides a column.
struct ChannelGridWidths {
    int AutoBalanceColumn = 0;
    int RangeColumn = 0;
    int UnitColumn = 0;
    friend bool operator==(const ChannelGridWidths&, const ChannelGridWidths&) = default;
};

// An option code that the model's setter leaves as the record holds it.
constexpr int kKeptCode = -1;

// The balance limit of a typed value depends on the module's firmware: up to this version every
// model takes the same range.
constexpr int kLastVersionWithCommonBalanceLimit = 40;
constexpr int kCommonBalanceLimit = 1023;

// One module model: what the program needs to know of it besides its type code. The defaults are
// those of a model without any special rule, which is also what an unrecognised code behaves as.
struct ModelEntry {
    const char* Name = "";
    int Channels = 0;

    int SetterExcitationType = kKeptCode;
    int SetterBalanceType = kKeptCode;
    int SetterGainType = kKeptCode;
    int SetterFilterType = kKeptCode;

    CalibrationLayout Calibration = CalibrationLayout::Standard;
    // The module balances its bridges on request: the balance command, the tick column.
    bool AutomaticBalance = false;
    // The channel grid shows the grey range and unit reference columns and says so in its caption.
    bool ReferenceColumns = false;
    ChannelGridWidths GridWidths{};
    // A click on a reference column edits it; otherwise only a double-click does.
    bool ClickEditsReferenceColumns = false;
    // A setting picked from a list applies to every channel of the module.
    bool ModuleWideSettings = false;
    // Channels that share one low-pass filter; empty when every channel has its own.
    std::span<const ChannelSpan> CutOffGroups{};
    // The adjustment values follow the gain: a gain change reloads them from the non-operate
    // entries of the new gain and a typed value goes to the entry of the current gain. Otherwise
    // entry 0 serves every gain.
    bool AdjustmentEntryPerGain = false;
    int NewerVersionBalanceLimit = 4095;
};

// The model of a type code, or nullptr for a code outside 0..8.
const ModelEntry* ModelForCode(int code);
// The model of a type code; an unrecognised code gets an entry without name, channels or any
// special rule.
const ModelEntry& CapabilitiesForCode(int code);
// The model name of a type code; empty for an unknown code.
QString ModelNameForCode(int code);
// The channel count of a type code; 0 for an unknown code.
int ChannelCountForCode(int code);

// The same questions asked of a record's stored TypeCode, whatever it holds.
const ModelEntry* ModelOf(const ModuleRecord& record);
const ModelEntry& CapabilitiesOf(const ModuleRecord& record);
CalibrationLayout CalibrationLayoutOf(const ModuleRecord& record);
bool UsesRx820Layout(const ModuleRecord& record);
bool HasAutomaticBalance(const ModuleRecord& record);
bool HasModuleWideSettings(const ModuleRecord& record);
bool HasAdjustmentEntryPerGain(const ModuleRecord& record);
// Type codes whose modules balance their bridges themselves.
bool HasAutomaticBalance(int typeCode);

// The channels that share the low-pass filter of a channel index, cut to the channels in use;
// the channel alone when the model has no cut-off groups or the index is not a channel in use.
ChannelSpan CutOffGroupOf(const ModuleRecord& record, int channel);
// A run of channels widened at both ends to whole cut-off groups.
ChannelSpan WidenToCutOffGroups(const ModuleRecord& record, ChannelSpan channels);

// The bridge balance values that may be typed for the record's module, with the version (and
// the model) that sets the limit.
AllowedRange BalanceRange(const ModuleRecord& record);
// The largest of them.
int BalanceLimit(const ModuleRecord& record);

// Stamps the model of a type code 0..8 into the record: name, channel count, type code and the
// option codes that the model fixes. Any other code leaves the record as it is.
void SetModelType(ModuleRecord& record, int code);

enum class OptionKind {
    ModuleType,
    Excitation,
    Balance,
    AC,
    Gain,
    Filter,
    Hold,
    Zero,
    Adjust,
    Integral,
};

// The entries of the panel's list for one kind, in code order, the last one being the entry for
// an unrecognised code.
QStringList OptionEntries(OptionKind kind, UiLanguage language);
// The list position that shows a stored code: the code itself, or the unrecognised-code entry
// when the code lies beyond the list.
int EntryForCode(OptionKind kind, int code);
// The position of the unrecognised-code entry of a list.
int LastEntry(OptionKind kind);

// The record's stored code of one kind (TypeCode for ModuleType).
int OptionCodeOf(const ModuleRecord& record, OptionKind kind);
// Stores a code of one kind; the low 8 bits are kept, as the record holds one byte per code.
void SetOptionCode(ModuleRecord& record, OptionKind kind, int code);

// "0" .. "255": the card-number list, entry n meaning card number n.
QStringList CardNumberEntries();
