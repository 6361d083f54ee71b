#pragma once

#include <QString>

// Everything the command-line tool prints goes through here, as UTF-8.
void PrintOut(const QString& text);
// One line on stderr; a trailing newline is added. A progress line on show is wiped first.
void PrintError(const QString& line);
// The progress line on stderr, rewritten in place (a terminal only).
void PrintProgress(const QString& text);
// Wipes the progress line, if one is on show.
void ClearProgressLine();
