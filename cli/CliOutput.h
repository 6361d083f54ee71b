#pragma once

#include <QString>

// Everything the command-line tool prints goes through here, as UTF-8.
void PrintOut(const QString& text);
// One line on stderr; a trailing newline is added. A progress line on show is wiped first.
void PrintError(const QString& line);

// How the progress line is rewritten in place on stderr (ProgressStyleFor decides).
enum class ProgressStyle {
    None,    // not shown
    Plain,   // a carriage return, and spaces over what the previous text left
    Escapes, // a carriage return and "erase to the end of the line" (ESC [ K)
};
// The progress line on stderr, rewritten in place.
void PrintProgress(const QString& text, ProgressStyle style);
// Wipes the progress line, if one is on show, as it was written.
void ClearProgressLine();
