#pragma once

#include <cstdint>
#include <map>

#include "model/ModuleRecord.h"

// What one edit changed in a record, as the bytes of its image before and after, so that it
// can be taken back and done again over a record that has changed elsewhere since. The port
// and the card number are left out: they say where the module is, not how it is set, and an
// edit taken back must not send the next command to another module.
class RecordPatch {
public:
    RecordPatch() = default;
    static RecordPatch Between(const ModuleRecord& before, const ModuleRecord& after);

    bool Empty() const { return bytes_.empty(); }
    // The record as before the edit, or as after it, where the edit changed it.
    void Undo(ModuleRecord& record) const { Apply(record, false); }
    void Redo(ModuleRecord& record) const { Apply(record, true); }
    // Joins a later edit: the bytes as before this one and as after the later one. Bytes that
    // the two took back to where they were drop out.
    void Append(const RecordPatch& later);

private:
    struct Change {
        char Before;
        char After;
    };
    void Apply(ModuleRecord& record, bool after) const;

    std::map<int, Change> bytes_; // by offset in the record image
};
