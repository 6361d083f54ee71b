/*
 * Reads one module in full and delivers its record as a configuration file, as printed JSON, or
 * both. The arguments are checked before a session exists, so a wrong command line ends without
 * touching the port. The read works on the session's table by slot, and the label, the file and
 * the JSON all look at that same entry. Output begins only after the read has succeeded.
 */
#include "cli/Commands.h"

#include "cli/BusSession.h"
#include "cli/CliOutput.h"
#include "cli/CommandParser.h"
#include "cli/ExitCode.h"
#include "cli/RecordJson.h"
#include "cli/SessionOptions.h"
#include "model/ConfigFile.h"

namespace {

// While the model name is still empty this gives "card 5 ", with the space left at the end.
QString Label(const ModuleAddress& address, const ModuleRecord& record) {
    return QStringLiteral("card %1 %2")
        .arg(address.Card)
        .arg(TextFieldToString(record.ModelName).trimmed());
}

} // namespace

int RunReadCommand(const QStringList& args) {
    CommandParser parser(
        QStringLiteral("read"),
        QStringLiteral("--port P --card N [-o FILE] [--json] [--log FILE] [--line-rate]"),
        QStringLiteral("Read everything of the module (module information, channels, "
                       "non-operate and calibration values) and write the configuration file "
                       "that Save writes. A failed read leaves FILE as it was."));
    parser.Add(Options::Port());
    parser.Add(Options::Card());
    parser.Add({{QStringLiteral("o"), QStringLiteral("output")},
                QStringLiteral("The configuration file to write."),
                QStringLiteral("FILE")});
    parser.Add({QStringLiteral("json"),
                QStringLiteral("Print the record as \"config show --json\" does.")});
    parser.AddSessionOptions();
    if (const std::optional<int> status = parser.Parse(args))
        return *status;
    if (!parser.Positional().isEmpty())
        return parser.Refuse(
            QStringLiteral("unexpected argument \"%1\"").arg(parser.Positional().first()));
    const bool json = parser.IsSet(QStringLiteral("json"));
    const QString output = parser.Value(QStringLiteral("output"));
    // One destination is enough and both are allowed. An empty FILE counts as none.
    if (!json && output.isEmpty())
        return parser.Refuse(QStringLiteral("-o FILE or --json is needed"));

    BusSession session;
    ModuleAddress address;
    if (const std::optional<int> status = TakeSessionOptions(parser, session, &address))
        return *status;
    const int slot = address.Slot;
    // A reference, since the read comes later: a copy would keep the contents from before it, for
    // the label as well as for the output.
    const ModuleRecord& record = session.Table().Modules[size_t(slot)];
    session.SetProgressLabel([&] { return Label(address, record); });
    const BusResult result = session.Run([&] { session.Bus().Commands().ReadAll(slot); });
    // Returning here, ahead of WriteConfigFile, is what leaves FILE untouched after a failed read.
    if (result.Failed())
        return parser.Fail(session.Describe(result), ExitForEnd(result.End));

    if (!output.isEmpty()) {
        // The file comes before the JSON, so when it cannot be written nothing is printed.
        const ConfigWriteResult written = WriteConfigFile(output, record);
        if (!written.Written)
            return parser.Fail(written.Reason, Exit::FileFailed);
    }
    if (json)
        PrintOut(RecordJson(record));
    return Exit::Done;
}
