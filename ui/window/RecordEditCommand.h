#pragma once

#include <functional>

#include <QUndoCommand>

#include "model/RecordPatch.h"

// One edit of the user's in one module's record, as an undo step. The edit has been made when
// the step is pushed, so its first redo does nothing.
class RecordEditCommand : public QUndoCommand {
public:
    // Puts the record of the slot as the patch has it before (undo) or after (redo) the edit,
    // and shows it.
    using Apply = std::function<void(int slot, const RecordPatch& patch, bool redo)>;

    // Steps of the same typing (a non-zero key: one box, its focus kept) join into one.
    RecordEditCommand(int slot, RecordPatch patch, int typingKey, Apply apply);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    static constexpr int kTypingId = 1;

    int slot_;
    RecordPatch patch_;
    int typingKey_;
    Apply apply_;
    bool made_ = false;
};
