#pragma once

#include <QString>
#include <QStringList>

#include "model/ModuleRecord.h"

constexpr int kModelCount = 9;   // type codes 0..8
constexpr int kCardNumbers = 256;

// The nine module models, by type code.
struct ModelEntry {
    const char* Name;
    int Channels;
};

// The model of a type code, or nullptr for a code outside 0..8.
const ModelEntry* ModelForCode(int code);
// The model name of a type code; empty for an unknown code.
QString ModelNameForCode(int code);
// The channel count of a type code; 0 for an unknown code.
int ChannelCountForCode(int code);

// Stamps the model of a type code 0..8 into the record: name, channel count, type code and the
// option codes that the model fixes. Any other code leaves the record as it is.
void SetModelType(ModuleRecord& record, int code);

// Type codes whose modules balance their bridges themselves.
bool HasAutomaticBalance(int typeCode);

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
QStringList OptionEntries(OptionKind kind, int language);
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
