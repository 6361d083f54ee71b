/*
 * Builds and checks frames of the bus. Build and Parse share Checksum, and all reading of received
 * bytes goes through ByteAt, so a short frame cannot cause a read past its end.
 */
#include "sim/SimFrame.h"

namespace SimFrame {

namespace {

// An index outside the frame reads as 0, so Checksum needs no length check of its own.
uint8_t ByteAt(const QByteArray& bytes, qsizetype i) {
    return i >= 0 && i < bytes.size() ? uint8_t(bytes[i]) : 0;
}

} // namespace

uint8_t Checksum(const QByteArray& frame, int payload) {
    unsigned sum = 0;
    for (int i = kHeaderBytes; i < kHeaderBytes + payload; ++i)
        sum += ByteAt(frame, i);
    return uint8_t(sum & 0xFF);
}

// Address 1, code 0x11, block 4 and no data give AA AA 03 01 11 04 16.
QByteArray Build(uint8_t address, uint8_t code, uint8_t block, const QByteArray& data) {
    const int payload = kShortPayload + int(data.size());
    QByteArray frame;
    frame.reserve(kHeaderBytes + payload + 1);
    frame.append(char(kStart));
    frame.append(char(kStart));
    frame.append(char(uint8_t(payload)));
    frame.append(char(address));
    frame.append(char(code));
    frame.append(char(block));
    frame.append(data);
    frame.append(char(Checksum(frame, payload)));
    return frame;
}

// A failed check returns the default Request, whose Whole is false. Bytes after the checksum are
// ignored.
Request Parse(const QByteArray& frame) {
    Request request;
    if (frame.size() < kHeaderBytes + kShortPayload + 1 || ByteAt(frame, 0) != kStart ||
        ByteAt(frame, 1) != kStart)
        return request;
    const int payload = ByteAt(frame, 2);
    if (payload < kShortPayload || frame.size() < kHeaderBytes + payload + 1 ||
        Checksum(frame, payload) != ByteAt(frame, kHeaderBytes + payload))
        return request;
    request.Whole = true;
    request.Payload = payload;
    request.Address = ByteAt(frame, 3);
    request.Code = ByteAt(frame, 4);
    request.Block = ByteAt(frame, 5);
    request.Data = frame.mid(6, payload - kShortPayload);
    return request;
}

} // namespace SimFrame
