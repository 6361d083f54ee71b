#pragma once

#include <cstdint>

#include <QByteArray>

class ExchangeEngine;

// The channel parameter exchanges of groups 0..3 (cmdSend, cmdReceive and the batches), the
// handling of their answers, and the channel frame texts. Registers itself as the engine's
// handler for channel answers. The Start functions return true when the request went out;
// false when the exchange has already ended as failed.
class ChannelExchange {
public:
    explicit ChannelExchange(ExchangeEngine& engine);

    bool SendChannelGroup(int group);
    bool ReadChannelGroup(int group);

    // Groups 1-4 and 5-8 of the current record as frames with `code`: in the return labels for
    // a response code (0x40 and above), otherwise as a preview in the send labels.
    void RenderChannelFrames(uint8_t code);

private:
    bool Start(int group, uint8_t code);
    bool HandleAnswer(const QByteArray& candidate, uint8_t responseCode);

    ExchangeEngine& engine_;
};
