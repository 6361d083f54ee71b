#pragma once

#include <cstdint>
#include <optional>

#include <QString>

// A port behind a serial device server: tcp://HOST:PORT passes the bytes as they are,
// rfc2217://HOST:PORT speaks Telnet's COM-PORT-OPTION, which also sets the line.
struct NetworkAddress {
    enum class Scheme { Raw, Rfc2217 };
    Scheme Kind = Scheme::Raw;
    QString Host; // a name, an IPv4 address, or an IPv6 address without its brackets
    uint16_t Port = 0;

    // Whether `text` is meant as an address rather than a device path: it begins with a scheme
    // ("name://"), whether or not the scheme is one the program knows.
    static bool LooksLikeAddress(const QString& text);
    // The address that `text` names; nothing, with `error` set to one line, when the scheme is
    // unknown, the host is missing or the port is not a number 1..65535.
    static std::optional<NetworkAddress> Parse(const QString& text, QString& error);
    // How the address is written, tcp://host:port, with brackets around an IPv6 host.
    QString Text() const;
};
