#pragma once

#include <functional>
#include <vector>

#include <QString>

struct ModuleRecord;

// One step of a composite command. A step list is plain data: a test can read which exchanges a
// list makes for a record without running it (PlannedExchanges).
struct BatchStep {
    enum class Kind {
        Exchange, // start one exchange; the runner goes on when it has ended
        Check,    // the last exchange failed: skip to the next BatchEnd
        Action,   // window updates, grid rebuilds, bookkeeping
        Wait,     // yield to the event loop for WaitMs
        BatchBegin,
        BatchEnd, // gives the command buttons back; a Check lands here
    };

    Kind StepKind = Kind::Action;
    // For exchanges, what the step sends ("ReadChannelGroup 1"); read by tests.
    QString Name;
    // Tested on the current record when the step is reached; an empty one always holds.
    std::function<bool(const ModuleRecord&)> When;
    // Exchange: starts it and returns false when it ended at once (the port did not open).
    // Action: the work; the return value is not used.
    std::function<bool()> Run;
    int WaitMs = 0;
};

using StepList = std::vector<BatchStep>;

namespace Steps {

BatchStep Exchange(QString name, std::function<bool()> start);
BatchStep Check();
BatchStep Action(std::function<void()> work);
BatchStep Wait(int ms);
BatchStep Begin();
BatchStep End();

// Gives every step of `steps` the further condition `when`.
StepList Guarded(StepList steps, const std::function<bool(const ModuleRecord&)>& when);
// Appends `more` to `list`.
void Append(StepList& list, StepList more);

} // namespace Steps

// The names of the exchanges that `steps` makes for `record` when every exchange succeeds and
// the record does not change on the way.
QStringList PlannedExchanges(const StepList& steps, const ModuleRecord& record);
