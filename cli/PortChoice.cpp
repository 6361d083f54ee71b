/*
 * Turns the text of --port into a port number and a device, with the registry as both lookup table
 * and place of registration. Digits alone select an entry already listed; other text is added to
 * the registry, a network address in its parsed form. Saved addresses join the same list, so they
 * must be added before a number that stands for one is looked up.
 */
#include "cli/PortChoice.h"

#include <QRegularExpression>

#include <QSettings>

#include "serial/NetworkAddress.h"
#include "serial/SavedNetworkPorts.h"

std::optional<ChosenPort> ChoosePort(PortRegistry& ports, const QString& value, QString& error) {
    if (value.isEmpty()) {
        error = QStringLiteral("--port needs a port number, a device path or a network address");
        return std::nullopt;
    }
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (digits.match(value).hasMatch()) {
        for (const PortEntry& entry : ports.ListSerialPorts()) {
            // Compared as text, so "03" does not match port 3, and a long run of digits cannot
            // overflow.
            if (QString::number(entry.Number) == value)
                return ChosenPort{entry.Number, entry.Device};
        }
        error = QStringLiteral("the port list has no port %1 (see tarvex-cli ports)").arg(value);
        return std::nullopt;
    }
    QString device = value;
    if (NetworkAddress::LooksLikeAddress(value)) {
        const std::optional<NetworkAddress> address = NetworkAddress::Parse(value, error);
        if (!address)
            return std::nullopt;
        device = address->Text();
    }
    const int16_t number = ports.AddDevice(device);
    if (number <= 0) {
        error = QStringLiteral("no port number is left for %1").arg(device);
        return std::nullopt;
    }
    return ChosenPort{number, ports.DeviceFor(number)};
}

void AddSavedNetworkPorts(PortRegistry& ports) {
    const QSettings settings(QLatin1String(SavedNetworkPorts::kOrganisation),
                             QLatin1String(SavedNetworkPorts::kApplication));
    for (const QString& address : SavedNetworkPorts::Read(settings))
        ports.AddDevice(address);
}
