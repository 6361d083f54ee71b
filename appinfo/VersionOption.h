#pragma once

// True when the program was started as `PROGRAM --version`. Read from argv before any
// QCoreApplication exists, so that it needs neither a display nor a serial port.
bool AsksForVersion(int argc, char* argv[]);

// Prints "PROGRAM VERSION" (the form help2man and packagers read) and returns the exit status.
int PrintVersion(const char* program);
