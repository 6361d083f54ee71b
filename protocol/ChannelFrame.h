#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>

#include "model/UiLanguage.h"
#include "protocol/Frame.h"

struct ModuleRecord;

// The channel parameter blocks 1..4 as frames: group g (0..3) is the channels of record indexes
// 4g .. 4g+3 and travels as block g+1, twelve bytes per channel. Pure functions over the record.

constexpr int kChannelGroups = 4;
constexpr int kGroupChannels = 4;
constexpr int kChannelBlockBytes = 12;

// What stops a channel request before anything is sent.
enum class ChannelRequestFault {
    None,
    NoSuchGroup,            // the group index is not 0..3
    CardNumberOutOfRange,   // see RequestAddress
    BalanceOutOfRange,      // not 0..65535
    GainOutOfRange,         // not 0..255
    CutOffOutOfRange,       // not 0..65535
    HoldDivisionOutOfRange, // not 0..255
    ZeroAdjustNegative,     // below 0: one byte travels
    ZeroAdjustOutOfRange,   // above 255: one byte travels
    GainAdjustOutOfRange,   // not 0..65535
};

struct ChannelRequest {
    QByteArray Frame; // empty unless Ok()
    ChannelRequestFault Fault = ChannelRequestFault::None;
    int Channel = -1;  // record index of the channel whose field does not fit, else -1
    int32_t Value = 0; // the value that stopped the request (group, card number or field)

    bool Ok() const { return Fault == ChannelRequestFault::None; }
};

// AA AA 03, card number, 11, g+1, checksum.
ChannelRequest ChannelReadRequest(const ModuleRecord& record, int group);
// AA AA 33, card number, 12, g+1, the four channel blocks, checksum.
ChannelRequest ChannelWriteRequest(const ModuleRecord& record, int group);
// The write request's layout under any code: the return labels show the record this way with the
// response code. The first field that does not fit its bytes (channels in order, fields in block
// order) stops the frame.
ChannelRequest ChannelGroupFrame(const ModuleRecord& record, int group, uint8_t code);

// The description of a fault for the "Error" message; empty for a request without fault.
QString ChannelRequestFaultText(const ChannelRequest& request, UiLanguage language);

// Why a channel answer was not taken.
enum class ChannelAnswerFault {
    None,
    Frame,           // a common acceptance step failed: FrameRejection says which
    PartialGroup,    // N is not 51: a short answer would store zeros as settings
    NotChannelGroup, // a block beyond the channel groups
};

struct ChannelAnswer {
    ChannelAnswerFault Fault = ChannelAnswerFault::None;
    Rejection FrameRejection = Rejection::None;
    int Block = 0; // of an accepted answer: 0 (module information) or 1..4

    bool Accepted() const { return Fault == ChannelAnswerFault::None; }
};

// Checks a candidate answer against the response code (0x41 to a read, 0x42 to a write) and,
// only when it is accepted, stores it: CardNumber from the address byte, then for the four
// channels of the block their ChannelNo and every field of their channel block, then
// KeepAdjustPerGain. A rejected answer leaves the record untouched.
ChannelAnswer ApplyChannelResponse(ModuleRecord& record, const QByteArray& candidate,
                                   uint8_t responseCode);

// Remembers the adjustment values of channels 1..8 under their present gain step (Gain 0..15):
// NoOperateZero[Gain] := ZeroAdjust, NoOperateGain[Gain] := GainAdjust. Channels 9..16 are never
// touched, whichever block was answered.
void KeepAdjustPerGain(ModuleRecord& record);
