#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "serial/PortList.h"

// The port that --port names.
struct ChosenPort {
    int16_t Number = 0; // the number the records store and the link opens
    QString Device;
};

// `value` is the number of an entry of the port list (as "tarvex-cli ports" shows it), a
// device path, or a network address (tcp://HOST:PORT, rfc2217://HOST:PORT; a malformed one is
// refused with `error` set). A path need not be in the list: it joins it, so that a pseudo-terminal
// or an adapter the system does not report can be used, and a device that is not there fails to
// open like any other port. Nothing, with `error` set, for a number the list does not hold.
std::optional<ChosenPort> ChoosePort(PortRegistry& ports, const QString& value, QString& error);

// The network ports that the window remembers (File > Add network port...) join the list, after
// those of TARVEX_PORTS, so that the numbers of "tarvex-cli ports" are those --port takes.
void AddSavedNetworkPorts(PortRegistry& ports);
