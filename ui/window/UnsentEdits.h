#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QObject>
#include <QUndoGroup>

#include "model/ModuleTable.h"
#include "protocol/SentReference.h"

class BatchRunner;
class RecordPatch;
class ExchangeEngine;
class QAction;
class QUndoStack;
struct FrameEvent;

// The edits not yet sent: per module, what its module holds (SentReference) and the undo steps
// of the user's edits in its record. The window tells it where an edit of the user's ends and
// which record it shows; the engine tells it what the modules answered. A command that reads
// from a module, or opens a file, brings a record that no earlier edit belongs to: it clears
// that module's steps. A send keeps them: taking an edit back then makes it unsent again.
class UnsentEdits : public QObject {
    Q_OBJECT
public:
    UnsentEdits(ModuleTable& table, ExchangeEngine& engine, BatchRunner& runner,
                QObject* parent = nullptr);
    ~UnsentEdits() override;

    // Follows the engine and the runner. Subscribed after the window's bridge, so that each
    // change is taken as the views have shown it (a fill corrects codes beyond their lists).
    void Subscribe();
    // Shows the current record again after a step was taken back or done again.
    void SetShowRecord(std::function<void()> show) { showRecord_ = std::move(show); }
    // The Edit menu's entries: they run the current module's steps, while no command runs.
    void AttachActions(QAction* undo, QAction* redo);

    // Every record is what its module holds, and no step is left: start-up.
    void Reset();
    // An edit of the user's may have changed the current record: one step when it did. Edits of
    // one number box, typed while it keeps the focus, are one step.
    void EditEnded(bool typing = false);
    // The current module is shown (another module tab, the end of a search).
    void ModuleShown();
    // The current record has been written to a file.
    void Saved();

    bool AnyUnsent() const;
    UnsentFields CurrentUnsent() const;
    QUndoStack& Steps(int slot);
    QUndoGroup& Group() { return group_; }

signals:
    // What is unsent, or the steps, may have changed: the marks and the title follow.
    void Changed();

private:
    void FrameSeen(const FrameEvent& event);
    void RecordStored(int slot, RecordPart part);
    void ListFinished();
    void Apply(int slot, const RecordPatch& patch, bool redo);
    void UpdateActions();
    void Trigger(bool redo);

    ModuleTable& table_;
    ExchangeEngine& engine_;
    BatchRunner& runner_;
    SentReference reference_;
    QUndoGroup group_;
    std::array<QUndoStack*, kModuleSlots> stacks_{};
    // Each record as the last step (or what came from outside) left it.
    std::array<ModuleRecord, kModuleSlots> last_{};
    // The target record as the request in flight went out.
    std::unique_ptr<ModuleRecord> before_;
    int beforeSlot_ = -1;
    uint8_t requestCode_ = 0;
    bool searched_ = false;
    bool locked_ = false;
    int focusChanges_ = 1;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    std::function<void()> showRecord_;
};
