#pragma once

#include <QList>
#include <QString>

#include "cli/RecordDiff.h"

// What `apply` did to one module.
struct ModuleOutcome {
    QString Port;
    int Card = 0;
    QString Model;  // as the module reported it; empty when it did not
    int Status = 0; // the exit status this module alone would give
    QString Reason; // why it failed; empty when it did not
    QList<FieldDifference> Differences;
};

// "verified", "differs", "wrong model", "no answer", ...: the result column.
QString ResultWord(int status);
// port, card, model, result and the differences (or the reason), separated by tabs.
QString OutcomeLine(const ModuleOutcome& outcome);
// "3 modules: 2 verified, 1 failed".
QString SummaryLine(const QList<ModuleOutcome>& outcomes);
// {"Modules": [...], "Verified": n, "Failed": m}
QString OutcomesJson(const QList<ModuleOutcome>& outcomes);
// The status of the whole run: that of the first module that failed; 0 when none did.
int RunStatus(const QList<ModuleOutcome>& outcomes);
