/*
 * Sets up one module from a file, or only compares the two, as a chain of asynchronous steps.
 * Start() leads to InformationRead(), which refuses a wrong module or unsendable value, then
 * either reads everything for a dry run or writes, and Sent() reads back. Each step starts the
 * next from its completion callback, so this object, the session and the plan must outlive the
 * running exchange. Every path ends in Finish(), directly or through Fail(). The session's table
 * slot is the working record that the exchanges read and fill, while expected_ keeps the wanted
 * values apart from it.
 */
#include "cli/ModuleApply.h"

#include "cli/BusSession.h"
#include "cli/ExitCode.h"
#include "cli/ModelCheck.h"
#include "cli/SendCheck.h"
#include "model/TypeCatalogue.h"

ModuleApply::ModuleApply(BusSession& session, const ApplyPlan& plan, int slot, bool readInformation,
                         std::function<void(const ModuleOutcome&)> done, QObject* parent)
    : QObject(parent), session_(session), plan_(plan), slot_(slot),
      readInformation_(readInformation), done_(std::move(done)) {
    outcome_.DryRun = plan.DryRun;
}

QString ModuleApply::Activity() const {
    return activity_;
}

void ModuleApply::Start() {
    const ModuleRecord& record = session_.Table().Modules[size_t(slot_)];
    // Port and card are noted first, so that an outcome whose information read fails still says
    // which module it is about.
    outcome_.Port = session_.PortName(record.ComPort);
    outcome_.Card = record.CardNumber;
    if (!readInformation_) {
        // This path runs on synchronously: a refusal in InformationRead() calls done before
        // Start() has returned.
        InformationRead();
        return;
    }
    activity_ = QStringLiteral("reading its information");
    const int slot = slot_;
    session_.Start([this, slot] { session_.Bus().Commands().ModuleInfoReceive(slot); },
                   [this](const BusResult& result) {
                       if (result.Failed())
                           Fail(ExitForEnd(result.End), session_.Describe(result));
                       else
                           InformationRead();
                   });
}

void ModuleApply::InformationRead() {
    ModuleRecord& record = session_.Table().Modules[size_t(slot_)];
    outcome_.Model = ModelNameForCode(record.TypeCode);
    outcome_.SerialNumber = record.SerialNumber;
    outcome_.Version = record.Version;
    const QString mismatch = ModelMismatch(record, plan_.File);
    if (!mismatch.isEmpty()) {
        Fail(Exit::WrongModel, mismatch + QStringLiteral("; nothing was sent"));
        return;
    }
    // A negative serial number in the plan switches this check off. With 1234 in the plan, a
    // module reporting 1235 is refused even though its model agrees.
    if (plan_.SerialNumber >= 0 && record.SerialNumber != plan_.SerialNumber) {
        Fail(Exit::WrongModel,
             QStringLiteral("the module has serial number %1, the file is of serial number %2; "
                            "nothing was sent")
                 .arg(record.SerialNumber)
                 .arg(plan_.SerialNumber));
        return;
    }
    // The module keeps its own card number and serial number, and its own model says which
    // blocks it has (the file's agrees, or the model check has refused it).
    expected_ = plan_.File;
    expected_.ComPort = record.ComPort;
    expected_.CardNumber = record.CardNumber;
    expected_.SerialNumber = record.SerialNumber;
    // For a code outside the catalogue the channel count of the file stands.
    if (const ModelEntry* model = ModelForCode(record.TypeCode))
        expected_.ChannelCount = int16_t(model->Channels);
    const int slot = slot_;
    if (plan_.DryRun) {
        activity_ = QStringLiteral("reading");
        session_.Start([this, slot] { session_.Bus().Commands().ReadAll(slot); },
                       [this](const BusResult& result) {
                           if (result.Failed())
                               Fail(ExitForEnd(result.End), session_.Describe(result));
                           else
                               ReadBack();
                       });
        return;
    }
    // Checked before the first block goes out, since a value found unsendable midway would leave
    // the module partly written.
    const QString unsendable = UnsendableValue(session_.Bus().Commands().Exchanges(), expected_);
    if (!unsendable.isEmpty()) {
        Fail(Exit::FileFailed, unsendable + QStringLiteral("; nothing was sent"));
        return;
    }
    // SendAll works from the slot, so the wanted values go there. expected_ already carries the
    // slot's port and card number, so the slot still names the same module.
    record = expected_;
    activity_ = QStringLiteral("writing");
    session_.Start([this, slot] { session_.Bus().Commands().SendAll(slot); },
                   [this](const BusResult& result) {
                       // Taken before the result is looked at, because a failed send may have
                       // written blocks too.
                       outcome_.BlocksWritten = session_.BlocksWritten();
                       if (!result.Failed()) {
                           Sent();
                           return;
                       }
                       const QString reason = session_.Describe(result);
                       // With no block written the module is as before, and the plain status of
                       // the failure fits. From the first written block on, the status is
                       // PartlyWritten, whatever ended the send.
                       if (outcome_.BlocksWritten.isEmpty()) {
                           Fail(ExitForEnd(result.End), reason);
                           return;
                       }
                       outcome_.StoppedAt = StopPoint{result.Block, reason};
                       Fail(Exit::PartlyWritten, reason);
                   });
}

// The read-back goes into the same slot that was sent from; the comparison needs expected_ because
// the slot no longer holds a reliable copy of what was sent.
void ModuleApply::Sent() {
    activity_ = QStringLiteral("verifying");
    const int slot = slot_;
    session_.Start([this, slot] { session_.Bus().Commands().ReadAll(slot); },
                   [this](const BusResult& result) {
                       if (result.Failed()) {
                           // Every block went out and was answered; what the module holds
                           // could not be read back.
                           Fail(ExitForEnd(result.End), QStringLiteral("written, not verified: ") +
                                                            session_.Describe(result));
                           return;
                       }
                       ReadBack();
                   });
}

// Ends both the dry run and the verified send: Done when nothing differs, Differences otherwise.
void ModuleApply::ReadBack() {
    const ModuleRecord& record = session_.Table().Modules[size_t(slot_)];
    outcome_.Differences = RecordDifferences(AsSent(expected_), record, DiffScope::Sent);
    outcome_.Status = outcome_.Differences.isEmpty() ? Exit::Done : Exit::Differences;
    Finish();
}

void ModuleApply::Fail(int status, const QString& reason) {
    outcome_.Status = status;
    outcome_.Reason = reason;
    Finish();
}

void ModuleApply::Finish() {
    activity_.clear();
    outcome_.Finished = QDateTime::currentDateTime();
    // Emptying done_ before the call keeps a second Finish() from reporting again, and the local
    // copy keeps the callable alive while it runs. No member is used after the call, as the
    // callback may arrange for this object's deletion.
    if (const auto done = std::exchange(done_, {}))
        done(outcome_);
}
