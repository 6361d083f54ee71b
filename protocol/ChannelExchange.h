#pragma once

#include <cstdint>

#include <QByteArray>

#include "protocol/CoreEvents.h"
#include "protocol/ModuleExchange.h"

class ExchangeEngine;

// The channel parameter exchanges of groups 0..3 (cmdSend, cmdReceive and the batches), the
// handling of their answers. The engine's handler for channel answers. Each exchange
// return true when the request went out; false when the exchange has already ended as failed.
class ChannelExchange final : public ModuleExchange {
public:
    explicit ChannelExchange(ExchangeEngine& engine);

    bool SendChannelGroup(int group);
    bool ReadChannelGroup(int group);

private:
    bool StartGroup(int group, uint8_t code);
    FrameVerdict HandleAnswer(const QByteArray& candidate, uint8_t responseCode) override;
};
