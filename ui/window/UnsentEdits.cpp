#include "ui/window/UnsentEdits.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QUndoStack>

#include "protocol/BatchRunner.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/Frame.h"
#include "ui/window/RecordEditCommand.h"

namespace {

// Undo steps kept per module; a step holds only the bytes it changed.
constexpr int kStepsKept = 200;

} // namespace

UnsentEdits::UnsentEdits(ModuleTable& table, ExchangeEngine& engine, BatchRunner& runner,
                         QObject* parent)
    : QObject(parent), table_(table), engine_(engine), runner_(runner) {
    for (QUndoStack*& stack : stacks_) {
        stack = new QUndoStack(&group_);
        stack->setUndoLimit(kStepsKept);
    }
    group_.setActiveStack(stacks_[0]);
    connect(&group_, &QUndoGroup::canUndoChanged, this, &UnsentEdits::UpdateActions);
    connect(&group_, &QUndoGroup::canRedoChanged, this, &UnsentEdits::UpdateActions);
    connect(&group_, &QUndoGroup::indexChanged, this, &UnsentEdits::Changed);
    // Typing that goes on in the same box is one step; a focus that has left it ends the step.
    connect(qApp, &QApplication::focusChanged, this, [this] { ++focusChanges_; });
}

UnsentEdits::~UnsentEdits() = default;

void UnsentEdits::Subscribe() {
    connect(&engine_, &ExchangeEngine::Frame, this, &UnsentEdits::FrameSeen);
    connect(&engine_, &ExchangeEngine::RecordChanged, this, &UnsentEdits::RecordStored);
    connect(&engine_, &ExchangeEngine::BusyChanged, this, [this](bool locked) {
        locked_ = locked;
        UpdateActions();
    });
    connect(&runner_, &BatchRunner::Finished, this, &UnsentEdits::ListFinished);
}

void UnsentEdits::AttachActions(QAction* undo, QAction* redo) {
    undo_ = undo;
    redo_ = redo;
    connect(undo_, &QAction::triggered, this, [this] { Trigger(false); });
    connect(redo_, &QAction::triggered, this, [this] { Trigger(true); });
    UpdateActions();
}

void UnsentEdits::Reset() {
    reference_.TakeAll(table_);
    last_ = table_.Modules;
    for (QUndoStack* stack : stacks_)
        stack->clear();
    ModuleShown();
}

QUndoStack& UnsentEdits::Steps(int slot) {
    return *stacks_[size_t(std::clamp(slot, 0, kModuleSlots - 1))];
}

void UnsentEdits::EditEnded(bool typing) {
    const int slot = std::clamp(table_.CurrentModule, 0, kModuleSlots - 1);
    const ModuleRecord& record = table_.Modules[size_t(slot)];
    RecordPatch patch = RecordPatch::Between(last_[size_t(slot)], record);
    if (patch.Empty())
        return;
    last_[size_t(slot)] = record;
    const int typingKey =
        typing && qobject_cast<QLineEdit*>(QApplication::focusWidget()) ? focusChanges_ : 0;
    Steps(slot).push(new RecordEditCommand(
        slot, std::move(patch), typingKey,
        [this](int s, const RecordPatch& p, bool redo) { Apply(s, p, redo); }));
    emit Changed();
}

void UnsentEdits::ModuleShown() {
    const int slot = std::clamp(table_.CurrentModule, 0, kModuleSlots - 1);
    last_[size_t(slot)] = table_.Modules[size_t(slot)];
    group_.setActiveStack(stacks_[size_t(slot)]);
    UpdateActions();
    emit Changed();
}

void UnsentEdits::Saved() {
    reference_.TakeWhole(table_.CurrentModule, table_.Current());
    emit Changed();
}

bool UnsentEdits::AnyUnsent() const {
    return reference_.AnyUnsent(table_);
}

UnsentFields UnsentEdits::CurrentUnsent() const {
    return reference_.Unsent(table_.CurrentModule, table_.Current());
}

void UnsentEdits::FrameSeen(const FrameEvent& event) {
    if (event.Direction == FrameDirection::Sent) {
        before_ = std::make_unique<ModuleRecord>(engine_.Target());
        beforeSlot_ = engine_.TargetSlot();
        requestCode_ = event.Code;
        searched_ = searched_ || table_.Searching;
        return;
    }
    if (event.Verdict != FrameVerdict::Accepted)
        return;
    // The answer's views have been shown (a beckon's fill may have corrected codes): that is
    // the record the next edit starts from.
    const int slot = std::clamp(engine_.TargetSlot(), 0, kModuleSlots - 1);
    last_[size_t(slot)] = table_.Modules[size_t(slot)];
}

void UnsentEdits::RecordStored(int slot, RecordPart part) {
    slot = std::clamp(slot, 0, kModuleSlots - 1);
    const ModuleRecord& record = table_.Modules[size_t(slot)];
    if (part.PartKind == RecordPart::Kind::Whole) {
        // A read of everything or a file opened.
        reference_.TakeWhole(slot, record);
        Steps(slot).clear();
    } else {
        const bool known = before_ && beforeSlot_ == slot;
        reference_.TakeAnswer(slot, known ? *before_ : record, record, part);
        // What a read brought replaces what the steps would take back; a send's answer carries
        // the record's own values back.
        if (requestCode_ != FrameCode::Write)
            Steps(slot).clear();
    }
    last_[size_t(slot)] = record;
    emit Changed();
}

void UnsentEdits::ListFinished() {
    if (std::exchange(searched_, false)) {
        // A search fills the slots anew and reads every module it found.
        reference_.TakeAll(table_);
        last_ = table_.Modules;
        for (QUndoStack* stack : stacks_)
            stack->clear();
        ModuleShown();
        return;
    }
    // The views of a step list follow it at its end.
    const int slot = std::clamp(table_.CurrentModule, 0, kModuleSlots - 1);
    last_[size_t(slot)] = table_.Modules[size_t(slot)];
    emit Changed();
}

void UnsentEdits::Apply(int slot, const RecordPatch& patch, bool redo) {
    ModuleRecord& record = table_.Modules[size_t(slot)];
    if (redo)
        patch.Redo(record);
    else
        patch.Undo(record);
    if (slot == table_.CurrentModule && showRecord_)
        showRecord_();
    last_[size_t(slot)] = record;
    emit Changed();
}

void UnsentEdits::UpdateActions() {
    // An answer in flight goes into the record as it was when its request went out.
    if (undo_)
        undo_->setEnabled(!locked_ && group_.canUndo());
    if (redo_)
        redo_->setEnabled(!locked_ && group_.canRedo());
}

void UnsentEdits::Trigger(bool redo) {
    if (engine_.Busy())
        return;
    if (redo)
        group_.redo();
    else
        group_.undo();
}
