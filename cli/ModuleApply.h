#pragma once

#include <functional>

#include <QObject>

#include "cli/ApplyReport.h"
#include "model/ModuleRecord.h"

class BusSession;

// How a module is set up from the file.
struct ApplyPlan {
    ModuleRecord File;
    bool DryRun = false; // read everything and compare; write nothing
    // The module the file was read from (a backup's): another one at its card number is
    // refused unwritten. -1: any module of the file's model.
    int SerialNumber = -1;
};

// One module on the line as one transaction, without waiting in an event loop of its own: its
// information (unless the search's probe brought it), the model check, then either the send of
// everything with its read-back and verification, or for a dry run the read and comparison.
// The outcome says what the module now holds: untouched, partly written (which blocks), or
// written and verified or differing. `done` is called once, at the end.
class ModuleApply : public QObject {
    Q_OBJECT
public:
    ModuleApply(BusSession& session, const ApplyPlan& plan, int slot, bool readInformation,
                std::function<void(const ModuleOutcome&)> done, QObject* parent = nullptr);

    void Start();
    // What the module is doing now, for the progress line: "writing 9/16".
    QString Activity() const;

private:
    void InformationRead();
    void Sent();
    void ReadBack();
    void Finish();
    void Fail(int status, const QString& reason);

    BusSession& session_;
    const ApplyPlan& plan_;
    int slot_;
    bool readInformation_;
    std::function<void(const ModuleOutcome&)> done_;
    ModuleOutcome outcome_;
    ModuleRecord expected_;
    QString activity_;
};
