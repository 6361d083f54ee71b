/*
 * Hands its patch to apply_ for undo and redo, and lets QUndoStack join typing steps.
 */
#include "ui/window/RecordEditCommand.h"

RecordEditCommand::RecordEditCommand(int slot, RecordPatch patch, int typingKey, Apply apply)
    : slot_(slot), patch_(std::move(patch)), typingKey_(typingKey), apply_(std::move(apply)) {}

void RecordEditCommand::undo() {
    apply_(slot_, patch_, false);
}

void RecordEditCommand::redo() {
    if (!made_) {
        made_ = true;
        return;
    }
    apply_(slot_, patch_, true);
}

int RecordEditCommand::id() const {
    // QUndoStack does not merge steps with id -1, so edits with key 0 stay apart.
    return typingKey_ != 0 ? kTypingId : -1;
}

bool RecordEditCommand::mergeWith(const QUndoCommand* other) {
    const auto* later = dynamic_cast<const RecordEditCommand*>(other);
    // All typing shares one id, so slot and key must tell it apart.
    if (!later || later->slot_ != slot_ || later->typingKey_ != typingKey_)
        return false;
    patch_.Append(later->patch_);
    // Typed back to where it began: no step is left.
    setObsolete(patch_.Empty());
    return true;
}
