#pragma once

#include <QStringList>

// The commands of tarvex-cli. Each takes the arguments after its name and returns the exit
// status (cli/ExitCode.h).

// `read --port P --card N [-o FILE] [--json] [--log FILE]`
int RunReadCommand(const QStringList& args);
// `send FILE --port P --card N [--verify] [--log FILE]`
int RunSendCommand(const QStringList& args);
// `diff A B` and `diff FILE --port P --card N`, with [--json] [--all-fields] [--log FILE]:
// 0 equal, 1 different, or the status of the failure.
int RunDiffCommand(const QStringList& args);
// `info --port P --card N [--json] [--log FILE]`
int RunInfoCommand(const QStringList& args);
// `apply FILE (--all | --cards 1,2,5) [--port P] [--json] [--log FILE]`
int RunApplyCommand(const QStringList& args);
// `search [--port P] [--json] [--log FILE]`
int RunSearchCommand(const QStringList& args);
// `backup DIR [--port P]`: every module found, read in full, into DIR with manifest.json
int RunBackupCommand(const QStringList& args);
// `restore DIR`: each file of a backup back to its module, checked by serial number
int RunRestoreCommand(const QStringList& args);
// `ports [--json]`
int RunPortsCommand(const QStringList& args);
// `config new FILE`, `config show FILE [--json]` and `config --help`
int RunConfigCommand(const QStringList& args);
