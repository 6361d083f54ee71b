/*
 * Keeps a list of network port addresses under one settings key. Read parses each stored entry
 * again, so text that fails to parse and repeated addresses drop out there, while Write stores the
 * list as given.
 */
#include "serial/SavedNetworkPorts.h"

#include <QSettings>

#include "serial/NetworkAddress.h"

namespace SavedNetworkPorts {

QStringList Read(const QSettings& settings) {
    QStringList addresses;
    for (const QString& text : settings.value(QLatin1String(kKey)).toStringList()) {
        QString error;
        if (const std::optional<NetworkAddress> address = NetworkAddress::Parse(text, error))
            if (!addresses.contains(address->Text()))
                addresses.append(address->Text());
    }
    return addresses;
}

void Write(QSettings& settings, const QStringList& addresses) {
    // An empty list removes the key instead of storing an empty value.
    if (addresses.isEmpty())
        settings.remove(QLatin1String(kKey));
    else
        settings.setValue(QLatin1String(kKey), addresses);
    settings.sync();
}

} // namespace SavedNetworkPorts
