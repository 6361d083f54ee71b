#include <QCoreApplication>
#include <QStringList>

#include "appinfo/VersionOption.h"
#include "cli/CliOutput.h"
#include "cli/CommandLine.h"
#include "cli/ConfigCommand.h"
#include "cli/HelpText.h"
#include "cli/SearchCommand.h"

int main(int argc, char* argv[]) {
    if (AsksForVersion(argc, argv))
        return PrintVersion("tarvex-cli");
    QCoreApplication app(argc, argv);
    const CommandLine line = ReadCommandLine(argc, argv);
    if (!line.Error.isEmpty()) {
        PrintError(line.Error);
        return 1;
    }
    QStringList args = line.Arguments;
    if (args.isEmpty()) {
        PrintError(QStringLiteral("tarvex-cli: no command given; see tarvex-cli --help"));
        return 1;
    }
    const QString command = args.takeFirst();
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        PrintOut(HelpText());
        return 0;
    }
    if (command == QLatin1String("config"))
        return RunConfigCommand(args);
    if (command == QLatin1String("search"))
        return RunSearchCommand(args);
    PrintError(
        QStringLiteral("tarvex-cli: unknown command \"%1\"; see tarvex-cli --help").arg(command));
    return 1;
}
