#pragma once

#include <QStringList>

// `tarvex-cli apply FILE (--all | --cards 1,2,5) [--port P] [--json] [--log FILE]`: the
// arguments after "apply". Returns the exit status.
int RunApplyCommand(const QStringList& args);
