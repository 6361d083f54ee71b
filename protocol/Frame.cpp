/*
 * Builds request frames and checks answers against one layout: two start bytes, a length N, N
 * counted bytes (address, code, block, data) and a checksum. LocateFrame cuts what was received at
 * the first start byte, and CheckResponse tests such a candidate step by step, stopping at the
 * first failure. Both directions share FrameChecksum, so a change to it alters what is sent and
 * what is accepted.
 */
#include "protocol/Frame.h"

namespace {

// An index outside the array reads as 0. The cast keeps bytes from 0x80 up positive where char is
// signed.
uint8_t ByteAt(const QByteArray& bytes, int i) {
    return i >= 0 && i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0;
}

// workEntries caps how many counted bytes reach Payload; copyChecksum also stores the checksum
// right after them.
struct RuleShape {
    int lengthLimit; // N must be below this
    int workEntries;
    bool copyChecksum;
};

RuleShape ShapeOf(BlockRule rule) {
    switch (rule) {
    case BlockRule::Balance:
        return {7, 10, true};
    case BlockRule::ChannelParameters:
        return {52, 52, true};
    case BlockRule::ModuleInformation:
    case BlockRule::NoOperateCalibration:
        break;
    }
    return {52, 52, false};
}

bool BlockAllowed(BlockRule rule, uint8_t block) {
    switch (rule) {
    case BlockRule::ModuleInformation:
        return block == 0;
    case BlockRule::ChannelParameters:
        return block <= 4;
    case BlockRule::NoOperateCalibration:
        return block >= 5 && block <= 20;
    case BlockRule::Balance:
        return block <= 9;
    }
    return false;
}

} // namespace

// Sums the n counted bytes, from the address at index 3 to index n + 2; start bytes and length
// stay out. Address 1, code 2 and block 3 give n = 3 and checksum 6.
uint8_t FrameChecksum(const QByteArray& frame, int n) {
    unsigned sum = 0;
    for (int i = 3; i <= n + 2; ++i)
        sum += ByteAt(frame, i);
    return static_cast<uint8_t>(sum % 256);
}

QByteArray BuildRequest(uint8_t address, uint8_t code, uint8_t block, const QByteArray& data) {
    QByteArray frame;
    // The 3 stands for address, code and block. N travels in one byte, so data may hold at most
    // 252 bytes.
    const int n = 3 + static_cast<int>(data.size());
    frame.reserve(n + 4);
    frame.append(char(kFrameStart));
    frame.append(char(kFrameStart));
    frame.append(char(uint8_t(n)));
    frame.append(char(address));
    frame.append(char(code));
    frame.append(char(block));
    frame.append(data);
    frame.append(char(FrameChecksum(frame, n)));
    return frame;
}

// Bytes after the frame stay in the result. Without a start byte it is empty, which CheckResponse
// reports as NoFrame.
QByteArray LocateFrame(const QByteArray& received) {
    const qsizetype first = received.indexOf(char(kFrameStart));
    return first < 0 ? QByteArray() : received.mid(first);
}

CheckedResponse CheckResponse(const QByteArray& candidate, uint8_t expectedResponseCode,
                              BlockRule rule) {
    CheckedResponse result;
    const RuleShape shape = ShapeOf(rule);
    if (candidate.isEmpty()) {
        result.Reason = Rejection::NoFrame;
        return result;
    }
    if (candidate.size() < 2 || ByteAt(candidate, 0) != kFrameStart ||
        ByteAt(candidate, 1) != kFrameStart) {
        result.Reason = Rejection::BadStart;
        return result;
    }
    // A candidate of two bytes has no length byte; it is too short for any frame.
    if (candidate.size() < 3) {
        result.Reason = Rejection::TooShort;
        return result;
    }
    const int n = ByteAt(candidate, 2);
    // Tested before the size, so an N over the limit is refused as TooLong even when few bytes are
    // in.
    if (n >= shape.lengthLimit) {
        result.Reason = Rejection::TooLong;
        return result;
    }
    // N = 5 needs 9 bytes; further bytes are ignored.
    if (candidate.size() < n + 4) {
        result.Reason = Rejection::TooShort;
        return result;
    }
    if (FrameChecksum(candidate, n) != ByteAt(candidate, n + 3)) {
        result.Reason = Rejection::BadChecksum;
        return result;
    }
    // From here on N and Payload are filled, so a BadCode or BadBlock result still carries them.
    // Payload starts at the address, which puts the code at 1 and the block at 2.
    result.N = n;
    for (int i = 0; i < n && i < shape.workEntries; ++i)
        result.Payload[size_t(i)] = ByteAt(candidate, i + 3);
    if (shape.copyChecksum && n < shape.workEntries)
        result.Payload[size_t(n)] = ByteAt(candidate, n + 3);
    if (result.Payload[1] != expectedResponseCode) {
        result.Reason = Rejection::BadCode;
        return result;
    }
    if (!BlockAllowed(rule, result.Payload[2])) {
        result.Reason = Rejection::BadBlock;
        return result;
    }
    result.Reason = Rejection::None;
    return result;
}

QString FrameText(const QByteArray& frame) {
    static const char hex[] = "0123456789ABCDEF";
    QString text;
    // Four characters a byte, plus two for the line break after every sixteenth: 32 bytes reserve
    // 132.
    text.reserve(frame.size() * 4 + frame.size() / 8);
    for (qsizetype i = 0; i < frame.size(); ++i) {
        const auto b = static_cast<uint8_t>(frame[i]);
        text += QLatin1Char(hex[b >> 4]);
        text += QLatin1Char(hex[b & 0x0F]);
        text += QLatin1String("  ");
        if (i % 16 == 15)
            text += QLatin1String("\r\n");
    }
    return text;
}
