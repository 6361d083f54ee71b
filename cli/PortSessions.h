#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "cli/ConsoleWindow.h"

class BusSession;
class CommandParser;

using PortSessionList = std::vector<std::unique_ptr<BusSession>>;

// The sessions of a command that works every port at once, one a port, each with the options
// of TakeSessionOptions: the port of --port alone, or every port the machine lists (with
// TARVEX_PORTS). Each has its progress line dropped: the command shows one for all. Returns
// the status to exit with when an option is refused, else nothing (`sessions` filled; empty
// when the machine lists no port).
std::optional<int>
OpenPortSessions(const CommandParser& parser, PortSessionList& sessions,
                 ConsoleWindow::Messages messages = ConsoleWindow::Messages::Keep);
