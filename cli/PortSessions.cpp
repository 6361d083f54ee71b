/*
 * Builds the sessions for a command that works several ports. The first session takes the options;
 * if they chose a port, it is the only one kept. Otherwise it just lists the ports, and each gets
 * its own session with the options applied again.
 */
#include "cli/PortSessions.h"

#include "cli/BusSession.h"
#include "cli/SessionOptions.h"

std::optional<int> OpenPortSessions(const CommandParser& parser, PortSessionList& sessions,
                                    ConsoleWindow::Messages messages) {
    auto first = std::make_unique<BusSession>(messages);
    if (const std::optional<int> status = TakeSessionOptions(parser, *first, nullptr))
        return status;
    if (first->PortChosen()) {
        first->DropProgressLine();
        sessions.push_back(std::move(first));
        return std::nullopt;
    }
    for (const PortEntry& entry : first->Bus().Ports().ListSerialPorts()) {
        auto session = std::make_unique<BusSession>(messages);
        QString error;
        // A port that cannot be chosen is left out silently; the rest go on.
        if (!session->ChoosePort(entry.Device, error))
            continue;
        if (const std::optional<int> status = TakeSessionOptions(parser, *session, nullptr))
            return status;
        session->DropProgressLine();
        sessions.push_back(std::move(session));
    }
    return std::nullopt;
}
