/*
 * Translates between the calibration tables of a record and the 48 data bytes of a frame. Both
 * directions take the channel layout from the record's model, so the record must hold the right
 * model before a frame is built or an answer stored. Writing checks the group, the address and the
 * values before it fills any data; storing checks length and block before it touches the record.
 */
#include "protocol/CalibrationFrame.h"

#include <optional>

#include "model/ModuleRecord.h"
#include "model/TypeCatalogue.h"
#include "protocol/RequestAddress.h"

namespace {

constexpr int kChannelsPerGroup = 2;
constexpr int kDataBytes = 48; // frame offsets 6 .. 53
// Three bytes precede the data in the payload, with the card number at index 0 and the block at
// index 2: 3 + 48 = 51.
constexpr int kWholeAnswer = 51;
constexpr int kTwoByteMax = 0xFFFF;
constexpr int kFirstValue = 3; // payload index of the first channel's first value

// What one channel's block holds follows the model: its gains first, then its zeros.
CalibrationShape LayoutOf(const ModuleRecord& record) {
    return CalibrationShapeOf(CalibrationLayoutOf(record));
}

bool ValidGroup(int group) {
    return group >= 0 && group < kCalibrationGroups;
}

// Group 7 gives block 16, the last calibration block.
uint8_t BlockOf(int group) {
    return uint8_t(kFirstCalibrationBlock + group);
}

bool FitsTwoBytes(int32_t value) {
    return value >= 0 && value <= kTwoByteMax;
}

// The first value of the group that two bytes cannot carry, in frame order.
std::optional<RequestRefusal> FirstMisfit(const ModuleRecord& record, int group,
                                          const CalibrationShape& layout) {
    for (int h = 0; h < kChannelsPerGroup; ++h) {
        const int c = kChannelsPerGroup * group + h;
        const ChannelRecord& channel = record.Channels[size_t(c)];
        for (int j = 0; j < layout.Gains; ++j) {
            const int32_t gain = channel.CalibrationGain[size_t(j)];
            if (!FitsTwoBytes(gain))
                return RequestRefusal{RefusedValue::CalibrationGain, c, j, gain};
        }
        for (int j = 0; j < layout.Zeros; ++j) {
            const int32_t zero = channel.CalibrationZero[size_t(j)];
            if (!FitsTwoBytes(zero))
                return RequestRefusal{RefusedValue::CalibrationZero, c, j, zero};
        }
    }
    return std::nullopt;
}

// Low byte first: 1000 is stored as 232, 3. The value must have passed FitsTwoBytes, since a
// negative one would give negative remainders.
void PutTwoBytes(QByteArray& data, int at, int32_t value) {
    data[at] = char(value % 256);
    data[at + 1] = char(value / 256);
}

int32_t TwoBytesAt(const CheckedResponse& response, int at) {
    return 256 * response[at + 1] + response[at];
}

} // namespace

BuiltRequest CalibrationReadRequest(const ModuleRecord& record, int group) {
    return GroupReadRequest(record, group, kCalibrationGroups, kFirstCalibrationBlock);
}

BuiltRequest CalibrationWriteRequest(const ModuleRecord& record, int group) {
    if (!ValidGroup(group))
        return Refused(RefusedValue::Group, 0, 0, group);
    const auto address = RequestAddress(record);
    if (!address)
        return Refused(RefusedValue::CardNumber, 0, 0, record.CardNumber);
    // LayoutOf returns by value; binding the result to a const reference keeps it alive to the end
    // of the function.
    const CalibrationShape& layout = LayoutOf(record);
    if (const auto misfit = FirstMisfit(record, group, layout))
        return {QByteArray(), *misfit};

    QByteArray data(kDataBytes, '\0');
    for (int h = 0; h < kChannelsPerGroup; ++h) {
        const ChannelRecord& channel = record.Channels[size_t(kChannelsPerGroup * group + h)];
        // The second channel starts at 22 for eleven gains or at 16 for four gains and four zeros.
        // The bytes behind its block keep the zeros they were created with.
        const int base = layout.ChannelBytes * h;
        for (int j = 0; j < layout.Gains; ++j)
            PutTwoBytes(data, base + 2 * j, channel.CalibrationGain[size_t(j)]);
        // The zeros follow the gains directly: with four gains, zero 1 of the first channel lies
        // at 2 * (4 + 1) = 10.
        for (int j = 0; j < layout.Zeros; ++j)
            PutTwoBytes(data, base + 2 * (layout.Gains + j), channel.CalibrationZero[size_t(j)]);
    }
    return {BuildRequest(*address, FrameCode::Write, BlockOf(group), data), {}};
}

AnswerFault StoreCalibrationAnswer(ModuleRecord& record, const CheckedResponse& response) {
    if (response.N != kWholeAnswer)
        return AnswerFault::NotWhole;
    // Blocks 17..20 would reach past the sixteen channels of the tables.
    const int group = int(response[2]) - kFirstCalibrationBlock;
    // A block below 9 gives a negative group and is turned away here too, before it can index the
    // channels.
    if (!ValidGroup(group))
        return AnswerFault::OutsideTables;
    const CalibrationShape& layout = LayoutOf(record);
    // First change to the record; both rejections lie above it, so a refused answer alters
    // nothing.
    record.CardNumber = response[0];
    for (int h = 0; h < kChannelsPerGroup; ++h) {
        ChannelRecord& channel = record.Channels[size_t(kChannelsPerGroup * group + h)];
        // Payload positions are the write offsets moved up by 3, so the second channel starts at
        // 25 or 19.
        const int base = kFirstValue + layout.ChannelBytes * h;
        for (int j = 0; j < layout.Gains; ++j)
            channel.CalibrationGain[size_t(j)] = TwoBytesAt(response, base + 2 * j);
        for (int j = 0; j < layout.Zeros; ++j)
            channel.CalibrationZero[size_t(j)] =
                TwoBytesAt(response, base + 2 * (layout.Gains + j));
    }
    return AnswerFault::None;
}
