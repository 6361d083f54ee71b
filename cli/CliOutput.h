#pragma once

#include <QString>

// Everything the command-line tool prints goes through here, as UTF-8.
void PrintOut(const QString& text);
// One line on stderr; a trailing newline is added.
void PrintError(const QString& line);
