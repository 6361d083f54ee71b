#pragma once

#include <QStringList>

// `tarvex-cli search [--json]`: the arguments after "search". Returns the exit status.
int RunSearchCommand(const QStringList& args);
