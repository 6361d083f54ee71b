#pragma once

#include <cstdint>

#include <QByteArray>

#include "protocol/Frame.h"

// Whether a frame that arrived while an exchange waits is another exchange's answer: a whole
// frame (start, length, checksum) with the expected response code, but of another block than
// the one requested, or from another card than the one addressed (a request to every module,
// 0xFF, takes any card). Such a frame is skipped and the answer still awaited; anything else is
// for the answer handler to accept or reject.
enum class ForeignKind { None, OtherBlock, OtherCard };

struct ForeignAnswer {
    ForeignKind Kind = ForeignKind::None;
    int Length = 0; // of the frame to skip
};

// `candidate` starts at its first 0xAA (LocateFrame); `request` is the frame that was sent.
ForeignAnswer ForeignAnswerOf(const QByteArray& candidate, const QByteArray& request,
                              uint8_t responseCode, BlockRule rule);
