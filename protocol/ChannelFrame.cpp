/*
 * Converts groups of four channels between the record and frame blocks of twelve bytes per
 * channel. Requests are checked in the order group, card number, fields, and the first fault is
 * returned in place of a frame, with the value that ChannelRequestFaultText puts into words.
 * Answers are checked for frame, length and block before anything is stored. AppendChannelBlock
 * and StoreChannelBlock mirror each other and must keep the same byte order. After storing,
 * KeepAdjustPerGain copies the fresh adjustments into the tables kept per gain step.
 */
#include "protocol/ChannelFrame.h"

#include "model/ModuleRecord.h"
#include "model/RequestFaultTexts.h"
#include "protocol/InfoFrame.h"
#include "protocol/RequestAddress.h"

namespace {

// Offsets inside one channel block.
namespace At {
// These offsets are used for reading; AppendChannelBlock gets the same positions from the order of
// its appends, so a change here needs one there.
constexpr int Excitation = 0;
constexpr int BalanceLow = 1;
constexpr int BalanceHigh = 2;
constexpr int IntegralCoupling = 3;
constexpr int Gain = 4;
constexpr int CutOffLow = 5;
constexpr int CutOffHigh = 6;
constexpr int HoldDivision = 7;
constexpr int ZeroAdjust = 8;
constexpr int GainAdjustLow = 9;
constexpr int GainAdjustHigh = 10;
constexpr int Extra = 11;
} // namespace At

constexpr int kFullGroupN = 3 + kGroupChannels * kChannelBlockBytes; // 51
// Payload index 0 is the card number and index 2 the block; the channel blocks start right after
// these three bytes.
constexpr int kFirstChannelPayload = 3;                              // frame offset 6
constexpr int kAdjustedChannels = 8;                                 // channels 1..8
// Bounds the index into NoOperateZero and NoOperateGain.
constexpr int kGainSteps = 16;                                       // Gain 0..15

bool GroupExists(int group) {
    return group >= 0 && group < kChannelGroups;
}

int FirstChannelOf(int group) {
    return kGroupChannels * group;
}

// Carries the kind and the offending value; the caller adds the channel index, which the field
// check does not know.
struct Fault {
    ChannelRequestFault Kind = ChannelRequestFault::None;
    int32_t Value = 0;
};

bool Fits(int32_t value, int32_t highest) {
    return value >= 0 && value <= highest;
}

// The first field of the channel that its bytes cannot carry, in block order.
Fault FirstUnfitField(const ChannelRecord& ch) {
    if (!Fits(ch.Balance, 0xFFFF))
        return {ChannelRequestFault::BalanceOutOfRange, ch.Balance};
    if (!Fits(ch.Gain, 0xFF))
        return {ChannelRequestFault::GainOutOfRange, ch.Gain};
    if (!Fits(ch.CutOff, 0xFFFF))
        return {ChannelRequestFault::CutOffOutOfRange, ch.CutOff};
    if (!Fits(ch.HoldDivision, 0xFF))
        return {ChannelRequestFault::HoldDivisionOutOfRange, ch.HoldDivision};
    // Two tests in place of Fits, because a negative value and one that is too large get different
    // messages.
    if (ch.ZeroAdjust < 0)
        return {ChannelRequestFault::ZeroAdjustNegative, ch.ZeroAdjust};
    if (ch.ZeroAdjust > 0xFF)
        return {ChannelRequestFault::ZeroAdjustOutOfRange, ch.ZeroAdjust};
    if (!Fits(ch.GainAdjust, 0xFFFF))
        return {ChannelRequestFault::GainAdjustOutOfRange, ch.GainAdjust};
    return {};
}

// With High8 this splits a value low byte first: 0x1234 travels as 0x34, 0x12.
char Low8(int32_t value) {
    return char(uint8_t(value & 0xFF));
}

char High8(int32_t value) {
    return char(uint8_t((value >> 8) & 0xFF));
}

// Only call for a channel without unfit field.
void AppendChannelBlock(QByteArray& data, const ChannelRecord& ch) {
    // Twelve appends in the order of the At offsets make up one block of kChannelBlockBytes; one
    // more or less would shift the channels after it.
    data.append(Low8(ch.Excitation));
    data.append(Low8(ch.Balance));
    data.append(High8(ch.Balance));
    // Two settings share a byte, Integral in the upper four bits and Coupling in the lower four:
    // Integral 2 and Coupling 3 give 35. Bits above the fourth are masked off so that neither
    // spills into the other.
    data.append(char(uint8_t((ch.Integral & 0x0F) * 16 + (ch.Coupling & 0x0F))));
    data.append(Low8(ch.Gain));
    data.append(Low8(ch.CutOff));
    data.append(High8(ch.CutOff));
    data.append(Low8(ch.HoldDivision));
    data.append(Low8(ch.ZeroAdjust));
    data.append(Low8(ch.GainAdjust));
    data.append(High8(ch.GainAdjust));
    data.append(Low8(ch.ChannelExtra[0]));
}

// The parameter `first` is the payload index where this channel's block starts.
void StoreChannelBlock(ChannelRecord& ch, const CheckedResponse& answer, int first) {
    const auto byte = [&](int offset) { return answer[first + offset]; };
    ch.Excitation = byte(At::Excitation);
    ch.Balance = byte(At::BalanceHigh) * 256 + byte(At::BalanceLow);
    ch.Coupling = int16_t(byte(At::IntegralCoupling) & 0x0F);
    // Undoes the packing: 35 / 16 gives Integral 2, and the mask on the line above gives Coupling
    // 3.
    ch.Integral = int16_t(byte(At::IntegralCoupling) / 16);
    ch.Gain = byte(At::Gain);
    ch.CutOff = byte(At::CutOffHigh) * 256 + byte(At::CutOffLow);
    ch.HoldDivision = byte(At::HoldDivision);
    ch.ZeroAdjust = byte(At::ZeroAdjust);
    ch.GainAdjust = byte(At::GainAdjustHigh) * 256 + byte(At::GainAdjustLow);
    ch.ChannelExtra[0] = byte(At::Extra);
}

// Leaves Frame empty. The default channel of -1 marks a fault that concerns the request as a
// whole, and the fault text is worded by it.
ChannelRequest Refused(ChannelRequestFault fault, int32_t value, int channel = -1) {
    ChannelRequest request;
    request.Fault = fault;
    request.Value = value;
    request.Channel = channel;
    return request;
}

// Gives null for a request without fault, which the caller turns into an empty text. The switch
// has no default, so a compiler can warn when a new fault lacks its text.
const LanguageText* FaultTextOf(ChannelRequestFault fault) {
    namespace T = RequestFaultTexts;
    switch (fault) {
    case ChannelRequestFault::None:
        return nullptr;
    case ChannelRequestFault::NoSuchGroup:
        return &T::NoSuchGroup;
    case ChannelRequestFault::CardNumberOutOfRange:
        return &T::CardNumberOutOfRange;
    case ChannelRequestFault::BalanceOutOfRange:
        return &T::BalanceOutOfRange;
    case ChannelRequestFault::GainOutOfRange:
        return &T::GainOutOfRange;
    case ChannelRequestFault::CutOffOutOfRange:
        return &T::CutOffOutOfRange;
    case ChannelRequestFault::HoldDivisionOutOfRange:
        return &T::HoldDivisionOutOfRange;
    case ChannelRequestFault::ZeroAdjustNegative:
        return &T::ZeroAdjustNegative;
    case ChannelRequestFault::ZeroAdjustOutOfRange:
        return &T::ZeroAdjustOutOfRange;
    case ChannelRequestFault::GainAdjustOutOfRange:
        return &T::GainAdjustOutOfRange;
    }
    return nullptr;
}

} // namespace

ChannelRequest ChannelReadRequest(const ModuleRecord& record, int group) {
    if (!GroupExists(group))
        return Refused(ChannelRequestFault::NoSuchGroup, group);
    const std::optional<uint8_t> address = RequestAddress(record);
    if (!address)
        return Refused(ChannelRequestFault::CardNumberOutOfRange, record.CardNumber);
    ChannelRequest request;
    // Blocks count from 1, so group 0 asks for block 1. A read request carries no data.
    request.Frame = BuildRequest(*address, FrameCode::Read, uint8_t(group + 1));
    return request;
}

ChannelRequest ChannelWriteRequest(const ModuleRecord& record, int group) {
    return ChannelGroupFrame(record, group, FrameCode::Write);
}

ChannelRequest ChannelGroupFrame(const ModuleRecord& record, int group, uint8_t code) {
    // Must come before the loop, which uses the group to index the record's channels.
    if (!GroupExists(group))
        return Refused(ChannelRequestFault::NoSuchGroup, group);
    const std::optional<uint8_t> address = RequestAddress(record);
    if (!address)
        return Refused(ChannelRequestFault::CardNumberOutOfRange, record.CardNumber);
    QByteArray data;
    data.reserve(kGroupChannels * kChannelBlockBytes);
    for (int k = 0; k < kGroupChannels; ++k) {
        // Group 2 covers record indexes 8 to 11.
        const int c = FirstChannelOf(group) + k;
        const ChannelRecord& ch = record.Channels[size_t(c)];
        const Fault fault = FirstUnfitField(ch);
        // Checked before the channel is appended, as the block writer relies on fitting values. A
        // fault in a later channel discards the blocks gathered so far, so no partial frame is
        // returned.
        if (fault.Kind != ChannelRequestFault::None)
            return Refused(fault.Kind, fault.Value, c);
        AppendChannelBlock(data, ch);
    }
    ChannelRequest request;
    request.Frame = BuildRequest(*address, code, uint8_t(group + 1), data);
    return request;
}

QString ChannelRequestFaultText(const ChannelRequest& request, UiLanguage language) {
    const LanguageText* text = FaultTextOf(request.Fault);
    if (!text)
        return {};
    // Texts for group and card number have one place to fill; texts for a field have two, the
    // channel first.
    if (request.Channel < 0)
        return text->In(language).arg(request.Value);
    // People count channels from 1, so record index 5 is shown as 6.
    return text->In(language).arg(request.Channel + 1).arg(request.Value);
}

ChannelAnswer ApplyChannelResponse(ModuleRecord& record, const QByteArray& candidate,
                                   uint8_t responseCode) {
    ChannelAnswer result;
    // The response code is the caller's expectation; an answer that fails this check is handed
    // back with its reason and leaves the record alone.
    const CheckedResponse answer =
        CheckResponse(candidate, responseCode, BlockRule::ChannelParameters);
    if (!answer.Accepted()) {
        result.Fault = ChannelAnswerFault::Frame;
        result.FrameRejection = answer.Reason;
        return result;
    }
    // Every block of these answers is 48 bytes, the information block as well: a shorter
    // answer would fill the missing fields with zeros and the checksum byte.
    if (answer.N != kFullGroupN) {
        result.Fault = ChannelAnswerFault::PartialGroup;
        return result;
    }
    const int block = answer[2];
    // Result.Block keeps its default of 0 on this path, which names the information block to the
    // caller.
    if (block == 0) {
        // A module information block: its values without the model, the tabs or the channels.
        StoreInfoPayload(record, answer);
        KeepAdjustPerGain(record);
        return result;
    }
    // Block 0 has been dealt with above, so what passes here is 1 to 4 and the channel indexes
    // below stay within 0 to 15.
    if (block > kChannelGroups) {
        result.Fault = ChannelAnswerFault::NotChannelGroup;
        return result;
    }

    record.CardNumber = answer[0];
    // Block 3 starts at record index 8.
    const int firstChannel = FirstChannelOf(block - 1);
    for (int k = 0; k < kGroupChannels; ++k) {
        const int c = firstChannel + k;
        ChannelRecord& ch = record.Channels[size_t(c)];
        // ChannelNo receives the record index, counted from 0.
        ch.ChannelNo = int16_t(c);
        // The last channel starts at 3 + 12 * 3 = 39 and ends at index 50, the last of the 51
        // bytes required above.
        StoreChannelBlock(ch, answer, kFirstChannelPayload + kChannelBlockBytes * k);
    }
    // Has to follow the loop, since it files the adjustments under the gains just stored.
    KeepAdjustPerGain(record);
    result.Block = block;
    return result;
}

void KeepAdjustPerGain(ModuleRecord& record) {
    for (int c = 0; c < kAdjustedChannels; ++c) {
        ChannelRecord& ch = record.Channels[size_t(c)];
        // A gain outside 0 to 15 has no place in the tables; the channel is skipped and its kept
        // values stay as they were.
        if (ch.Gain < 0 || ch.Gain >= kGainSteps)
            continue;
        // With Gain 5 and ZeroAdjust 12, NoOperateZero[5] becomes 12, while the entries for the
        // other gain steps are kept.
        ch.NoOperateZero[size_t(ch.Gain)] = ch.ZeroAdjust;
        ch.NoOperateGain[size_t(ch.Gain)] = ch.GainAdjust;
    }
}
