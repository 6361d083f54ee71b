#include "protocol/AnswerMatch.h"

namespace {

constexpr int kWholeBlockN = kDataFrameBytes - 4; // 51: a 48-byte block

uint8_t At(const QByteArray& bytes, int i) {
    return uint8_t(bytes[i]);
}

// Start, length, checksum and code right.
bool IsWholeFrame(const QByteArray& candidate, uint8_t responseCode, BlockRule rule) {
    if (rule == BlockRule::Balance)
        return CheckResponse(candidate, responseCode, rule).Accepted();
    if (candidate.size() < kDataFrameBytes || At(candidate, 0) != kFrameStart ||
        At(candidate, 1) != kFrameStart || At(candidate, 2) != kWholeBlockN)
        return false;
    return FrameChecksum(candidate, kWholeBlockN) == At(candidate, kWholeBlockN + 3) &&
           At(candidate, 4) == responseCode;
}

} // namespace

ForeignAnswer ForeignAnswerOf(const QByteArray& candidate, const QByteArray& request,
                              uint8_t responseCode, BlockRule rule) {
    if (request.size() < 6 || !IsWholeFrame(candidate, responseCode, rule))
        return {};
    const int length = At(candidate, 2) + 4;
    // The balance answer carries a status where the others carry their block.
    if (rule != BlockRule::Balance && At(candidate, 5) != At(request, 5))
        return {ForeignKind::OtherBlock, length};
    if (At(request, 3) != kAnyModule && At(candidate, 3) != At(request, 3))
        return {ForeignKind::OtherCard, length};
    return {};
}
