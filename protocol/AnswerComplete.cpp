#include "protocol/AnswerComplete.h"

#include "protocol/Frame.h"

namespace {

constexpr int kDataAnswerN = kDataFrameBytes - 4;       // 51
constexpr int kBalanceAnswerN = kBalanceFrameBytes - 4; // 6

} // namespace

bool AnswerComplete(const QByteArray& received, int awaited) {
    const qsizetype first = received.indexOf(char(kFrameStart));
    // Nothing that could start a frame: judged (no start) by the whole count.
    if (first < 0)
        return received.size() >= awaited;
    const qsizetype fromStart = received.size() - first;
    // A 0xAA at the end may yet be the start of the answer; its next byte tells.
    if (fromStart < 2)
        return false;
    // Only the first 0xAA is tried: one not followed by another fails the start check, and is
    // rejected once as many bytes as an answer has are in, counted from the first byte read, as
    // ever; it is not left to wait for the time-out.
    if (uint8_t(received[first + 1]) != kFrameStart)
        return received.size() >= awaited;
    if (fromStart < 3)
        return false;
    // A lone 0xAA of noise right before the answer makes the start check pass, with the
    // answer's second 0xAA as N (170): no answer's length. Such a candidate is judged once
    // `awaited` bytes from it are in, and rejected (N too large); the good frame one byte later
    // is not tried, and the exchange does not wait for 174 bytes until its time-out.
    const int n = uint8_t(received[first + 2]);
    const int frameBytes = n == kDataAnswerN      ? kDataFrameBytes
                           : n == kBalanceAnswerN ? kBalanceFrameBytes
                                                  : awaited;
    return fromStart >= frameBytes;
}

bool AnswerBegun(const QByteArray& received, const QByteArray& request) {
    const qsizetype first = received.indexOf(char(kFrameStart));
    if (first < 0)
        return false;
    const QByteArray fromStart = received.mid(first);
    if (request.isEmpty())
        return true;
    // The echo, whole or in part, says nothing of a module; what follows a whole one may.
    if (request.startsWith(fromStart))
        return false;
    if (fromStart.startsWith(request))
        return AnswerBegun(fromStart.mid(request.size()), QByteArray());
    return true;
}
