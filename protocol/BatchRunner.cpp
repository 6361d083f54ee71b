/*
 * Works through a step list as a state machine driven by the event loop. Advance runs steps until
 * one has to wait for an exchange or a timer; OnExchangeEnded or WaitElapsed then brings control
 * back to it. next_ points at the step to run next, and retries and failed checks work by moving
 * it. Finish and Stop both release the engine holds and emit Finished.
 */
#include "protocol/BatchRunner.h"

#include <algorithm>
#include <utility>

#include "model/ModuleTable.h"

BatchRunner::BatchRunner(ExchangeEngine& engine, QObject* parent)
    : QObject(parent), engine_(engine) {
    waitTimer_.setSingleShot(true);
    waitTimer_.setTimerType(Qt::PreciseTimer);
    connect(&waitTimer_, &QTimer::timeout, this, &BatchRunner::WaitElapsed);
    connect(&engine_, &ExchangeEngine::ExchangeEnded, this, &BatchRunner::OnExchangeEnded);
    connect(&engine_, &ExchangeEngine::AbortRequested, this, &BatchRunner::Stop);
}

BatchRunner::~BatchRunner() {
    Stop();
}

bool BatchRunner::Start(StepList steps, std::function<void()> onStop) {
    if (running_ || engine_.Aborted())
        return false;
    // Counted before the move below empties `steps`. It is a forecast from the present record,
    // since conditions are tested again as each step is reached.
    planned_ = int(PlannedExchanges(steps, engine_.Target()).size());
    steps_ = std::move(steps);
    onStop_ = std::move(onStop);
    next_ = 0;
    done_ = 0;
    outcome_ = BatchOutcome{};
    running_ = true;
    listHold_.emplace(engine_);
    // All state is set by now because Advance may run a list without waits to its end, emitting
    // Finished before Start returns.
    Advance();
    return true;
}

void BatchRunner::Stop() {
    if (!running_)
        return;
    waitTimer_.stop();
    retryPending_ = false;
    running_ = false;
    awaitingExchange_ = false;
    holds_.clear();
    steps_.clear();
    listHold_.reset();
    // Taken out of the member before the call, so it runs at most once per list.
    if (const auto onStop = std::exchange(onStop_, {}))
        onStop();
    outcome_.Completed = false;
    outcome_.Stopped = true;
    outcome_.Done = done_;
    outcome_.Planned = planned_;
    emit Finished(outcome_);
}

void BatchRunner::OnExchangeEnded() {
    // The engine reports every exchange; ends that this list is not waiting for are passed over.
    if (!running_ || !awaitingExchange_)
        return;
    awaitingExchange_ = false;
    const ExchangeEnd end = engine_.LastEnd();
    const bool retriable = end == ExchangeEnd::TimedOut || end == ExchangeEnd::Rejected;
    // With retries_ = 2 the first failure leaves 1 try and reports attempt 2, the second leaves 0
    // and reports attempt 3, and a third counts as the failure.
    if (retriable && triesLeft_ > 0 && !engine_.Table().Searching) {
        --triesLeft_;
        next_ = exchangeStep_;
        retryPending_ = true;
        emit Retrying(lastExchange_, retries_ - triesLeft_ + 1);
        ScheduleAdvance();
        return;
    }
    ++done_;
    // Only the first failure is kept; later ones do not overwrite it.
    if (end != ExchangeEnd::Accepted && outcome_.FailedExchange.isEmpty()) {
        outcome_.FailedExchange = lastExchange_;
        outcome_.FailedEnd = int(engine_.LastEnd());
    }
    // More exchanges may end than were planned if the record changes on the way, so the total
    // never falls below the count done.
    emit Progress(done_, std::max(planned_, done_));
    // Go on once the engine's own handling of the end has unwound.
    ScheduleAdvance();
}

void BatchRunner::ScheduleAdvance() {
    QMetaObject::invokeMethod(this, &BatchRunner::Advance, Qt::QueuedConnection);
}

void BatchRunner::Advance() {
    // A queued call can arrive after Stop, or while something else is being waited for; it must
    // not start a step then.
    if (!running_ || awaitingExchange_ || waitTimer_.isActive())
        return;
    while (running_ && next_ < steps_.size()) {
        const BatchStep& step = steps_[next_++];
        if (step.When && !step.When(engine_.Target()))
            continue;
        bool yielded = false;
        switch (step.StepKind) {
        case BatchStep::Kind::Exchange:
            // A retry keeps the tries it has left; refilling them here would repeat a failing
            // exchange without end.
            if (!std::exchange(retryPending_, false))
                triesLeft_ = retries_;
            exchangeStep_ = next_ - 1;
            lastExchange_ = step.Name;
            step.Run();
            // An exchange whose port did not open is still in flight while its report is open.
            if (engine_.ExchangeInFlight()) {
                awaitingExchange_ = true;
                yielded = true;
            } else {
                // An exchange that ended inside Run is counted here, because OnExchangeEnded
                // ignores ends until awaitingExchange_ is set.
                ++done_;
            }
            break;
        case BatchStep::Kind::Check:
            if (!engine_.LastSucceeded()) {
                outcome_.Completed = false;
                // Leaves next_ on the BatchEnd itself, so the loop still runs that step and the
                // batch's hold is released.
                SkipToBatchEnd();
            }
            break;
        case BatchStep::Kind::Action:
            step.Run();
            break;
        case BatchStep::Kind::Wait:
            waitMs_ = step.WaitMs;
            waitClock_.start();
            waitTimer_.start(waitMs_);
            yielded = true;
            break;
        case BatchStep::Kind::BatchBegin:
            holds_.push_back(std::make_unique<ExchangeEngine::ReleaseHold>(engine_));
            break;
        case BatchStep::Kind::BatchEnd:
            if (!holds_.empty())
                holds_.pop_back();
            break;
        }
        if (yielded)
            break;
    }
    if (running_ && !awaitingExchange_ && !waitTimer_.isActive() && next_ >= steps_.size())
        Finish();
}

void BatchRunner::WaitElapsed() {
    // If a wait of 100 ms fires after 96, the timer is set again for the remaining 4.
    const qint64 rest = waitMs_ - waitClock_.elapsed();
    if (rest > 0) {
        waitTimer_.start(int(rest));
        return;
    }
    Advance();
}

void BatchRunner::SkipToBatchEnd() {
    // To the end of the batch the check belongs to, over any batch nested in it.
    int nested = 0;
    // From a failed check followed by Begin, Exchange, End, Action, End, the inner pair raises and
    // lowers `nested`, and the scan stops at the last End. Without a matching End it runs to the
    // end of the list.
    for (; next_ < steps_.size(); ++next_) {
        const BatchStep::Kind kind = steps_[next_].StepKind;
        if (kind == BatchStep::Kind::BatchBegin) {
            ++nested;
        } else if (kind == BatchStep::Kind::BatchEnd) {
            if (nested == 0)
                return;
            --nested;
        }
    }
}

void BatchRunner::Finish() {
    holds_.clear();
    running_ = false;
    steps_.clear();
    onStop_ = {};
    listHold_.reset();
    outcome_.Done = done_;
    outcome_.Planned = std::max(planned_, done_);
    // Emitted last, with running_ already false, so a slot can start the next list.
    emit Finished(outcome_);
}
