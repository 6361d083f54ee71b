#pragma once

#include <optional>

#include "cli/PortChoice.h"

class BusSession;
class CommandParser;

// The module a command acts on: --port and --card.
struct ModuleAddress {
    ChosenPort Port;
    int Card = 0;
};

// Takes --port and --card from the parsed arguments (both needed) into the session; sets
// `address`, or refuses with one line and returns the status to exit with.
std::optional<int> TakeAddress(const CommandParser& parser, BusSession& session,
                               ModuleAddress& address);

// --log, when given: a file that cannot be written is refused before anything is sent.
std::optional<int> TakeLog(const CommandParser& parser, BusSession& session);

// --line-rate, when given: answers are taken as soon as they are complete.
void TakeLineRate(const CommandParser& parser, BusSession& session);

// The record slot of the module at `address`, its port and card number set.
int SlotOf(BusSession& session, const ModuleAddress& address);
