#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>

#include "protocol/CoreEvents.h"
#include "protocol/ModuleExchange.h"

struct ModuleRecord;
class ExchangeEngine;

// The balance request of a record: AA AA 06, card number, 14, 00, 09, the low 16 bits of the
// mask low byte first, checksum. Nothing when the card number does not fit its byte.
std::optional<QByteArray> BalanceRequest(const ModuleRecord& record, int32_t mask);

// The automatic bridge balance's one exchange and the handling of its answer, which stores
// nothing and is only shown. The engine's handler for balance answers.
class BalanceExchange final : public ModuleExchange {
public:
    explicit BalanceExchange(ExchangeEngine& engine);

    // StartBalance: true when the request went out.
    bool StartBalance();

private:
    FrameVerdict HandleAnswer(const QByteArray& candidate, uint8_t responseCode) override;
};
