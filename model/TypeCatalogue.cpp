#include "model/TypeCatalogue.h"

#include <array>
#include <span>

#include "model/CatalogueTexts.h"

namespace {

constexpr std::array<ModelEntry, kModelCount> kModels{{
    {"RX-710", 4},
    {"RX-720", 8},
    {"RX-930", 16},
    {"RX-820", 8},
    {"RX-830", 16},
    {"RX-720K", 8},
    {"RX-920", 8},
    {"RX-720M", 8},
    {"RX-930M", 16},
}};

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

}   // namespace

const ModelEntry* ModelForCode(int code) {
    if (code < 0 || code >= kModelCount)
        return nullptr;
    return &kModels[size_t(code)];
}

QString ModelNameForCode(int code) {
    const ModelEntry* model = ModelForCode(code);
    return model ? QString::fromLatin1(model->Name) : QString();
}

int ChannelCountForCode(int code) {
    const ModelEntry* model = ModelForCode(code);
    return model ? model->Channels : 0;
}

void SetModelType(ModuleRecord& record, int code) {
    const ModelEntry* model = ModelForCode(code);
    if (!model)
        return;
    record.ModelName = MakeTextField(QString::fromLatin1(model->Name));
    record.ChannelCount = int16_t(model->Channels);
    record.TypeCode = uint8_t(code);
    switch (code) {
    case 5:   // RX-720K
        record.FilterType = 3;
        record.GainType = 5;
        break;
    case 6:   // RX-920
        record.ExcitationType = 3;
        record.BalanceType = 2;
        record.FilterType = 4;
        break;
    case 7:   // RX-720M
        record.FilterType = 3;
        record.GainType = 6;
        break;
    default:
        break;
    }
}

bool HasAutomaticBalance(int typeCode) {
    return typeCode == 3 || typeCode == 4;
}

QStringList OptionEntries(OptionKind kind, int language) {
    QStringList entries;
    if (kind == OptionKind::ModuleType) {
        for (const ModelEntry& model : kModels)
            entries << QString::fromLatin1(model.Name);
        entries << CatalogueTexts::UnknownEntry.In(language);
        return entries;
    }
    for (const LanguageText& text : OptionList(kind))
        entries << text.In(language);
    return entries;
}

int LastEntry(OptionKind kind) {
    if (kind == OptionKind::ModuleType)
        return kModelCount;
    return int(OptionList(kind).size()) - 1;
}

int EntryForCode(OptionKind kind, int code) {
    const int last = LastEntry(kind);
    return (code >= 0 && code <= last) ? code : last;
}

int OptionCodeOf(const ModuleRecord& record, OptionKind kind) {
    return *CodeField(record, kind);
}

void SetOptionCode(ModuleRecord& record, OptionKind kind, int code) {
    *CodeField(record, kind) = uint8_t(code & 0xFF);
}

QStringList CardNumberEntries() {
    QStringList entries;
    entries.reserve(kCardNumbers);
    for (int n = 0; n < kCardNumbers; ++n)
        entries << QString::number(n);
    return entries;
}
