#pragma once

#include <QStringList>

// `tarvex-cli config new FILE` and `tarvex-cli config show FILE [--json]`: the arguments after
// "config". Returns the exit status.
int RunConfigCommand(const QStringList& args);
