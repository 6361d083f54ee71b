#pragma once

#include <array>

#include "model/ModuleTable.h"
#include "model/UnsentFields.h"
#include "protocol/CoreEvents.h"

// What each module of the table holds as far as the program knows: per slot, the sent fields
// as the module last sent or received them, or as the file last opened or saved held them.
// Kept as a copy of the record whose sent fields are the reference.
class SentReference {
public:
    SentReference();

    // The record as a whole is what the module or a file holds.
    void TakeWhole(int slot, const ModuleRecord& record);
    void TakeAll(const ModuleTable& table);
    // An answer of the module has been accepted into `after`, which was `before` when its request
    // went out: the fields of `part` are the module's now, and so is every sent field that the
    // answer changed (an answer of one group also keeps the adjustments of others per gain).
    void TakeAnswer(int slot, const ModuleRecord& before, const ModuleRecord& after,
                    RecordPart part);

    const ModuleRecord& Of(int slot) const;
    UnsentFields Unsent(int slot, const ModuleRecord& record) const;
    // Whether any slot of the table holds a setting that its module does not.
    bool AnyUnsent(const ModuleTable& table) const;

private:
    std::array<ModuleRecord, kModuleSlots> references_{};
};
