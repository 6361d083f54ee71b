#include "cli/PortChoice.h"

#include <QRegularExpression>

std::optional<ChosenPort> ChoosePort(PortRegistry& ports, const QString& value, QString& error) {
    if (value.isEmpty()) {
        error = QStringLiteral("--port needs a port number or a device path");
        return std::nullopt;
    }
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (digits.match(value).hasMatch()) {
        for (const PortEntry& entry : ports.ListSerialPorts()) {
            if (QString::number(entry.Number) == value)
                return ChosenPort{entry.Number, entry.Device};
        }
        error = QStringLiteral("the port list has no port %1 (see tarvex-cli ports)").arg(value);
        return std::nullopt;
    }
    const int16_t number = ports.AddDevice(value);
    if (number <= 0) {
        error = QStringLiteral("no port number is left for %1").arg(value);
        return std::nullopt;
    }
    return ChosenPort{number, ports.DeviceFor(number)};
}
