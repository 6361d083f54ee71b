#pragma once

#include <cstdint>

#include <QByteArray>

#include "protocol/Frame.h"

// Whether a frame that arrived while an exchange waits is another exchange's answer: a whole
// answer of the protocol (start, length, checksum, and a response code that answers one of its
// requests: a data answer of N = 51 with 0x40, 0x41 or 0x42, a balance answer of N <= 6 with
// 0x44) that comes from another card than the one addressed (a request to every module, 0xFF,
// takes any card), answers another kind of request, or carries another block than the one
// requested. Such a frame is skipped and the answer still awaited; anything else, a request's
// own bytes coming back among them, is for the answer handler to accept or reject.
enum class ForeignKind { None, OtherBlock, OtherCard, OtherRequest };

struct ForeignAnswer {
    ForeignKind Kind = ForeignKind::None;
    int Length = 0; // of the frame to skip
};

// `candidate` starts at its first 0xAA (LocateFrame); `request` is the frame that was sent.
ForeignAnswer ForeignAnswerOf(const QByteArray& candidate, const QByteArray& request,
                              uint8_t responseCode, BlockRule rule);
