/*
 * Checks the range before narrowing: a card number of 256 would otherwise become address 0.
 */
#include "protocol/RequestAddress.h"

#include "model/ModuleRecord.h"

std::optional<uint8_t> RequestAddress(const ModuleRecord& record) {
    if (record.CardNumber < 0 || record.CardNumber > 0xFF)
        return std::nullopt;
    return static_cast<uint8_t>(record.CardNumber);
}
