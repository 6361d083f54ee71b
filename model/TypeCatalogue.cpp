/*
 * Answers what a module can do from its type code, and reads and writes the option codes of a
 * record. The code is a position in one constant table of models; queries on a record look up its
 * TypeCode there and fall back to a default entry when the code is unknown, so they need no null
 * check. The lists offered for choosing follow the same numbering, with an entry's position being
 * its code. Changing the model through SetModelType() keeps name, channel count and type code in
 * step.
 */
#include "model/TypeCatalogue.h"

#include <algorithm>
#include <array>
#include <span>

#include "model/CatalogueTexts.h"

namespace {

// Channels 1-3, 4-6, 7-8, 9-11, 12-14 and 15-16 of the RX-930 each share one filter.
constexpr std::array<ChannelSpan, 6> kRx930CutOffGroups{{
    {0, 2},
    {3, 5},
    {6, 7},
    {8, 10},
    {11, 13},
    {14, 15},
}};

constexpr ChannelGridWidths kReferenceGridWidths{
    .AutoBalanceColumn = 800, .RangeColumn = 900, .UnitColumn = 500};

// The row number is the type code, from RX-710 at 0 to RX-930M at 8, so reordering rows would
// change the meaning of stored codes. Members not named in a row keep the defaults of ModelEntry.
constexpr std::array<ModelEntry, kModelCount> kModels{{
    {.Name = "RX-710", .Channels = 4, .AdjustmentEntryPerGain = true},
    {.Name = "RX-720", .Channels = 8},
    {.Name = "RX-930", .Channels = 16, .CutOffGroups = kRx930CutOffGroups},
    {.Name = "RX-820",
     .Channels = 8,
     .Calibration = CalibrationLayout::Rx820,
     .AutomaticBalance = true,
     .ReferenceColumns = true,
     .GridWidths = kReferenceGridWidths,
     .ClickEditsReferenceColumns = true},
    {.Name = "RX-830",
     .Channels = 16,
     .AutomaticBalance = true,
     .ReferenceColumns = true,
     .GridWidths = kReferenceGridWidths,
     .ModuleWideSettings = true},
    {.Name = "RX-720K", .Channels = 8, .SetterGainType = 5, .SetterFilterType = 3},
    {.Name = "RX-920",
     .Channels = 8,
     .SetterExcitationType = 3,
     .SetterBalanceType = 2,
     .SetterFilterType = 4,
     .NewerVersionBalanceLimit = 255},
    {.Name = "RX-720M", .Channels = 8, .SetterGainType = 6, .SetterFilterType = 3},
    {.Name = "RX-930M", .Channels = 16},
}};

constexpr ModelEntry kUnknownModel{};

// kKeptCode in a model's row means that choosing the model leaves the record's present code alone.
void SetCodeUnlessKept(uint8_t& field, int code) {
    if (code != kKeptCode)
        field = uint8_t(code);
}

std::span<const LanguageText> OptionList(OptionKind kind) {
    switch (kind) {
    case OptionKind::Excitation:
        return CatalogueTexts::Excitation;
    case OptionKind::Gain:
        return CatalogueTexts::Gain;
    case OptionKind::Filter:
        return CatalogueTexts::Filter;
    case OptionKind::Adjust:
        return CatalogueTexts::Adjust;
    // These kinds share the plain no/yes list. ModuleType has no list here; both callers deal with
    // it beforehand. Naming each kind instead of using a default lets a compiler report one that
    // was forgotten.
    case OptionKind::Balance:
    case OptionKind::AC:
    case OptionKind::Hold:
    case OptionKind::Zero:
    case OptionKind::Integral:
    case OptionKind::ModuleType:
        break;
    }
    return CatalogueTexts::NoYes;
}

// Works for const and non-const records alike.
template <typename Record>
auto CodeField(Record& record, OptionKind kind) -> decltype(&record.TypeCode) {
    switch (kind) {
    case OptionKind::ModuleType:
        return &record.TypeCode;
    case OptionKind::Excitation:
        return &record.ExcitationType;
    case OptionKind::Balance:
        return &record.BalanceType;
    case OptionKind::AC:
        return &record.ACType;
    case OptionKind::Gain:
        return &record.GainType;
    case OptionKind::Filter:
        return &record.FilterType;
    case OptionKind::Hold:
        return &record.HoldType;
    case OptionKind::Zero:
        return &record.ZeroType;
    case OptionKind::Adjust:
        return &record.AdjustType;
    case OptionKind::Integral:
        return &record.IntegralType;
    }
    return &record.TypeCode;
}

} // namespace

// Null marks an unknown code. A returned entry is constant and lives as long as the program, so
// callers may keep the pointer.
const ModelEntry* ModelForCode(int code) {
    if (code < 0 || code >= kModelCount)
        return nullptr;
    return &kModels[size_t(code)];
}

const ModelEntry& CapabilitiesForCode(int code) {
    const ModelEntry* model = ModelForCode(code);
    return model ? *model : kUnknownModel;
}

QString ModelNameForCode(int code) {
    const ModelEntry* model = ModelForCode(code);
    return model ? QString::fromLatin1(model->Name) : QString();
}

int ChannelCountForCode(int code) {
    return CapabilitiesForCode(code).Channels;
}

const ModelEntry* ModelOf(const ModuleRecord& record) {
    return ModelForCode(record.TypeCode);
}

const ModelEntry& CapabilitiesOf(const ModuleRecord& record) {
    return CapabilitiesForCode(record.TypeCode);
}

CalibrationLayout CalibrationLayoutOf(const ModuleRecord& record) {
    return CapabilitiesOf(record).Calibration;
}

bool UsesRx820Layout(const ModuleRecord& record) {
    return CalibrationLayoutOf(record) == CalibrationLayout::Rx820;
}

bool HasAutomaticBalance(const ModuleRecord& record) {
    return CapabilitiesOf(record).AutomaticBalance;
}

bool HasAutomaticBalance(int typeCode) {
    return CapabilitiesForCode(typeCode).AutomaticBalance;
}

bool HasModuleWideSettings(const ModuleRecord& record) {
    return CapabilitiesOf(record).ModuleWideSettings;
}

bool HasAdjustmentEntryPerGain(const ModuleRecord& record) {
    return CapabilitiesOf(record).AdjustmentEntryPerGain;
}

ChannelSpan CutOffGroupOf(const ModuleRecord& record, int channel) {
    const int inUse = ChannelsInUse(record);
    // A channel that is not in use stands alone, as does one of a model without groups.
    if (channel < 0 || channel >= inUse)
        return {channel, channel};
    for (const ChannelSpan& group : CapabilitiesOf(record).CutOffGroups) {
        // The end is cut to the channels in use. On an RX-930 with 16 in use, channel 4 gives
        // 3..5; with only 10 in use, channel 8 gives 8..9.
        if (channel >= group.First && channel <= group.Last)
            return {group.First, std::min(group.Last, inUse - 1)};
    }
    return {channel, channel};
}

// Widening the two ends is enough, because groups are contiguous and those in between already lie
// inside. On a fully used RX-930, 4..9 becomes 3..10.
ChannelSpan WidenToCutOffGroups(const ModuleRecord& record, ChannelSpan channels) {
    return {CutOffGroupOf(record, channels.First).First, CutOffGroupOf(record, channels.Last).Last};
}

AllowedRange BalanceRange(const ModuleRecord& record) {
    // Up to this version the limit does not depend on the model, so the model name stays empty.
    // Later versions take the limit from the model's row, 255 for the RX-920.
    if (record.Version <= kLastVersionWithCommonBalanceLimit)
        return {0, kCommonBalanceLimit, record.Version, QString()};
    const ModelEntry& model = CapabilitiesOf(record);
    return {0, model.NewerVersionBalanceLimit, record.Version, QString::fromLatin1(model.Name)};
}

int BalanceLimit(const ModuleRecord& record) {
    return int(BalanceRange(record).Highest);
}

void SetModelType(ModuleRecord& record, int code) {
    const ModelEntry* model = ModelForCode(code);
    // An unknown code changes nothing, so the record is never left with a name and a count from
    // different models.
    if (!model)
        return;
    record.ModelName = MakeTextField(QString::fromLatin1(model->Name));
    record.ChannelCount = int16_t(model->Channels);
    record.TypeCode = uint8_t(code);
    // Only these four option codes can follow the model; the other kinds and the channels' own
    // values stay as they were. Code 5, for instance, sets GainType 5 and FilterType 3.
    SetCodeUnlessKept(record.ExcitationType, model->SetterExcitationType);
    SetCodeUnlessKept(record.BalanceType, model->SetterBalanceType);
    SetCodeUnlessKept(record.GainType, model->SetterGainType);
    SetCodeUnlessKept(record.FilterType, model->SetterFilterType);
}

QStringList OptionEntries(OptionKind kind, UiLanguage language) {
    QStringList entries;
    if (kind == OptionKind::ModuleType) {
        for (const ModelEntry& model : kModels)
            entries << QString::fromLatin1(model.Name);
        // The unknown entry comes after the models, at position kModelCount, which ModelForCode()
        // rejects as a code.
        entries << CatalogueTexts::UnknownEntry.In(language);
        return entries;
    }
    for (const LanguageText& text : OptionList(kind))
        entries << text.In(language);
    return entries;
}

// Must agree with what OptionEntries() builds: the models fill 0 to kModelCount - 1, and the
// unknown entry makes kModelCount the last position.
int LastEntry(OptionKind kind) {
    if (kind == OptionKind::ModuleType)
        return kModelCount;
    return int(OptionList(kind).size()) - 1;
}

// Any code outside the list, negative ones included, lands on the last entry. For the module type
// that is the unknown entry.
int EntryForCode(OptionKind kind, int code) {
    const int last = LastEntry(kind);
    return (code >= 0 && code <= last) ? code : last;
}

int OptionCodeOf(const ModuleRecord& record, OptionKind kind) {
    return *CodeField(record, kind);
}

// Only the low byte is stored, so 256 becomes 0. For ModuleType this changes the type code alone;
// SetModelType() also brings the name, channel count and dependent codes along.
void SetOptionCode(ModuleRecord& record, OptionKind kind, int code) {
    *CodeField(record, kind) = uint8_t(code & 0xFF);
}

QStringList CardNumberEntries() {
    QStringList entries;
    entries.reserve(kCardNumbers);
    // Counting from 0 makes each entry's position equal to its card number.
    for (int n = 0; n < kCardNumbers; ++n)
        entries << QString::number(n);
    return entries;
}
