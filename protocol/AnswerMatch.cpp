#include "protocol/AnswerMatch.h"

namespace {

constexpr int kWholeBlockN = kDataFrameBytes - 4;       // 51: a 48-byte block
constexpr int kBalanceAnswerN = kBalanceFrameBytes - 4; // at most 6
constexpr int kLeastN = 3;                              // address, code, block

uint8_t At(const QByteArray& bytes, int i) {
    return uint8_t(bytes[i]);
}

constexpr uint8_t AnswerCode(uint8_t requestCode) {
    return uint8_t(requestCode + FrameCode::ResponseOffset);
}

// Whether a frame of N payload bytes with this code is, by its shape, the answer to one of the
// protocol's requests. A request's own code answers nothing.
bool AnswersARequest(int n, uint8_t code) {
    switch (code) {
    case AnswerCode(FrameCode::Beckon):
    case AnswerCode(FrameCode::Read):
    case AnswerCode(FrameCode::Write):
        return n == kWholeBlockN;
    case AnswerCode(FrameCode::Balance):
        return n >= kLeastN && n <= kBalanceAnswerN;
    default:
        return false;
    }
}

// Start, length and checksum right, and an answer of the protocol by its code.
bool IsWholeAnswer(const QByteArray& candidate) {
    if (candidate.size() < kLeastN + 4 || At(candidate, 0) != kFrameStart ||
        At(candidate, 1) != kFrameStart)
        return false;
    const int n = At(candidate, 2);
    return candidate.size() >= n + 4 && AnswersARequest(n, At(candidate, 4)) &&
           FrameChecksum(candidate, n) == At(candidate, n + 3);
}

} // namespace

ForeignAnswer ForeignAnswerOf(const QByteArray& candidate, const QByteArray& request,
                              uint8_t responseCode, BlockRule rule) {
    if (request.size() < 6 || !IsWholeAnswer(candidate))
        return {};
    const int length = At(candidate, 2) + 4;
    // The card first: whatever another card says is not this exchange's answer.
    if (At(request, 3) != kAnyModule && At(candidate, 3) != At(request, 3))
        return {ForeignKind::OtherCard, length};
    if (At(candidate, 4) != responseCode)
        return {ForeignKind::OtherRequest, length};
    // The balance answer carries a status where the others carry their block.
    if (rule != BlockRule::Balance && At(candidate, 5) != At(request, 5))
        return {ForeignKind::OtherBlock, length};
    return {};
}
