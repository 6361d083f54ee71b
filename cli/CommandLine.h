#pragma once

#include <QString>
#include <QStringList>

struct CommandLine {
    QStringList Arguments; // after the program's name
    QString Error;         // one line for stderr when an argument cannot be taken; else empty
};

// The arguments as file names are read: Qt's 8-bit decoding for file names on Unix, the
// system's wide command line on Windows. An argument that the decoding would change (bytes that
// are not valid in it) is refused rather than let it name another file.
CommandLine ReadCommandLine(int argc, char* argv[]);
