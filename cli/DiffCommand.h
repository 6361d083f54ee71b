#pragma once

#include <QStringList>

// `tarvex-cli diff A B` and `tarvex-cli diff FILE --port P --card N`, with [--json]
// [--all-fields] [--log FILE]: the arguments after "diff". Returns the exit status: 0 equal,
// 1 different, or that of the failure.
int RunDiffCommand(const QStringList& args);
