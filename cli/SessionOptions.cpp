#include "cli/SessionOptions.h"

#include "cli/BusSession.h"
#include "cli/CommandParser.h"
#include "cli/ExitCode.h"

namespace {

std::optional<int> TakePort(const CommandParser& parser, BusSession& session) {
    QString error;
    if (!session.ChoosePort(parser.Value(QStringLiteral("port")), error))
        return parser.Refuse(error);
    return std::nullopt;
}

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
    if (address)
        address->Slot = session.Bus().SlotFor(address->Port.Number, address->Card);
    return std::nullopt;
}
