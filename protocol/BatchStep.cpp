/*
 * Builds the steps of a list and combines lists; nothing is sent or run here. Each factory fills
 * only the fields its kind uses and leaves When empty, and Guarded adds conditions afterwards.
 * PlannedExchanges tests those conditions on a record without calling Run.
 */
#include "protocol/BatchStep.h"

#include <QStringList>

namespace Steps {

BatchStep Exchange(QString name, std::function<bool()> start) {
    BatchStep step;
    step.StepKind = BatchStep::Kind::Exchange;
    step.Name = std::move(name);
    step.Run = std::move(start);
    return step;
}

BatchStep Check() {
    BatchStep step;
    step.StepKind = BatchStep::Kind::Check;
    return step;
}

BatchStep Action(std::function<void()> work) {
    BatchStep step;
    step.StepKind = BatchStep::Kind::Action;
    // Run must return a bool for all kinds; the wrapper adds a value for work that returns none.
    step.Run = [work = std::move(work)] {
        work();
        return true;
    };
    return step;
}

BatchStep Wait(int ms) {
    BatchStep step;
    step.StepKind = BatchStep::Kind::Wait;
    step.WaitMs = ms;
    return step;
}

BatchStep Begin() {
    BatchStep step;
    step.StepKind = BatchStep::Kind::BatchBegin;
    return step;
}

BatchStep End() {
    BatchStep step;
    step.StepKind = BatchStep::Kind::BatchEnd;
    return step;
}

StepList Guarded(StepList steps, const std::function<bool(const ModuleRecord&)>& when) {
    for (BatchStep& step : steps) {
        // An empty When cannot be wrapped like the others: calling an empty std::function throws.
        if (!step.When) {
            step.When = when;
            continue;
        }
        step.When = [inner = std::move(step.When), when](const ModuleRecord& record) {
            // The outer condition is tested first, and the step's own only when it holds. Both are
            // tested anew at each step, so a record changed midway can alter the outcome for later
            // steps.
            return when(record) && inner(record);
        };
    }
    return steps;
}

void Append(StepList& list, StepList more) {
    list.insert(list.end(), std::make_move_iterator(more.begin()),
                std::make_move_iterator(more.end()));
}

} // namespace Steps

QStringList PlannedExchanges(const StepList& steps, const ModuleRecord& record) {
    QStringList names;
    for (const BatchStep& step : steps) {
        // Checks are not followed, so exchanges after one are listed too, and a name used twice
        // appears twice.
        if (step.StepKind == BatchStep::Kind::Exchange && (!step.When || step.When(record)))
            names.append(step.Name);
    }
    return names;
}
