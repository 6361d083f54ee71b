#include "cli/ConfigCommand.h"

#include <memory>

#include "cli/CliOutput.h"
#include "cli/RecordJson.h"
#include "cli/RecordListing.h"
#include "model/ConfigFile.h"
#include "model/ModuleTable.h"
#include "model/RecordImage.h"

namespace {

int Fail(const QString& reason) {
    PrintError(QStringLiteral("tarvex-cli: ") + reason);
    return 1;
}

// The record the program holds right after start-up (COM port 1).
ModuleRecord StartUpRecord() {
    // The table is 33 records of 8.7 kB; keep it off the stack.
    auto table = std::make_unique<ModuleTable>();
    table->InitialiseModules();
    return table->Current();
}

int ConfigNew(const QStringList& args) {
    if (args.size() != 1)
        return Fail(QStringLiteral("usage: tarvex-cli config new FILE"));
    const ConfigWriteResult result = WriteConfigFile(args.first(), StartUpRecord());
    if (!result.Written)
        return Fail(result.Reason);
    return 0;
}

int ConfigShow(QStringList args) {
    const bool json = args.removeAll(QStringLiteral("--json")) > 0;
    if (args.size() != 1)
        return Fail(QStringLiteral("usage: tarvex-cli config show FILE [--json]"));
    const QString path = args.first();
    ModuleRecord record = StartUpRecord();
    const ConfigReadResult result = ReadConfigFile(path, record);
    if (!result.Opened || result.ReadFailed)
        return Fail(result.Reason);
    if (result.BytesRead < kConfigFileBytes) {
        PrintError(QStringLiteral("tarvex-cli: warning: %1 holds only %2 bytes of %3; the "
                                  "fields past them keep their start-up values")
                       .arg(path)
                       .arg(result.BytesRead)
                       .arg(kConfigFileBytes));
    }
    PrintOut(json ? RecordJson(record) : RecordListing(record));
    return 0;
}

} // namespace

int RunConfigCommand(const QStringList& args) {
    if (args.isEmpty())
        return Fail(
            QStringLiteral("config: missing subcommand (new, show); see tarvex-cli --help"));
    const QString sub = args.first();
    if (sub == QLatin1String("new"))
        return ConfigNew(args.mid(1));
    if (sub == QLatin1String("show"))
        return ConfigShow(args.mid(1));
    return Fail(
        QStringLiteral("config: unknown subcommand \"%1\"; see tarvex-cli --help").arg(sub));
}
