#pragma once

#include <QStringList>

// `tarvex-cli info --port P --card N [--json] [--log FILE]`: the arguments after "info".
// Returns the exit status.
int RunInfoCommand(const QStringList& args);
