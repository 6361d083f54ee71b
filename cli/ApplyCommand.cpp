/*
 * Sends one configuration file to many modules, working the ports side by side on one event loop.
 * A PortRun is built for each port before the first one starts. The PortApply objects then hand
 * each module's outcome to one callback and the end of a port to another, which counts down until
 * the loop may stop. Outcomes arrive in the order the modules finish, so they are sorted by port
 * and card before the summary, JSON and exit status are made.
 */
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>

#include "cli/ApplyReport.h"
#include "cli/BusSession.h"
#include "cli/CliOutput.h"
#include "cli/CommandParser.h"
#include "cli/Commands.h"
#include "cli/ConfigInput.h"
#include "cli/ExitCode.h"
#include "cli/PortApply.h"
#include "cli/PortSessions.h"
#include "cli/ProgressLine.h"
#include "cli/ReportFile.h"
#include "cli/SearchTally.h"

namespace {

// One port of the run: its own core, and the modules on it.
struct PortRun {
    // Declared first so that it is destroyed last: Tally and Apply are built from this session and
    // go before it.
    std::unique_ptr<BusSession> Session;
    std::unique_ptr<SearchTally> Tally;
    std::unique_ptr<PortApply> Apply;
};

// "apply: 14/33 modules, ttyUSB1 card 7 writing 9/16" on stderr, one line for all ports.
class ApplyProgress {
public:
    // Keeps a reference, not a copy: the vector must outlive this object, and Apply must be set in
    // each element before Show adds them up.
    explicit ApplyProgress(const std::vector<PortRun>& ports)
        : ports_(ports), style_(ProgressLine::StandardErrorStyle()) {}

    // Adds the ports up afresh on each call. While any port still searches, the text counts
    // searching ports; after that, ports with 9 of 20 and 5 of 13 modules done give "apply: 14/33
    // modules".
    void Show() {
        if (style_ == ProgressStyle::None)
            return;
        int planned = 0;
        int done = 0;
        int searching = 0;
        QString activity;
        for (const PortRun& port : ports_) {
            planned += port.Apply->Planned();
            done += port.Apply->Done();
            searching += port.Apply->Searching() ? 1 : 0;
            const QString now = port.Apply->Activity();
            // The first port in list order with an activity supplies it, and later ones are passed
            // over. /dev/ttyUSB1 is shown as ttyUSB1. The session must have a port chosen, since
            // Device is read without a test.
            if (!now.isEmpty() && activity.isEmpty())
                activity = QFileInfo(port.Session->PortChosen()->Device).fileName() +
                           QLatin1Char(' ') + now;
        }
        // The modules a port has are known once its probes are done.
        QString text = searching > 0
                           ? QStringLiteral("apply: searching %1 of %2 ports")
                                 .arg(searching)
                                 .arg(ports_.size())
                           : QStringLiteral("apply: %1/%2 modules").arg(done).arg(planned);
        if (!activity.isEmpty())
            text += QStringLiteral(", ") + activity;
        PrintProgress(text, style_);
    }
    void Clear() {
        if (style_ != ProgressStyle::None)
            ClearProgressLine();
    }

private:
    const std::vector<PortRun>& ports_;
    ProgressStyle style_;
};

} // namespace

int RunApplyCommand(const QStringList& args) {
    CommandParser parser(
        QStringLiteral("apply"),
        QStringLiteral("FILE (--all | --cards LIST) [--port P] [--dry-run] [--json] "
                       "[--report FILE] [--retries N] [--log FILE] [--line-rate]"),
        QStringLiteral(
            "Set up many modules from one configuration file: search the ports (--all; only P "
            "with --port) or take the given cards on port P (--cards 1,2,5), and for each "
            "module send everything of the file's record (blocks 1 .. 16) keeping the "
            "module's own card number and serial number, read everything back and verify. "
            "Every port is worked at the same time. A module of another model than the "
            "file's is refused, not written. One line per module as it finishes: port, card, "
            "model, result (verified, differs, partly written, wrong model, no answer, "
            "rejected, port not opened, refused) and the differences or the reason, "
            "separated by tabs; then a summary. \"partly written\" names the blocks the module "
            "took and where the send stopped (exit status 8). The exit status is that of the "
            "first module that failed, by port and card."));
    parser.AddPositional(QStringLiteral("FILE"), QStringLiteral("The configuration file."));
    parser.Add({QStringLiteral("all"), QStringLiteral("Every module that a search finds.")});
    parser.Add({QStringLiteral("cards"), QStringLiteral("These card numbers on port P."),
                QStringLiteral("LIST")});
    parser.Add(Options::Port());
    parser.Add({QStringLiteral("dry-run"),
                QStringLiteral("Read each module and list its differences from the file; write "
                               "nothing (exit status 1 when any module differs).")});
    parser.Add({QStringLiteral("json"),
                QStringLiteral("Print one JSON object with a member per module at the end.")});
    parser.Add({QStringLiteral("report"),
                QStringLiteral("Append one JSON line per module to FILE as it finishes, and a "
                               "summary line at the end; a run that is killed leaves every line "
                               "written so far."),
                QStringLiteral("FILE")});
    parser.AddSessionOptions();
    if (const std::optional<int> status = parser.Parse(args))
        return *status;
    if (parser.Positional().size() != 1)
        return parser.Refuse(QStringLiteral("one configuration file is needed"));
    const bool all = parser.IsSet(QStringLiteral("all"));
    // True when both are given as well as when neither is.
    if (all == parser.IsSet(QStringLiteral("cards")))
        return parser.Refuse(QStringLiteral("either --all or --cards is needed"));
    std::optional<QList<int>> cards;
    if (!all) {
        cards = ParseCards(parser.Value(QStringLiteral("cards")));
        if (!cards)
            return parser.Refuse(QStringLiteral("--cards %1 is not a list of different card "
                                                "numbers 0 .. 255 such as 1,2,5")
                                     .arg(parser.Value(QStringLiteral("cards"))));
        // The list is set on each port of the run, so without one named port the same card numbers
        // would be addressed on all of them.
        if (!parser.IsSet(QStringLiteral("port")))
            return parser.Refuse(QStringLiteral("--cards needs --port"));
    }

    // The ports: the one given, or every port the machine lists (with TARVEX_PORTS).
    PortSessionList sessions;
    if (const std::optional<int> status = OpenPortSessions(parser, sessions))
        return *status;
    std::vector<PortRun> ports;
    for (auto& session : sessions)
        ports.push_back({std::move(session), nullptr, nullptr});
    QString error;
    ApplyPlan plan;
    // The file and the report are opened before any port is started, so a bad path ends the run
    // with nothing sent.
    const std::optional<ModuleRecord> file = LoadSendableConfig(parser.Positional().first(), error);
    if (!file)
        return parser.Fail(error, Exit::FileFailed);
    plan.File = *file;
    plan.DryRun = parser.IsSet(QStringLiteral("dry-run"));
    ReportFile report;
    if (parser.IsSet(QStringLiteral("report")) &&
        !report.Open(parser.Value(QStringLiteral("report")), error))
        return parser.Fail(error, Exit::FileFailed);
    if (ports.empty())
        return parser.Fail(QStringLiteral("no serial port to search"), Exit::PortNotOpened);

    const bool json = parser.IsSet(QStringLiteral("json"));
    QList<ModuleOutcome> outcomes;
    ApplyProgress progress(ports);
    // Set to the full number before the first Start, so that a port which ends at once cannot
    // bring it to zero while others have yet to start.
    int running = int(ports.size());
    QEventLoop loop;
    // Built for all the ports before the next loop starts the first one: Show goes through every
    // port and would meet a null Apply otherwise.
    for (PortRun& port : ports) {
        port.Tally = std::make_unique<SearchTally>(port.Session->Bus());
        port.Apply = std::make_unique<PortApply>(*port.Session, plan);
        // The loop is the context of the connection. Declared after progress, it is destroyed
        // first, which cuts the connection before the object the lambda refers to is gone.
        QObject::connect(&port.Session->Bus(), &Core::Progress, &loop,
                         [&progress] { progress.Show(); });
        if (cards)
            port.Apply->SetCards(*cards);
    }
    // The callbacks hold locals by reference, which works because the function stays in the loop
    // below until each port has called its second callback.
    for (PortRun& port : ports) {
        port.Apply->Start(
            all,
            [&](const ModuleOutcome& outcome) {
                outcomes.append(outcome);
                report.Write(OutcomeReportLine(outcome));
                // The progress line is taken off before a result is printed and drawn again after
                // it, or the two would run together on a terminal.
                progress.Clear();
                if (!json)
                    PrintOut(OutcomeLine(outcome));
                progress.Show();
            },
            [&] {
                if (--running == 0)
                    loop.quit();
            });
    }
    // If the ports all ended inside Start, quit() came before the loop ran and has no effect on a
    // later exec(), which would then wait forever.
    if (running > 0)
        loop.exec();
    progress.Clear();

    SortByPortAndCard(outcomes);
    if (outcomes.isEmpty() && all) {
        // Nothing answered anywhere: say why, as the search does.
        int status = Exit::PortNotOpened;
        QString why;
        for (const PortRun& port : ports) {
            const int portStatus = port.Tally->Status(0);
            // The highest exit status wins, and on a tie the earlier port's reason stays. The
            // empty test lets the first port in even when its status is no higher than the
            // starting value.
            if (why.isEmpty() || portStatus > status) {
                status = portStatus;
                why = port.Tally->NothingFound();
            }
        }
        report.Write(SummaryReportLine(outcomes, QDateTime::currentDateTime()));
        return parser.Fail(why, status);
    }
    report.Write(SummaryReportLine(outcomes, QDateTime::currentDateTime()));
    PrintOut(json ? OutcomesJson(outcomes) : SummaryLine(outcomes));
    return RunStatus(outcomes);
}
