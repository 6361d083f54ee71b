/*
 * Prints the port list, as tab-separated lines or as one JSON document. Each run fills a registry
 * of its own, adds the saved network ports, and pairs every entry with a description before
 * anything is printed. Both output forms are made from that one list, so they agree on numbers and
 * order.
 */
#include "cli/Commands.h"

#include <QJsonArray>
#include <QSerialPortInfo>

#include "cli/CliOutput.h"
#include "cli/CommandParser.h"
#include "cli/ExitCode.h"
#include "cli/JsonText.h"
#include "cli/PortChoice.h"
#include "serial/NetworkAddress.h"
#include "serial/PortList.h"
#include "serial/SavedNetworkPorts.h"

namespace {

struct ListedPort {
    PortEntry Entry;
    QString Description;
};

QList<ListedPort> ListedPorts() {
    PortRegistry registry;
    // Used only to tell where a network port came from; the entries themselves come from the
    // registry.
    const QStringList variable =
        PortRegistry::SplitPortsVariable(qEnvironmentVariable("TARVEX_PORTS"));
    // Must come before ListSerialPorts below, or the saved ports would have no number in the list.
    AddSavedNetworkPorts(registry);
    QList<ListedPort> ports;
    const QList<QSerialPortInfo> system = QSerialPortInfo::availablePorts();
    for (const PortEntry& entry : registry.ListSerialPorts()) {
        // Stays for a device that is neither a network address nor known to the system.
        QString description = QStringLiteral("TARVEX_PORTS");
        if (NetworkAddress::LooksLikeAddress(entry.Device)) {
            QString error;
            const std::optional<NetworkAddress> address =
                NetworkAddress::Parse(entry.Device, error);
            // A malformed address is still listed under its number, with the parser's reason as
            // its description.
            description = !address ? QStringLiteral("not an address: %1").arg(error)
                          : address->Kind == NetworkAddress::Scheme::Raw
                              ? QStringLiteral("network, raw")
                              : QStringLiteral("network, RFC 2217");
            // The match is on the exact text. An address that is both in the variable and in the
            // settings is marked as TARVEX_PORTS.
            description += variable.contains(entry.Device) ? QStringLiteral(" (TARVEX_PORTS)")
                                                           : QStringLiteral(" (settings)");
        }
        for (const QSerialPortInfo& info : system) {
            // The system's description wins over the default, even when it is empty or when
            // TARVEX_PORTS names the same device.
            if (CutAtNul(info.systemLocation()) == entry.Device)
                description = info.description();
        }
        ports.append({entry, description});
    }
    return ports;
}

} // namespace

int RunPortsCommand(const QStringList& args) {
    CommandParser parser(
        QStringLiteral("ports"), QStringLiteral("[--json]"),
        QStringLiteral("List the serial ports, those of TARVEX_PORTS after the system's and the "
                       "network ports the window remembers after them: the number that --port "
                       "takes, the device path or address and the system's description, "
                       "separated by tabs."));
    parser.Add(Options::Json());
    if (const std::optional<int> status = parser.Parse(args))
        return *status;
    if (!parser.Positional().isEmpty())
        return parser.Refuse(
            QStringLiteral("unexpected argument \"%1\"").arg(parser.Positional().first()));
    const QList<ListedPort> ports = ListedPorts();
    if (parser.IsSet(QStringLiteral("json"))) {
        QJsonArray objects;
        for (const ListedPort& port : ports)
            objects.append(QJsonObject{{QStringLiteral("Number"), port.Entry.Number},
                                       {QStringLiteral("Device"), port.Entry.Device},
                                       {QStringLiteral("Name"), port.Entry.Name},
                                       {QStringLiteral("Description"), port.Description}});
        PrintOut(JsonDocumentText({{QStringLiteral("Ports"), objects}}));
        return Exit::Done;
    }
    // With no ports the text stays empty, and the status is still Done.
    QString text;
    for (const ListedPort& port : ports)
        text += QStringList{QString::number(port.Entry.Number), port.Entry.Device, port.Description}
                    .join(QLatin1Char('\t')) +
                QLatin1Char('\n');
    PrintOut(text);
    return Exit::Done;
}
