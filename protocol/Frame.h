#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>
#include <QString>

// Frames on the module bus: AA AA, N, address, code, block, data, checksum.
// These are pure functions over bytes; nothing here does I/O.

namespace FrameCode {
constexpr uint8_t Beckon = 0x10;
constexpr uint8_t Read = 0x11;
constexpr uint8_t Write = 0x12;
constexpr uint8_t Balance = 0x14;
constexpr uint8_t ResponseOffset = 0x30;
} // namespace FrameCode

constexpr uint8_t kFrameStart = 0xAA;
constexpr uint8_t kAnyModule = 0xFF;
constexpr int kDataFrameBytes = 55;    // N = 51
constexpr int kReadRequestBytes = 7;   // N = 3
constexpr int kBalanceFrameBytes = 10; // N = 6

// Sum of bytes 3 .. N+2 modulo 256. Bytes beyond the end of frame count as 0.
uint8_t FrameChecksum(const QByteArray& frame, int n);

// AA AA, N = 3 + data size, address, code, block, data, checksum.
QByteArray BuildRequest(uint8_t address, uint8_t code, uint8_t block, const QByteArray& data = {});

// The received bytes from the first 0xAA to the end; empty when no byte is 0xAA.
QByteArray LocateFrame(const QByteArray& received);

// Which blocks a response handler accepts, and how its work buffer is laid out.
enum class BlockRule {
    ModuleInformation,    // block == 0, limit N <= 51
    ChannelParameters,    // block 0..4, limit N <= 51, checksum copied to entry N
    NoOperateCalibration, // block 5..20, limit N <= 51
    Balance,              // status <= 9, limit N <= 6, 10 entries, checksum copied to entry N
};

enum class Rejection {
    None,
    NoFrame,  // no 0xAA in what was read
    BadStart, // bytes 0 and 1 are not both 0xAA
    TooLong,  // N at or above the limit
    TooShort, // the candidate ends before byte N + 3
    BadChecksum,
    BadCode,  // payload 1 is not the expected response code
    BadBlock, // payload 2 fails the handler's block rule
};

constexpr int kWorkBufferEntries = 52;

// The outcome of the acceptance steps. Payload holds the zero-filled work buffer: entries
// 0 .. N-1 are the payload bytes (frame offsets 3 .. N+2).
struct CheckedResponse {
    Rejection Reason = Rejection::NoFrame;
    int N = 0;
    std::array<uint8_t, kWorkBufferEntries> Payload{};

    bool Accepted() const { return Reason == Rejection::None; }
    uint8_t operator[](int i) const { return Payload[static_cast<size_t>(i)]; }
};

// The common acceptance steps, in order; the first failing one rejects.
CheckedResponse CheckResponse(const QByteArray& candidate, uint8_t expectedResponseCode,
                              BlockRule rule);

// Two upper-case hex digits and two spaces per byte; CR LF after every 16th byte.
QString FrameText(const QByteArray& frame);
