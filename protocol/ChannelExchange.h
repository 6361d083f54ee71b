#pragma once

#include <cstdint>

#include <QByteArray>

#include "protocol/CoreEvents.h"

class ExchangeEngine;

// The channel parameter exchanges of groups 0..3 (cmdSend, cmdReceive and the batches), the
// handling of their answers. Registers itself as the engine's
// handler for channel answers. The Start functions return true when the request went out;
// false when the exchange has already ended as failed.
class ChannelExchange {
public:
    explicit ChannelExchange(ExchangeEngine& engine);

    bool SendChannelGroup(int group);
    bool ReadChannelGroup(int group);

private:
    bool Start(int group, uint8_t code);
    FrameVerdict HandleAnswer(const QByteArray& candidate, uint8_t responseCode);

    ExchangeEngine& engine_;
};
