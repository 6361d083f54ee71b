#pragma once

#include <QStringList>

// `tarvex-cli read --port P --card N [-o FILE] [--json] [--log FILE]`: the arguments after
// "read". Returns the exit status.
int RunReadCommand(const QStringList& args);
