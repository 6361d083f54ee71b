#pragma once

#include <QStringList>

// `tarvex-cli ports [--json]`: the arguments after "ports". Returns the exit status.
int RunPortsCommand(const QStringList& args);
