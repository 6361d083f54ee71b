#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "protocol/BatchStep.h"
#include "protocol/ExchangeEngine.h"

// Runs one step list at a time. It starts an exchange and goes on when the engine says the
// exchange has ended (its problem report closed included); a wait is a single-shot timer. Nothing
// here blocks or runs an event loop of its own. While a list runs the engine counts as busy, and
// every BatchBegin .. BatchEnd span holds the engine's ReleaseAllowed.
class BatchRunner : public QObject {
    Q_OBJECT
public:
    explicit BatchRunner(ExchangeEngine& engine, QObject* parent = nullptr);
    ~BatchRunner() override;

    // Starts `steps`; false (nothing runs) while another list runs or the engine is aborted.
    // `onStop` runs when the list is stopped before its end.
    bool Start(StepList steps, std::function<void()> onStop = {});
    bool Running() const { return running_; }
    // Ends the list where it is: a hold is released, no further step runs. No Finished.
    void Stop();

    // A failed exchange (no answer, or an answer not taken) is started again up to `retries`
    // times before it counts as failed; the window keeps 0, its one message per failure. The
    // search's probes are never tried again: silence is how a card number says it is free.
    void SetRetries(int retries) { retries_ = std::max(0, retries); }
    int Retries() const { return retries_; }
    // Between a failed try and the next: the failure is not the exchange's end.
    bool RetryPending() const { return retryPending_; }

    // The exchanges that the list running now has in view, and how many have ended.
    int Planned() const { return planned_; }
    int Done() const { return done_; }

signals:
    // The list ran to its end (a failed exchange ends a batch, not the list), or was stopped.
    void Finished(const BatchOutcome& outcome);
    // After each exchange of the list.
    void Progress(int done, int planned);
    // A failed exchange is about to go out again; `attempt` counts the tries, from 2.
    void Retrying(const QString& exchange, int attempt);

private:
    void Advance();
    void ScheduleAdvance();
    void OnExchangeEnded();
    // A wait's timer has fired: the list goes on once the whole wait has passed.
    void WaitElapsed();
    void SkipToBatchEnd();
    void Finish();

    ExchangeEngine& engine_;
    StepList steps_;
    std::function<void()> onStop_;
    size_t next_ = 0;
    bool running_ = false;
    bool awaitingExchange_ = false;
    int planned_ = 0;
    int done_ = 0;
    int retries_ = 0;
    int triesLeft_ = 0;
    size_t exchangeStep_ = 0; // the step of the exchange in flight
    bool retryPending_ = false;
    BatchOutcome outcome_;
    QString lastExchange_;

    QTimer waitTimer_;
    // A wait is measured on the monotonic clock from its start; a timer that fires early (a
    // coarse system timer) is set again for the rest.
    QElapsedTimer waitClock_;
    int waitMs_ = 0;
    // One hold per open BatchBegin: an inner batch gives the buttons back at its own end.
    std::vector<std::unique_ptr<ExchangeEngine::ReleaseHold>> holds_;
    // The engine is busy from the list's start to its end.
    std::optional<ExchangeEngine::ListHold> listHold_;
};
