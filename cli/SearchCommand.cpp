/*
 * Looks for modules on the serial ports and prints those found as tab-separated lines or as JSON.
 * Without --port and with more than one session opened, SearchEveryPort runs the ports side by
 * side on one event loop; otherwise a single session does the search. Both ways end in
 * FoundModules, which copies the results out of a session's module table, and both use a
 * SearchTally to choose the exit status when nothing was found. A tally counts only exchanges that
 * end after it is built, so it is made before its search starts.
 */
#include "cli/Commands.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QEventLoop>
#include <QJsonArray>

#include "cli/BusSession.h"
#include "cli/CliOutput.h"
#include "cli/CommandParser.h"
#include "cli/ExitCode.h"
#include "cli/JsonText.h"
#include "cli/PortSessions.h"
#include "cli/SearchTally.h"
#include "cli/SessionOptions.h"
#include "model/MessageTexts.h"

namespace {

// One row of the output, copied from a module record and independent of the session's table.
// ComPort is the number in the record, Port the name that the window gives for it.
struct FoundModule {
    QString Port;
    int ComPort;
    int CardNumber;
    QString ModelName;
    int TypeCode;
    int SerialNumber;
    int Version;
};

QList<FoundModule> FoundModules(const ModuleTable& table, const ConsoleWindow& window) {
    QList<FoundModule> found;
    // Bounded by the slots as well as by the count, so a count above kModuleSlots cannot read past
    // the table.
    for (int i = 0; i < table.ModuleCount && i < kModuleSlots; ++i) {
        const ModuleRecord& r = table.Modules[size_t(i)];
        found.append({window.PortName(r.ComPort), r.ComPort, r.CardNumber,
                      TextFieldToString(r.ModelName).trimmed(), r.TypeCode, int(r.SerialNumber),
                      r.Version});
    }
    return found;
}

// Fields in fixed order, for example port, 2, model, 1234, 1 with a tab between them. ComPort and
// TypeCode appear only in the JSON. No modules give an empty text.
QString AsLines(const QList<FoundModule>& found) {
    QString text;
    for (const FoundModule& m : found)
        text += QStringList{m.Port, QString::number(m.CardNumber), m.ModelName,
                            QString::number(m.SerialNumber), QString::number(m.Version)}
                    .join(QLatin1Char('\t')) +
                QLatin1Char('\n');
    return text;
}

// No modules give an empty Modules list, not a missing key.
QString AsJson(const QList<FoundModule>& found) {
    QJsonArray modules;
    for (const FoundModule& m : found)
        modules.append(QJsonObject{{QStringLiteral("Port"), m.Port},
                                   {QStringLiteral("ComPort"), m.ComPort},
                                   {QStringLiteral("CardNumber"), m.CardNumber},
                                   {QStringLiteral("ModelName"), m.ModelName},
                                   {QStringLiteral("TypeCode"), m.TypeCode},
                                   {QStringLiteral("SerialNumber"), qint64(m.SerialNumber)},
                                   {QStringLiteral("Version"), m.Version}});
    return JsonDocumentText({{QStringLiteral("Modules"), modules}});
}

// Every port at once, one session a port; the modules are listed port by port in the order of
// the port list, and one message says what the ports found together.
int SearchEveryPort(const CommandParser& parser, PortSessionList sessions) {
    // The tally is declared last and so destroyed first, while the session whose bus it listens to
    // still exists.
    struct PortSearch {
        std::unique_ptr<BusSession> Session;
        std::unique_ptr<SearchTally> Tally;
    };
    std::vector<PortSearch> ports;
    for (auto& session : sessions) {
        // Built from the session before the pointer is moved on; the move leaves the session
        // itself at its address, so the tally's connection holds.
        auto tally = std::make_unique<SearchTally>(session->Bus());
        ports.push_back({std::move(session), std::move(tally)});
    }
    // Counts the sessions still searching; the last to finish ends the loop. It is set before the
    // first start, because a search may end at once.
    int running = int(ports.size());
    QEventLoop loop;
    for (PortSearch& port : ports) {
        // Refers to the session on the heap, so the start callback can still use it after this
        // pass of the loop.
        BusSession& session = *port.Session;
        session.Start([&session] { session.Bus().Commands().Search(); },
                      [&](const BusResult&) {
                          if (--running == 0)
                              loop.quit();
                      });
    }
    // Skipped when all searches have already ended, since their quit would have come before exec
    // and the loop would then wait for good.
    if (running > 0)
        loop.exec();

    QList<FoundModule> found;
    // Starts at the lowest code, 4. The codes rise with how much was heard, so the maximum is the
    // most telling one: a port where nothing answered (5) and one with an answer not taken (6)
    // give 6.
    int status = Exit::PortNotOpened;
    for (const PortSearch& port : ports) {
        found += FoundModules(port.Session->Table(), port.Session->Window());
        status = std::max(status, port.Tally->Status(0));
    }
    const UiLanguage language = UiLanguage::English;
    PrintError(MessageTexts::TitleModuleSetup.In(language) + QStringLiteral(": ") +
               (found.isEmpty() ? MessageTexts::NoModuleFound.In(language)
                                : MessageTexts::FoundModules(language, int(found.size()))));
    PrintOut(parser.IsSet(QStringLiteral("json")) ? AsJson(found) : AsLines(found));
    // One module on any port is enough for success, whatever the other ports met.
    return found.isEmpty() ? status : Exit::Done;
}

} // namespace

int RunSearchCommand(const QStringList& args) {
    CommandParser parser(
        QStringLiteral("search"), QStringLiteral("[--port P] [--json] [--log FILE] [--line-rate]"),
        QStringLiteral("Search the serial ports (with those of TARVEX_PORTS; only P with "
                       "--port) for modules, card numbers 0 .. 16 on each, read every module "
                       "found in full, and print one line per module: port, card number, "
                       "model, serial number, version, separated by tabs. The messages the "
                       "window would show go to stderr. Exit status 0 when modules were "
                       "found; else 6 when answers were not taken, 5 when nothing answered, 4 "
                       "when no port opened."));
    parser.Add(Options::Port());
    parser.Add({QStringLiteral("json"),
                QStringLiteral("Print a JSON object whose list Modules holds the modules.")});
    parser.AddSessionOptions();
    if (const std::optional<int> status = parser.Parse(args))
        return *status;
    if (!parser.Positional().isEmpty())
        return parser.Refuse(
            QStringLiteral("unexpected argument \"%1\"").arg(parser.Positional().first()));

    if (!parser.IsSet(QStringLiteral("port"))) {
        // Lives only in this block, so a list of one session or none is destroyed before the
        // single session below is built.
        PortSessionList sessions;
        if (const std::optional<int> status =
                OpenPortSessions(parser, sessions, ConsoleWindow::Messages::PrintProblems))
            return *status;
        if (sessions.size() > 1)
            return SearchEveryPort(parser, std::move(sessions));
    }
    // One port, or none: the window's own search, with its messages as they come.
    BusSession session(ConsoleWindow::Messages::Print);
    // No address is passed: a search needs no card, and --port is taken only if it was given.
    if (const std::optional<int> status = TakeSessionOptions(parser, session, nullptr))
        return *status;
    SearchTally tally(session.Bus());
    session.SetProgressLabel([] { return QStringLiteral("search"); });
    // Returns when the search is over, so the table and the tally can be read directly afterwards.
    session.Run([&] { session.Bus().Commands().Search(); });

    const QList<FoundModule> found = FoundModules(session.Table(), session.Window());
    PrintOut(parser.IsSet(QStringLiteral("json")) ? AsJson(found) : AsLines(found));
    return tally.Status(int(found.size()));
}
