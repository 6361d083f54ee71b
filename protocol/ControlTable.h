#pragma once

#include <span>

#include "protocol/WindowInterface.h"

// The one list of the window controls that the protocol names: the engine takes its busy lock
// from it, the window finds each widget by its objectName, and the tests read it too.
struct ControlEntry {
    ControlId Id;
    const char* ObjectName;
    bool InBusyLock;
};

std::span<const ControlEntry> Controls();
const ControlEntry& ControlEntryOf(ControlId id);

// The frame text labels and their objectNames.
struct LabelEntry {
    LabelId Id;
    const char* ObjectName;
};

std::span<const LabelEntry> Labels();
