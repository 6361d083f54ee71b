#pragma once

#include "protocol/ExchangeEngine.h"

// One exit status per kind of outcome, the same for every command, in the way diff and cmp use
// theirs: a script tells "nothing there" from "could not talk" by the status alone.
namespace Exit {
constexpr int Done = 0;          // done; equal
constexpr int Differences = 1;   // diff, send --verify and apply found differences
constexpr int BadArguments = 2;  // nothing was sent, nothing written
constexpr int FileFailed = 3;    // a file could not be read or written, or is no configuration file
constexpr int PortNotOpened = 4; // also: no serial port at all, a port lost while in use
constexpr int NoAnswer = 5;
constexpr int Rejected = 6; // an answer failed the acceptance steps
constexpr int WrongModel = 7;
constexpr int PartlyWritten = 8; // a send stopped part-way: some blocks new, the rest as before
} // namespace Exit

// The status of an exchange that ended this way.
int ExitForEnd(ExchangeEnd end);
