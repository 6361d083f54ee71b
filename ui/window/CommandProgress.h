#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include "model/UiLanguage.h"
#include "protocol/CoreEvents.h"

class Core;
class QLabel;
class QProgressBar;
class QStatusBar;

// The status bar's account of a long command (read-all, send-all, the group batches, the
// balance with its wait): a progress bar and what is happening while it runs, then a note of
// how it ended that stays until the next command starts. The search has a bar of its own and
// is left to it.
class CommandProgress : public QObject {
    Q_OBJECT
public:
    CommandProgress(Core& core, QStatusBar& bar);

    QLabel* Text() { return text_; }
    QProgressBar* Bar() { return bar_; }

private:
    enum class Kind { None, Search, Read, Send, Balance };

    void FrameSent(const FrameEvent& event);
    void Progressed(int done, int planned);
    void Finished(const BatchOutcome& outcome);
    void BusyChanged(bool locked);
    void ProblemShown();
    void Tick();
    void ShowRunning();
    QString ModuleText() const;
    QString FailurePart(const QString& exchange) const;
    QString FailureReason(int end) const;
    UiLanguage Language() const;

    Core& core_;
    QLabel* text_;
    QProgressBar* bar_;
    QTimer ticker_;
    QElapsedTimer balanceClock_;
    Kind kind_ = Kind::None;
    bool waiting_ = false;     // the balance's wait, before the read that follows it
    bool waitStarted_ = false; // the balance has been answered: its wait runs
    int card_ = 0;
    int done_ = 0;
    int planned_ = 0;
    int readBackPlanned_ = 0; // of a balance: its exchange and the read that follows the wait
};
