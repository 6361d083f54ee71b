/*
 * Converts the non-operate zeros and gains of four channels between the module record and the
 * bytes on the wire. Requests are checked in full before a byte is laid out, and answers before
 * the record is changed, so a refusal leaves no half-done result. Both directions share the
 * channel block layout below; answers for later blocks pass to the calibration store.
 */
#include "protocol/NoOperateFrame.h"

#include <optional>

#include "model/ModuleRecord.h"
#include "protocol/CalibrationFrame.h"
#include "protocol/RequestAddress.h"

namespace {

constexpr int kChannelsPerGroup = 4;
constexpr int kValuesPerKind = 4;      // NoOperateZero[0..3] and NoOperateGain[0..3] travel
constexpr int kChannelBlockBytes = 12; // four zero bytes, four two-byte gains
// Four channel blocks of 12 bytes: 4 * 12 = 48. A whole answer adds address, code and block in
// front, hence 51.
constexpr int kDataBytes = 48;         // frame offsets 6 .. 53
constexpr int kWholeAnswer = 51;
constexpr int kTwoByteMax = 0xFFFF;
constexpr int kOneByteMax = 0xFF;
// Payload index of a channel's first value: address, code and block come first.
constexpr int kFirstValue = 3;
// Zeros sit at payload indexes 3..6 of the first channel, so its gains start at 7 and run to 14.
constexpr int kFirstGain = kFirstValue + kValuesPerKind;

bool ValidGroup(int group) {
    return group >= 0 && group < kNoOperateGroups;
}

uint8_t BlockOf(int group) {
    return uint8_t(kFirstNoOperateBlock + group);
}

// The first value of the group that its bytes cannot carry, in frame order.
std::optional<RequestRefusal> FirstMisfit(const ModuleRecord& record, int group) {
    // This check has to precede the narrowing casts in NoOperateFrame: a zero value of 256 would
    // otherwise go out as 0.
    for (int k = 0; k < kChannelsPerGroup; ++k) {
        const int c = kChannelsPerGroup * group + k;
        const ChannelRecord& channel = record.Channels[size_t(c)];
        for (int j = 0; j < kValuesPerKind; ++j) {
            const int32_t zero = channel.NoOperateZero[size_t(j)];
            if (zero < 0 || zero > kOneByteMax)
                return RequestRefusal{RefusedValue::NoOperateZero, c, j, zero};
        }
        for (int j = 0; j < kValuesPerKind; ++j) {
            const int32_t gain = channel.NoOperateGain[size_t(j)];
            if (gain < 0 || gain > kTwoByteMax)
                return RequestRefusal{RefusedValue::NoOperateGain, c, j, gain};
        }
    }
    return std::nullopt;
}

} // namespace

BuiltRequest NoOperateReadRequest(const ModuleRecord& record, int group) {
    return GroupReadRequest(record, group, kNoOperateGroups, kFirstNoOperateBlock);
}

BuiltRequest NoOperateFrame(const ModuleRecord& record, int group, uint8_t code) {
    // Checked first because FirstMisfit indexes the channels by group without a check of its own.
    if (!ValidGroup(group))
        return Refused(RefusedValue::Group, 0, 0, group);
    const auto address = RequestAddress(record);
    if (!address)
        return Refused(RefusedValue::CardNumber, 0, 0, record.CardNumber);
    if (const auto misfit = FirstMisfit(record, group))
        return {QByteArray(), *misfit};

    QByteArray data(kDataBytes, '\0');
    for (int k = 0; k < kChannelsPerGroup; ++k) {
        const ChannelRecord& channel = record.Channels[size_t(kChannelsPerGroup * group + k)];
        // For group 2 and k = 1 this is record channel 9, with base 12: zeros in data[12..15],
        // gains in data[16..23].
        const int base = kChannelBlockBytes * k;
        for (int j = 0; j < kValuesPerKind; ++j) {
            data[base + j] = char(channel.NoOperateZero[size_t(j)]);
            const int32_t gain = channel.NoOperateGain[size_t(j)];
            // Low byte first: a gain of 1000 goes out as 232, then 3.
            data[base + kValuesPerKind + 2 * j] = char(gain % 256);
            data[base + kValuesPerKind + 2 * j + 1] = char(gain / 256);
        }
    }
    return {BuildRequest(*address, code, BlockOf(group), data), {}};
}

BuiltRequest NoOperateWriteRequest(const ModuleRecord& record, int group) {
    return NoOperateFrame(record, group, FrameCode::Write);
}

AnswerFault StoreNoOperateAnswer(ModuleRecord& record, const CheckedResponse& response) {
    // The length is settled before the loop reads up to index 50, and CardNumber is written only
    // after both checks pass.
    if (response.N != kWholeAnswer)
        return AnswerFault::NotWhole;
    // Signed arithmetic matters: block 4 gives -1, which ValidGroup turns away.
    const int group = int(response[2]) - kFirstNoOperateBlock;
    if (!ValidGroup(group))
        return AnswerFault::OutsideTables;
    record.CardNumber = response[0];
    for (int k = 0; k < kChannelsPerGroup; ++k) {
        ChannelRecord& channel = record.Channels[size_t(kChannelsPerGroup * group + k)];
        const int base = kChannelBlockBytes * k;
        for (int j = 0; j < kValuesPerKind; ++j) {
            channel.NoOperateZero[size_t(j)] = response[kFirstValue + base + j];
            // Reverses the split made for the request: bytes 232 and 3 give 256 * 3 + 232 = 1000.
            channel.NoOperateGain[size_t(j)] =
                256 * response[kFirstGain + base + 2 * j + 1] + response[kFirstGain + base + 2 * j];
        }
    }
    return AnswerFault::None;
}

AppliedAnswer ApplyNoOperateResponse(ModuleRecord& record, const QByteArray& candidate,
                                     uint8_t responseCode) {
    const CheckedResponse response =
        CheckResponse(candidate, responseCode, BlockRule::NoOperateCalibration);
    if (!response.Accepted())
        return {AnswerFault::Rejected, response.Reason};
    const int block = response[2];
    // Only the non-operate range is tested here; any other accepted block goes to
    // StoreCalibrationAnswer, whose fault is returned as it stands.
    const bool noOperate = block >= kFirstNoOperateBlock && block < kFirstCalibrationBlock;
    const AnswerFault fault = noOperate ? StoreNoOperateAnswer(record, response)
                                        : StoreCalibrationAnswer(record, response);
    return {fault, response.Reason};
}
