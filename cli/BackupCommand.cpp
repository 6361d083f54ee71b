/*
 * Reads the modules found on each port and saves them as one configuration file each, with a
 * manifest of those that were saved. Each PortBackup is a chain of callbacks: a probe, then one
 * full read per module found, each read starting the next. The chains of several ports share one
 * event loop and add to one list. That list is sorted once all the ports have ended, and the
 * manifest, the counts and the exit status are taken from it.
 */
#include "cli/Commands.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>

#include "cli/ApplyReport.h"
#include "cli/BackupNames.h"
#include "cli/BusSession.h"
#include "cli/CliOutput.h"
#include "cli/CommandParser.h"
#include "cli/ExitCode.h"
#include "cli/JsonText.h"
#include "cli/PortSessions.h"
#include "cli/SearchTally.h"
#include "model/ConfigFile.h"
#include "model/FileReplace.h"
#include "model/TypeCatalogue.h"

namespace {

// File is a bare name inside the backup folder. It is empty when the module was not saved, and
// Outcome.Reason then tells why.
struct SavedModule {
    ModuleOutcome Outcome; // Status 0: saved to File
    QString File;
};

// The modules of one port: found by the probes, then each read in full and saved.
class PortBackup {
public:
    // The session is held by reference and must outlive this object. The callbacks given to it
    // capture this, so the object must also stay at one address until finished is called.
    PortBackup(BusSession& session, const QString& folder,
               std::function<void(const SavedModule&)> saved, std::function<void()> finished)
        : session_(session), folder_(folder), saved_(std::move(saved)),
          finished_(std::move(finished)) {}

    void Start() {
        session_.Start([this] { session_.Bus().Commands().ProbeModules(); },
                       [this](const BusResult&) {
                           // The count bounds the slots used as an index into Modules, so it is
                           // held to 0 .. kModuleSlots. With 0, Next goes straight to finished_.
                           found_ = std::clamp(session_.Table().ModuleCount, 0, kModuleSlots);
                           Next();
                       });
    }

private:
    // Starts one read at a time; the next one waits for Read to be called. With two modules found
    // it reads slots 0 and 1, and the third call ends the port.
    void Next() {
        if (next_ >= found_) {
            finished_();
            return;
        }
        // Moved on before the read starts, because the end of that read calls Next again.
        const int slot = next_++;
        session_.Start([this, slot] { session_.Bus().Commands().ReadAll(slot); },
                       [this, slot](const BusResult& result) { Read(slot, result); });
    }

    void Read(int slot, const BusResult& result) {
        // A reference into the session's table, not a copy: all use of it comes before Next starts
        // another command.
        const ModuleRecord& record = session_.Table().Modules[size_t(slot)];
        SavedModule saved;
        ModuleOutcome& o = saved.Outcome;
        // Filled in before the result is looked at, so a failed read is still listed under its
        // port and card.
        o.Port = session_.PortName(record.ComPort);
        o.Card = record.CardNumber;
        o.Model = ModelNameForCode(record.TypeCode);
        o.SerialNumber = record.SerialNumber;
        o.Version = record.Version;
        o.Finished = QDateTime::currentDateTime();
        if (result.Failed()) {
            o.Status = ExitForEnd(result.End);
            o.Reason = session_.Describe(result);
        } else {
            // An empty model becomes "unknown" in the name: card 5 on /dev/ttyUSB0 with serial
            // number 2449 gives ttyUSB0-card5-unknown-2449.cfg.
            saved.File =
                BackupFileName(session_.PortChosen()->Device, o.Card, o.Model, o.SerialNumber);
            const ConfigWriteResult written =
                WriteConfigFile(QDir(folder_).filePath(saved.File), record);
            // A write that fails counts against this module alone; the port goes on with the next
            // one.
            if (!written.Written) {
                o.Status = Exit::FileFailed;
                o.Reason = written.Reason;
                saved.File.clear();
            }
        }
        // Handed over before Next, which may end the port and with it the loop: the last module
        // has to be in the list by then.
        saved_(saved);
        Next();
    }

    BusSession& session_;
    QString folder_;
    std::function<void(const SavedModule&)> saved_;
    std::function<void()> finished_;
    int found_ = 0;
    int next_ = 0;
};

// Same columns as an apply line, but success reads "saved" instead of "verified", and the last
// column is the file name or the reason.
QString SavedLine(const SavedModule& saved) {
    const ModuleOutcome& o = saved.Outcome;
    return QStringList{o.Port, QString::number(o.Card),
                       o.Model.isEmpty() ? QStringLiteral("-") : o.Model,
                       o.Status == Exit::Done ? QStringLiteral("saved") : ResultWord(o.Status),
                       o.Status == Exit::Done ? saved.File : o.Reason}
               .join(QLatin1Char('\t')) +
           QLatin1Char('\n');
}

QByteArray Manifest(const QList<SavedModule>& modules) {
    QJsonArray entries;
    for (const SavedModule& saved : modules) {
        const ModuleOutcome& o = saved.Outcome;
        // Failed modules have no file to name, so they are left out. If all failed, the list is
        // empty but the manifest is still written.
        if (o.Status != Exit::Done)
            continue;
        entries.append(QJsonObject{
            {QStringLiteral("Port"), o.Port},
            {QStringLiteral("CardNumber"), o.Card},
            {QStringLiteral("ModelName"), o.Model},
            {QStringLiteral("SerialNumber"), o.SerialNumber},
            {QStringLiteral("Version"), o.Version},
            {QStringLiteral("File"), saved.File},
            {QStringLiteral("Time"),
             o.Finished.toOffsetFromUtc(o.Finished.offsetFromUtc()).toString(Qt::ISODateWithMs)}});
    }
    return JsonDocumentText({{QStringLiteral("Modules"), entries}}).toUtf8();
}

} // namespace

int RunBackupCommand(const QStringList& args) {
    CommandParser parser(
        QStringLiteral("backup"),
        QStringLiteral("DIR [--port P] [--retries N] [--log FILE] [--line-rate]"),
        QStringLiteral(
            "Save every module that a search finds (on P alone with --port; every port at the "
            "same time otherwise), read in full, into the folder DIR: one configuration file a "
            "module, named by port, card, model and serial number "
            "(ttyUSB0-card5-RX-830-2449.cfg), and manifest.json, which lists them (Port, "
            "CardNumber, ModelName, SerialNumber, Version, File, Time). \"restore DIR\" sends "
            "them back. One line per module: port, card, model, saved or the failure, the file "
            "or the reason. The exit status is that of the first module that failed."));
    parser.AddPositional(QStringLiteral("DIR"), QStringLiteral("The folder (made if missing)."));
    parser.Add(Options::Port());
    parser.AddSessionOptions();
    if (const std::optional<int> status = parser.Parse(args))
        return *status;
    if (parser.Positional().size() != 1)
        return parser.Refuse(QStringLiteral("one folder is needed"));
    const QString folder = parser.Positional().first();

    PortSessionList sessions;
    if (const std::optional<int> status = OpenPortSessions(parser, sessions))
        return *status;
    if (sessions.empty())
        return parser.Fail(QStringLiteral("no serial port to search"), Exit::PortNotOpened);
    // Comes after the options and ports are checked, so a refused command leaves no new folder
    // behind. A folder that already exists is accepted.
    if (!QDir().mkpath(folder))
        return parser.Fail(QStringLiteral("cannot make the folder %1").arg(folder),
                           Exit::FileFailed);

    QList<SavedModule> modules;
    std::vector<std::unique_ptr<SearchTally>> tallies;
    // Held by pointer so that growing the vector does not move a PortBackup whose callbacks point
    // to it.
    std::vector<std::unique_ptr<PortBackup>> ports;
    int running = int(sessions.size());
    QEventLoop loop;
    for (auto& session : sessions) {
        tallies.push_back(std::make_unique<SearchTally>(session->Bus()));
        ports.push_back(std::make_unique<PortBackup>(
            *session, folder,
            [&](const SavedModule& saved) {
                modules.append(saved);
                PrintOut(SavedLine(saved));
            },
            [&] {
                if (--running == 0)
                    loop.quit();
            }));
    }
    // A separate loop, so that all the ports are built and counted in running before one can end.
    for (auto& port : ports)
        port->Start();
    // A port may end inside Start. If all did, quit() has already been called without effect, and
    // exec() would not return.
    if (running > 0)
        loop.exec();

    // Returns before the manifest is written, so one from an earlier backup stays as it was. The
    // highest tally status gives the reason; if none is above PortNotOpened, "no port opened"
    // stands.
    if (modules.isEmpty()) {
        int status = Exit::PortNotOpened;
        QString why = QStringLiteral("no port opened");
        for (const auto& tally : tallies) {
            if (tally->Status(0) > status || why.isEmpty()) {
                status = tally->Status(0);
                why = tally->NothingFound();
            }
        }
        return parser.Fail(why, status);
    }
    // Sorts the saved modules themselves rather than their outcomes, so that each file name stays
    // with its module.
    std::stable_sort(modules.begin(), modules.end(),
                     [](const SavedModule& a, const SavedModule& b) {
                         if (a.Outcome.Port != b.Outcome.Port)
                             return PortBefore(a.Outcome.Port, b.Outcome.Port);
                         return a.Outcome.Card < b.Outcome.Card;
                     });
    const QString manifest = QDir(folder).filePath(QStringLiteral("manifest.json"));
    // Written after the module files, so the names it lists are of files already saved. If this
    // fails, the command fails even when every module was saved, and those files remain.
    const FileReplaceResult written = ReplaceFileContents(manifest, Manifest(modules));
    if (!written.Written)
        return parser.Fail(written.Reason, Exit::FileFailed);
    QList<ModuleOutcome> outcomes;
    for (const SavedModule& saved : modules)
        outcomes.append(saved.Outcome);
    const qsizetype saved = std::count_if(outcomes.begin(), outcomes.end(),
                                          [](const ModuleOutcome& o) { return o.Status == 0; });
    PrintOut(QStringLiteral("%1 modules: %2 saved, %3 failed\n")
                 .arg(outcomes.size())
                 .arg(saved)
                 .arg(outcomes.size() - saved));
    // Relies on the sort above: the first failure by port and card gives the status.
    return RunStatus(outcomes);
}
