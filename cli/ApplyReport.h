#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

#include "cli/RecordDiff.h"

// Where a send stopped part-way: the block whose write failed, and why.
struct StopPoint {
    int Block = 0;
    QString Reason;
};

// What `apply` (or `restore`) did to one module, and what the module now holds.
struct ModuleOutcome {
    QString Port;
    int Card = 0;
    QString Model;         // as the module reported it; empty when it did not
    int SerialNumber = -1; // -1 when the module did not say
    int Version = -1;
    int Status = 0; // the exit status this module alone would give
    QString Reason; // why it failed; empty when it did not
    QList<FieldDifference> Differences;
    // The blocks the module took before the send stopped; all of them when it did not stop.
    QList<int> BlocksWritten;
    std::optional<StopPoint> StoppedAt;
    bool DryRun = false; // read and compared only
    QDateTime Finished;
};

// "verified", "differs", "partly written", "wrong model", "no answer", ...: the result column.
QString ResultWord(int status);
QString ResultWord(const ModuleOutcome& outcome);
// port, card, model, result and the differences (or the reason), separated by tabs.
QString OutcomeLine(const ModuleOutcome& outcome);
// "3 modules: 2 verified, 1 failed".
QString SummaryLine(const QList<ModuleOutcome>& outcomes);
// {"FormatVersion": 1, "Modules": [...], "Verified": n, "Failed": m}
QString OutcomesJson(const QList<ModuleOutcome>& outcomes);
// One line of --report: the module's outcome as one JSON object on one line, with the time.
QString OutcomeReportLine(const ModuleOutcome& outcome);
// The report's last line: the counts and the run's exit status.
QString SummaryReportLine(const QList<ModuleOutcome>& outcomes, const QDateTime& finished);
// The status of the whole run: that of the first module that failed; 0 when none did.
int RunStatus(const QList<ModuleOutcome>& outcomes);
// Whether port `a` comes before port `b`: by name, runs of digits by their value.
bool PortBefore(const QString& a, const QString& b);
// By port, then card number: the order of the JSON, the report's summary and the status.
void SortByPortAndCard(QList<ModuleOutcome>& outcomes);
// "1-5, 7": block numbers as ranges.
QString BlockRanges(const QList<int>& blocks);
