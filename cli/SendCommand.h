#pragma once

#include <QStringList>

// `tarvex-cli send FILE --port P --card N [--verify] [--log FILE]`: the arguments after "send".
// Returns the exit status.
int RunSendCommand(const QStringList& args);
