/*
 * Runs one command per process: the first argument selects a function from a table, which gets the
 * remaining arguments and whose result becomes the exit status. A version request is answered
 * first. After it come, in this order, an error in reading the command line, a missing command,
 * help and the table, and a name found nowhere is refused.
 */
#include <QCoreApplication>
#include <QStringList>

#include "appinfo/VersionOption.h"
#include "cli/CliOutput.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "cli/HelpText.h"

namespace {

using Command = int (*)(const QStringList&);

struct NamedCommand {
    const char* Name;
    Command Run;
};

constexpr NamedCommand kCommands[] = {
    {"read", RunReadCommand},       {"send", RunSendCommand},     {"diff", RunDiffCommand},
    {"info", RunInfoCommand},       {"apply", RunApplyCommand},   {"search", RunSearchCommand},
    {"ports", RunPortsCommand},     {"config", RunConfigCommand}, {"backup", RunBackupCommand},
    {"restore", RunRestoreCommand},
};

} // namespace

int main(int argc, char* argv[]) {
    // Works on the raw arguments, so it needs no application object.
    if (AsksForVersion(argc, argv))
        return PrintVersion("tarvex-cli");
    QCoreApplication app(argc, argv);
    const CommandLine line = ReadCommandLine(argc, argv);
    if (!line.Error.isEmpty()) {
        PrintError(line.Error);
        return Exit::BadArguments;
    }
    QStringList args = line.Arguments;
    if (args.isEmpty()) {
        PrintError(QStringLiteral("tarvex-cli: no command given; see tarvex-cli --help"));
        return Exit::BadArguments;
    }
    // Taking the name off leaves the command only its own arguments.
    const QString command = args.takeFirst();
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        PrintOut(HelpText());
        return Exit::Done;
    }
    for (const NamedCommand& known : kCommands) {
        // The comparison is exact and case-sensitive: "Read" is an unknown command.
        if (command == QLatin1String(known.Name))
            return known.Run(args);
    }
    PrintError(
        QStringLiteral("tarvex-cli: unknown command \"%1\"; see tarvex-cli --help").arg(command));
    return Exit::BadArguments;
}
