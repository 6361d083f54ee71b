/*
 * Keeps one reference record per slot and measures unsent settings against it. Whole records
 * replace a reference outright, while an answer updates it field by field. Unsent and AnyUnsent
 * then compare a current record with its slot's reference.
 */
#include "protocol/SentReference.h"

#include <algorithm>

#include "protocol/CalibrationFrame.h"
#include "protocol/ChannelFrame.h"

namespace {

constexpr int kCalibrationGroupChannels = 2;

// Keeps every array access in bounds: slot -1 uses the first reference, and a slot past the end
// uses the last.
int SlotIndex(int slot) {
    return std::clamp(slot, 0, kModuleSlots - 1);
}

// Whether the block of `part` carries the field.
bool Carries(const RecordPart& part, const SentField& field) {
    using K = SentField::Kind;
    switch (part.PartKind) {
    case RecordPart::Kind::Whole:
        return true;
    case RecordPart::Kind::Information:
        return field.FieldKind == K::Info;
    case RecordPart::Kind::ChannelGroup:
        return field.FieldKind == K::Channel && field.Channel / kGroupChannels == part.Group;
    case RecordPart::Kind::NoOperateGroup:
        return (field.FieldKind == K::NoOperateZero || field.FieldKind == K::NoOperateGain) &&
               field.Channel / kGroupChannels == part.Group;
    // Calibration blocks hold two channels each, so channel 5 belongs to group 2.
    case RecordPart::Kind::CalibrationGroup:
        return (field.FieldKind == K::CalibrationZero || field.FieldKind == K::CalibrationGain) &&
               field.Channel / kCalibrationGroupChannels == part.Group;
    }
    return false;
}

} // namespace

SentReference::SentReference() = default;

void SentReference::TakeWhole(int slot, const ModuleRecord& record) {
    references_[size_t(SlotIndex(slot))] = record;
}

void SentReference::TakeAll(const ModuleTable& table) {
    references_ = table.Modules;
}

void SentReference::TakeAnswer(int slot, const ModuleRecord& before, const ModuleRecord& after,
                               RecordPart part) {
    ModuleRecord& reference = references_[size_t(SlotIndex(slot))];
    // A field is copied if its block was answered or the answer changed it. The rest keep their
    // old reference, so a local edit elsewhere still counts as unsent.
    ForEachSentField([&](const SentField& field, auto access) {
        if (Carries(part, field) || access(before) != access(after))
            access(reference) = access(after);
    });
}

const ModuleRecord& SentReference::Of(int slot) const {
    return references_[size_t(SlotIndex(slot))];
}

UnsentFields SentReference::Unsent(int slot, const ModuleRecord& record) const {
    return UnsentFields(record, Of(slot));
}

bool SentReference::AnyUnsent(const ModuleTable& table) const {
    // Stops at the first slot with a difference.
    for (int slot = 0; slot < kModuleSlots; ++slot) {
        if (Unsent(slot, table.Modules[size_t(slot)]).Any())
            return true;
    }
    return false;
}
