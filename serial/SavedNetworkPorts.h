#pragma once

#include <QStringList>

class QSettings;

// The network ports that the window's File > Add network port... remembers, in the window's
// settings, where tarvex-cli finds them too. The program's own settings are those of the
// organisation and application "Tarvex".
namespace SavedNetworkPorts {
inline constexpr char kKey[] = "Ports/Network";
inline constexpr char kOrganisation[] = "Tarvex";
inline constexpr char kApplication[] = "Tarvex";

// The addresses, in the order they were added; anything else under the key is left out.
QStringList Read(const QSettings& settings);
void Write(QSettings& settings, const QStringList& addresses);
} // namespace SavedNetworkPorts
