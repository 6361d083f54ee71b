#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QString>

#include "protocol/CoreEvents.h"
#include "protocol/ModuleExchange.h"

struct ModuleRecord;
class ExchangeEngine;

// The module information exchanges: read, write, beckon and the search probe, and the handling
// of every information answer. The engine's handler for information answers. The Start
// functions run the exchange's start steps and return once the request is
// out (true) or the exchange has already ended as failed (false); they do not ask whether the
// engine is busy, so that the steps of a composite command can start them.
class InfoExchange final : public ModuleExchange {
public:
    explicit InfoExchange(ExchangeEngine& engine);

    bool StartInfoRead();
    // `cardToTake`: the card number for the module to take (the card number change); without
    // it the module keeps the record's own.
    bool StartInfoWrite(std::optional<int> cardToTake = std::nullopt);
    bool StartBeckon();
    // One read of card number `cardNumber` on `port`; on a port that does not open it says so
    // and leaves the window as the search has set it.
    // `portName` is the port as the list shows it, for the message when it does not open.
    bool ProbeAddress(int16_t port, int cardNumber, const QString& portName = QString());

    // The response handler of information answers: checks, identifies the model, stores.
    bool ApplyInfoResponse(const QByteArray& candidate, uint8_t responseCode);
    FrameVerdict StoreInfoResponse(const QByteArray& candidate, uint8_t responseCode);

private:
    FrameVerdict HandleAnswer(const QByteArray& candidate, uint8_t responseCode) override;
    // "Error": a card number outside its byte would reach another module.
    PreparedRequest RefuseCardNumber(int cardNumber) const;
};
