#pragma once

#include <cstdint>
#include <optional>

struct ModuleRecord;

// The address byte of a request to the record's module: its card number, which must fit one
// byte. 255 is the broadcast address that every module takes, and stays allowed. A card number
// outside 0..255 (a record loaded from a file may hold one) gives nothing, so that a request never
// goes to the module whose number happens to be its low 8 bits.
std::optional<uint8_t> RequestAddress(const ModuleRecord& record);
