/*
 * Applies the options shared by the bus commands to a session before it is used. The helpers
 * return nothing when the command may go on, and otherwise the exit status to end with, their
 * message already given. TakeSessionOptions runs them in order and stops at the first that
 * objects.
 */
#include "cli/SessionOptions.h"

#include "cli/BusSession.h"
#include "cli/CommandParser.h"
#include "cli/ExitCode.h"

namespace {

// toInt accepts blanks around the number and a leading plus, so those are refused separately: "0"
// and "100" pass, while " 5", "+5", "101" and an empty text do not.
std::optional<int> ParseRetries(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 0 || n > 100 || text.trimmed() != text || text.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return n;
}

std::optional<int> TakePort(const CommandParser& parser, BusSession& session) {
    QString error;
    if (!session.ChoosePort(parser.Value(QStringLiteral("port")), error))
        return parser.Refuse(error);
    return std::nullopt;
}

// The address is written only after every check has passed; its Slot is left for the caller to
// fill.
std::optional<int> TakeAddress(const CommandParser& parser, BusSession& session,
                               ModuleAddress& address) {
    if (!parser.IsSet(QStringLiteral("port")))
        return parser.Refuse(QStringLiteral("--port is needed"));
    if (!parser.IsSet(QStringLiteral("card")))
        return parser.Refuse(QStringLiteral("--card is needed"));
    const QString cardText = parser.Value(QStringLiteral("card"));
    const std::optional<int> card = ParseCard(cardText);
    if (!card)
        return parser.Refuse(
            QStringLiteral("--card %1 is not a card number 0 .. 255").arg(cardText));
    if (const std::optional<int> status = TakePort(parser, session))
        return status;
    // Has a value here, because TakePort has just chosen the port.
    address.Port = *session.PortChosen();
    address.Card = *card;
    return std::nullopt;
}

std::optional<int> TakeLog(const CommandParser& parser, BusSession& session) {
    if (!parser.IsSet(QStringLiteral("log")))
        return std::nullopt;
    QString error;
    if (!session.OpenLog(parser.Value(QStringLiteral("log")), error))
        return parser.Fail(error, Exit::FileFailed);
    return std::nullopt;
}

} // namespace

std::optional<int> TakeSessionOptions(const CommandParser& parser, BusSession& session,
                                      ModuleAddress* address) {
    // With an address both --port and --card are required; without one, --port is optional and a
    // card is not looked at.
    if (address) {
        if (const std::optional<int> status = TakeAddress(parser, session, *address))
            return status;
    } else if (parser.IsSet(QStringLiteral("port"))) {
        if (const std::optional<int> status = TakePort(parser, session))
            return status;
    }
    if (const std::optional<int> status = TakeLog(parser, session))
        return status;
    session.Bus().Engine().SetLineRate(parser.IsSet(QStringLiteral("line-rate")));
    const std::optional<int> retries = ParseRetries(parser.Value(QStringLiteral("retries")));
    if (!retries)
        return parser.Refuse(QStringLiteral("--retries %1 is not a number 0 .. 100")
                                 .arg(parser.Value(QStringLiteral("retries"))));
    session.SetRetries(*retries);
    // Comes last, as the slot depends on the port number and card taken above, and a refused
    // option then never asks for one.
    if (address)
        address->Slot = session.Bus().SlotFor(address->Port.Number, address->Card);
    return std::nullopt;
}
