#pragma once

#include <cstdint>

#include <QByteArray>

// The module's own side of the bus's frames: AA AA, N, address, code, block, data, checksum,
// where N counts address, code, block and data and the checksum is their sum modulo 256. A
// module's firmware shares no code with the PC program, and neither does the simulator, so
// that a fault in the program's frame code cannot pass an end-to-end test by agreement.
namespace SimFrame {

constexpr uint8_t kStart = 0xAA;
constexpr uint8_t kAnyCard = 0xFF;
constexpr int kHeaderBytes = 3;  // AA AA N
constexpr int kMaxPayload = 51;  // address, code, block and 48 data bytes
constexpr int kDataBytes = 48;   // the data of a block read or written
constexpr int kShortPayload = 3; // address, code, block: a read or a beckon
constexpr int kBalancePayload = 6;
constexpr uint8_t kAnswerOffset = 0x30; // an answer carries the request's code plus this

enum Code : uint8_t { Beckon = 0x10, Read = 0x11, Write = 0x12, Balance = 0x14 };

// The sum of the payload bytes (offsets 3 .. 3 + payload - 1) modulo 256.
uint8_t Checksum(const QByteArray& frame, int payload);

// A whole frame around address, code, block and data.
QByteArray Build(uint8_t address, uint8_t code, uint8_t block, const QByteArray& data);

// A request as the module takes it apart: only a whole frame with its start, a length that
// fits what was received and a matching checksum is one.
struct Request {
    bool Whole = false;
    int Payload = 0;
    uint8_t Address = 0;
    uint8_t Code = 0;
    uint8_t Block = 0;
    QByteArray Data; // the bytes after the block, up to the checksum
};

Request Parse(const QByteArray& frame);

} // namespace SimFrame
