#pragma once

#include <optional>

#include "cli/PortChoice.h"

class BusSession;
class CommandParser;

// The module a command acts on: --port and --card, and the record slot that holds it.
struct ModuleAddress {
    ChosenPort Port;
    int Card = 0;
    int Slot = 0; // in the session's table, its port and card number set
};

// The options that every command on the bus takes, from the parsed arguments into the session,
// before anything is sent:
//   the address: with `address`, --port and --card (both needed), and `address` set; without,
//     --port when given (the port the command uses alone; BusSession::PortChosen);
//   --log FILE: a file that cannot be written is refused;
//   --line-rate: answers are taken as soon as they are complete;
//   --retries N: a failed exchange goes out again up to N times (2 unless given).
// Returns the status to exit with when one of them is refused (one line printed), else nothing.
std::optional<int> TakeSessionOptions(const CommandParser& parser, BusSession& session,
                                      ModuleAddress* address);
