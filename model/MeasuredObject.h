#pragma once

#include "model/ModuleRecord.h"

// Whether a channel measures strain. Only the all-ones value that the program writes for true
// counts; any other value, 1 from a hand-made file included, is a pressure channel. Every test of
// the flag goes through here so that the texts, the lists and the range formulas always agree.
inline bool IsStrainChannel(const ChannelRecord& channel) {
    return channel.IsStrain == kTrue16;
}
