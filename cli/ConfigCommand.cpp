/*
 * Creates and lists configuration files without touching the bus. RunConfigCommand looks at the
 * first argument only, and hands the rest to ConfigNew or ConfigShow, each with its own
 * CommandParser. Both start from StartUpRecord: one writes it out, the other reads the file over
 * it. Results go to stdout, warnings and failures to stderr, and the return value is the exit
 * status.
 */
#include "cli/Commands.h"

#include "cli/CliOutput.h"
#include "cli/CommandParser.h"
#include "cli/ConfigInput.h"
#include "cli/ExitCode.h"
#include "cli/RecordJson.h"
#include "cli/RecordListing.h"
#include "model/ConfigFile.h"
#include "model/RecordImage.h"

namespace {

int ConfigNew(const QStringList& args) {
    // The name holds both words, so that the hint in a refusal, "see tarvex-cli config new
    // --help", is a command that works.
    CommandParser parser(QStringLiteral("config new"), QStringLiteral("FILE"),
                         QStringLiteral("Write the configuration file that Save writes right "
                                        "after start-up."));
    parser.AddPositional(QStringLiteral("FILE"), QStringLiteral("The file to write."));
    // Tests whether there is a status, not its value: printed help gives 0 and must still end the
    // command here.
    if (const std::optional<int> status = parser.Parse(args))
        return *status;
    if (parser.Positional().size() != 1)
        return parser.Refuse(QStringLiteral("one file is needed"));
    const ConfigWriteResult result = WriteConfigFile(parser.Positional().first(), StartUpRecord());
    if (!result.Written)
        return parser.Fail(result.Reason, Exit::FileFailed);
    return Exit::Done;
}

int ConfigShow(const QStringList& args) {
    CommandParser parser(QStringLiteral("config show"), QStringLiteral("FILE [--json]"),
                         QStringLiteral("List every field of the record in FILE, read over the "
                                        "start-up record as Open reads it."));
    parser.AddPositional(QStringLiteral("FILE"), QStringLiteral("The configuration file."));
    parser.Add({QStringLiteral("json"), QStringLiteral("The record as one JSON object.")});
    if (const std::optional<int> status = parser.Parse(args))
        return *status;
    if (parser.Positional().size() != 1)
        return parser.Refuse(QStringLiteral("one file is needed"));
    const QString path = parser.Positional().first();
    // The record must be filled before the read, because a short file leaves the fields past its
    // end untouched.
    ModuleRecord record = StartUpRecord();
    const ConfigReadResult result = ReadConfigFile(path, record);
    if (!result.Opened || result.ReadFailed)
        return parser.Fail(result.Reason, Exit::FileFailed);
    // Unlike LoadConfig, which refuses a file of the wrong size, listing goes on after a warning
    // and the status stays Done. The warning is on stderr, so JSON on stdout remains parseable. A
    // longer file gets no warning.
    if (result.BytesRead < kConfigFileBytes) {
        PrintError(
            QStringLiteral("tarvex-cli: warning: %1 holds only %2 bytes of %3; the "
                           "fields past them keep their start-up values")
                .arg(path, QString::number(result.BytesRead), QString::number(kConfigFileBytes)));
    }
    PrintOut(parser.IsSet(QStringLiteral("json")) ? RecordJson(record) : RecordListing(record));
    return Exit::Done;
}

} // namespace

int RunConfigCommand(const QStringList& args) {
    const QString usage = QStringLiteral("; see tarvex-cli --help");
    // Only a leading --help is answered here; in "config new --help" it reaches the parser of
    // ConfigNew.
    if (!args.isEmpty() &&
        (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h"))) {
        PrintOut(QStringLiteral(
            "Usage: tarvex-cli config new FILE\n"
            "       tarvex-cli config show FILE [--json]\n"
            "\n"
            "The commands on configuration files (tarvex-cli config SUBCOMMAND --help: its "
            "options):\n"
            "  new FILE          Write the configuration file that Save writes right after "
            "start-up.\n"
            "  show FILE         List every field of the record in FILE (--json: as one JSON "
            "object).\n"));
        return Exit::Done;
    }
    // Has to come before args.first() below, which needs a non-empty list.
    if (args.isEmpty()) {
        PrintError(QStringLiteral("tarvex-cli config: missing subcommand (new, show)") + usage);
        return Exit::BadArguments;
    }
    const QString sub = args.first();
    // mid(1) drops the subcommand's name, which would otherwise count as a positional and break
    // the check for exactly one file.
    if (sub == QLatin1String("new"))
        return ConfigNew(args.mid(1));
    if (sub == QLatin1String("show"))
        return ConfigShow(args.mid(1));
    PrintError(QStringLiteral("tarvex-cli config: unknown subcommand \"%1\"").arg(sub) + usage);
    return Exit::BadArguments;
}
