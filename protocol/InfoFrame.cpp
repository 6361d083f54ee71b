/*
 * Converts a module record into the bytes of block 0 and back. The full frames are all laid out by
 * InfoFrameCarrying, so the plain information frame, the write and the card number change share
 * one byte order. StoreInfoPayload reads the same order back from a checked response, so the two
 * must be changed together.
 */
#include "protocol/InfoFrame.h"

#include "model/ModuleRecord.h"

namespace {

// Payload indexes of the block.
constexpr int kCardNumber = 0;
// Payload indexes count from the address byte: 0 is the address, 1 the code, 2 the block, and data
// byte d sits at index d + 3. The serial number's low byte is data byte 1, hence 4.
constexpr int kSerialLow = 4;
constexpr int kSerialHigh = 5;
constexpr int kTypeCode = 6;
constexpr int kVersion = 7;
constexpr int kFirstOption = 8;
constexpr int kFirstReserved = 17;
constexpr int kReservedInFrame = 34;   // InfoReserved[0..33] travel in the frame
constexpr int kReservedFromReply = 35; // InfoReserved[0..34] are taken from the work buffer

uint8_t Low8(int value) {
    return static_cast<uint8_t>(value & 0xFF);
}

// The card number is passed apart from the address because a write goes to kAnyModule while its
// first data byte names the number to take.
std::optional<QByteArray> InfoFrameCarrying(const ModuleRecord& record, uint8_t cardNumber,
                                            uint8_t address, uint8_t code) {
    if (!InfoFitsFrame(record))
        return std::nullopt;
    QByteArray data;
    // 48 data bytes; with address, code and block that makes N = 51.
    data.reserve(3 + 9 + kReservedInFrame + 2);
    data.append(char(cardNumber));
    data.append(char(Low8(record.SerialNumber)));
    data.append(char(Low8(record.SerialNumber >> 8)));
    data.append(char(record.TypeCode));
    data.append(char(record.Version));
    for (uint8_t option : {record.ExcitationType, record.BalanceType, record.ACType,
                           record.GainType, record.FilterType, record.HoldType, record.ZeroType,
                           record.AdjustType, record.IntegralType})
        data.append(char(option));
    for (int i = 0; i < kReservedInFrame; ++i)
        data.append(char(record.InfoReserved[size_t(i)]));
    return BuildRequest(address, code, 0, data);
}

} // namespace

QByteArray InfoReadRequest(uint8_t cardNumber) {
    return BuildRequest(cardNumber, FrameCode::Read, 0);
}

QByteArray BeckonRequest() {
    return BuildRequest(kAnyModule, FrameCode::Beckon, 0);
}

// The serial number has two bytes in the frame: 70000 would go out as 4464. The card number is not
// tested here; InfoFrame sends its low byte.
bool InfoFitsFrame(const ModuleRecord& record) {
    return record.SerialNumber >= 0 && record.SerialNumber <= 0xFFFF;
}

std::optional<QByteArray> InfoFrame(const ModuleRecord& record, uint8_t address, uint8_t code) {
    return InfoFrameCarrying(record, Low8(record.CardNumber), address, code);
}

std::optional<QByteArray> InfoWriteRequest(const ModuleRecord& record) {
    return InfoFrame(record, kAnyModule, FrameCode::Write);
}

std::optional<QByteArray> InfoWriteRequest(const ModuleRecord& record, uint8_t cardToTake) {
    return InfoFrameCarrying(record, cardToTake, kAnyModule, FrameCode::Write);
}

// Expects an accepted response with N = 51. After a shorter one, zeros from the work buffer would
// replace stored values.
void StoreInfoPayload(ModuleRecord& record, const CheckedResponse& response) {
    // Taken from the answer's address byte, not from data byte 0.
    record.CardNumber = response[kCardNumber];
    record.SerialNumber = response[kSerialLow] + 256 * response[kSerialHigh];
    record.TypeCode = response[kTypeCode];
    record.Version = response[kVersion];
    // Same order as the option list in InfoFrameCarrying; payload 8 to 16 fill these nine in turn.
    uint8_t* options[] = {&record.ExcitationType, &record.BalanceType, &record.ACType,
                          &record.GainType,       &record.FilterType,  &record.HoldType,
                          &record.ZeroType,       &record.AdjustType,  &record.IntegralType};
    for (int i = 0; i < 9; ++i)
        *options[i] = response[kFirstOption + i];
    // Index 34 would come from payload 51, which no accepted frame carries: the zero-filled
    // work buffer gives it 0. Index 35 is never touched.
    for (int i = 0; i < kReservedFromReply; ++i)
        record.InfoReserved[size_t(i)] = response[kFirstReserved + i];
}
