#include "cli/Commands.h"

#include "cli/BusSession.h"
#include "cli/CliOutput.h"
#include "cli/CommandParser.h"
#include "cli/ExitCode.h"
#include "cli/JsonText.h"
#include "cli/SearchTally.h"
#include "cli/SessionOptions.h"

namespace {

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
    for (int i = 0; i < table.ModuleCount && i < kModuleSlots; ++i) {
        const ModuleRecord& r = table.Modules[size_t(i)];
        found.append({window.PortName(r.ComPort), r.ComPort, r.CardNumber,
                      TextFieldToString(r.ModelName).trimmed(), r.TypeCode, int(r.SerialNumber),
                      r.Version});
    }
    return found;
}

QString AsLines(const QList<FoundModule>& found) {
    QString text;
    for (const FoundModule& m : found)
        text += QStringList{m.Port, QString::number(m.CardNumber), m.ModelName,
                            QString::number(m.SerialNumber), QString::number(m.Version)}
                    .join(QLatin1Char('\t')) +
                QLatin1Char('\n');
    return text;
}

QString AsJson(const QList<FoundModule>& found) {
    QStringList objects;
    for (const FoundModule& m : found)
        objects << JsonInlineObject(
            {{QStringLiteral("Port"), JsonString(m.Port)},
             {QStringLiteral("ComPort"), QString::number(m.ComPort)},
             {QStringLiteral("CardNumber"), QString::number(m.CardNumber)},
             {QStringLiteral("ModelName"), JsonString(m.ModelName)},
             {QStringLiteral("TypeCode"), QString::number(m.TypeCode)},
             {QStringLiteral("SerialNumber"), QString::number(m.SerialNumber)},
             {QStringLiteral("Version"), QString::number(m.Version)}});
    return JsonArrayLines(objects, 0) + QLatin1Char('\n');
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
    parser.Add({QStringLiteral("json"), QStringLiteral("Print a JSON array.")});
    parser.Add(Options::Log());
    parser.Add(Options::LineRate());
    parser.Add(Options::Retries());
    if (const std::optional<int> status = parser.Parse(args))
        return *status;
    if (!parser.Positional().isEmpty())
        return parser.Refuse(
            QStringLiteral("unexpected argument \"%1\"").arg(parser.Positional().first()));

    BusSession session(ConsoleWindow::Messages::Print);
    if (const std::optional<int> status = TakeSessionOptions(parser, session, nullptr))
        return *status;
    SearchTally tally(session.Bus());
    session.SetProgressLabel([] { return QStringLiteral("search"); });
    session.Run([&] { session.Bus().Commands().Search(); });

    const QList<FoundModule> found = FoundModules(session.Table(), session.Window());
    PrintOut(parser.IsSet(QStringLiteral("json")) ? AsJson(found) : AsLines(found));
    return tally.Status(int(found.size()));
}
