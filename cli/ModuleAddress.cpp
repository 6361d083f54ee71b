/*
 * Carries the parsed command-line options that concern the bus into a session. The functions that
 * can fail return an exit status for the caller to return at once, and nullopt means carry on.
 */
#include "cli/ModuleAddress.h"

#include "cli/BusSession.h"
#include "cli/CommandParser.h"
#include "cli/ExitCode.h"

std::optional<int> TakeAddress(const CommandParser& parser, BusSession& session,
                               ModuleAddress& address) {
    if (!parser.IsSet(QStringLiteral("port")))
        return parser.Refuse(QStringLiteral("--port is needed"));
    if (!parser.IsSet(QStringLiteral("card")))
        return parser.Refuse(QStringLiteral("--card is needed"));
    const QString cardText = parser.Value(QStringLiteral("card"));
    // The card number is checked before a port is chosen, so a bad number is refused without
    // touching the session.
    const std::optional<int> card = ParseCard(cardText);
    if (!card)
        return parser.Refuse(
            QStringLiteral("--card %1 is not a card number 0 .. 255").arg(cardText));
    QString error;
    const std::optional<ChosenPort> port =
        session.ChoosePort(parser.Value(QStringLiteral("port")), error);
    if (!port)
        return parser.Refuse(error);
    // Assigned only when both parts are good; after a refusal the caller's address is unchanged.
    address = {*port, *card};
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

// Sets the engine's mode either way: without the option the line rate is switched off, not left as
// it was.
void TakeLineRate(const CommandParser& parser, BusSession& session) {
    session.Bus().Engine().SetLineRate(parser.IsSet(QStringLiteral("line-rate")));
}

int SlotOf(BusSession& session, const ModuleAddress& address) {
    return session.Bus().SlotFor(address.Port.Number, address.Card);
}
