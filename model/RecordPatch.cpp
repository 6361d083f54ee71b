/*
 * Records an edit as the bytes that differ between two record images and puts them back through
 * the image, so that it needs no knowledge of single fields.
 */
#include "model/RecordPatch.h"

#include <QByteArray>

#include "model/RecordImage.h"

namespace {

// ComPort and CardNumber in the record image.
constexpr int kAddressFirst = 20;
// One past the last address byte: 20 and 21 hold ComPort, 22 and 23 CardNumber.
constexpr int kAddressEnd = 24;

bool IsAddress(int offset) {
    return offset >= kAddressFirst && offset < kAddressEnd;
}

} // namespace

RecordPatch RecordPatch::Between(const ModuleRecord& before, const ModuleRecord& after) {
    const QByteArray from = RecordToImage(before);
    const QByteArray to = RecordToImage(after);
    RecordPatch patch;
    for (int i = 0; i < int(from.size()) && i < int(to.size()); ++i) {
        if (from[i] != to[i] && !IsAddress(i))
            patch.bytes_.emplace(i, Change{from[i], to[i]});
    }
    return patch;
}

void RecordPatch::Append(const RecordPatch& later) {
    for (const auto& [offset, change] : later.bytes_) {
        // An offset already present keeps its Before: 5 to 7 followed by 7 to 9 becomes 5 to 9,
        // while 7 back to 5 is erased below.
        auto [at, added] = bytes_.try_emplace(offset, change);
        if (!added)
            at->second.After = change.After;
        if (at->second.Before == at->second.After)
            bytes_.erase(at);
    }
}

void RecordPatch::Apply(ModuleRecord& record, bool after) const {
    if (bytes_.empty())
        return;
    // The image holds every field, so bytes outside the patch return to the record unchanged.
    QByteArray image = RecordToImage(record);
    for (const auto& [offset, change] : bytes_) {
        if (offset < int(image.size()))
            image[offset] = after ? change.After : change.Before;
    }
    ImageToRecord(image, record);
}
