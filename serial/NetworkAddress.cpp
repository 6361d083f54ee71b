/*
 * Turns the text of a network port into scheme, host and port number, and back. Parse peels the
 * text from the left: scheme first, then a host in brackets or up to the last colon, then the
 * port, and stops at the first part that does not fit, with the reason in error. The scheme
 * pattern is shared with LooksLikeAddress, so text that it turns down fails in Parse at the first
 * step.
 */
#include "serial/NetworkAddress.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& SchemePattern() {
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)://"));
    return pattern;
}

} // namespace

bool NetworkAddress::LooksLikeAddress(const QString& text) {
    return SchemePattern().match(text).hasMatch();
}

std::optional<NetworkAddress> NetworkAddress::Parse(const QString& text, QString& error) {
    const QRegularExpressionMatch scheme = SchemePattern().match(text);
    if (!scheme.hasMatch()) {
        error = QStringLiteral("\"%1\" is not an address (tcp://HOST:PORT or rfc2217://HOST:PORT)")
                    .arg(text);
        return std::nullopt;
    }
    NetworkAddress address;
    // Lower case makes the scheme match in any case; the message for an unknown one quotes it as
    // it was typed.
    const QString name = scheme.captured(1).toLower();
    if (name == u"tcp") {
        address.Kind = Scheme::Raw;
    } else if (name == u"rfc2217") {
        address.Kind = Scheme::Rfc2217;
    } else {
        error = QStringLiteral("unknown scheme \"%1\" in %2 (tcp:// or rfc2217://)")
                    .arg(scheme.captured(1), text);
        return std::nullopt;
    }
    const QString rest = text.mid(scheme.capturedLength());
    QString portText;
    if (rest.startsWith(u'[')) {
        const qsizetype close = rest.indexOf(u']');
        if (close < 0) {
            error = QStringLiteral("no closing ] in %1").arg(text);
            return std::nullopt;
        }
        address.Host = rest.mid(1, close - 1);
        const QString after = rest.mid(close + 1);
        if (!after.isEmpty() && !after.startsWith(u':')) {
            error = QStringLiteral("unexpected \"%1\" after the host in %2").arg(after, text);
            return std::nullopt;
        }
        portText = after.mid(1);
        // Tells "[::1]" from "[::1]:", since portText is empty for both; the second is caught by
        // the digit check below.
        if (after.isEmpty()) {
            error = QStringLiteral("no port in %1 (%2://HOST:PORT)").arg(text, name);
            return std::nullopt;
        }
    } else {
        const qsizetype colon = rest.lastIndexOf(u':');
        if (colon < 0) {
            error = QStringLiteral("no port in %1 (%2://HOST:PORT)").arg(text, name);
            return std::nullopt;
        }
        address.Host = rest.left(colon);
        portText = rest.mid(colon + 1);
        // Without brackets the split is a guess: "::1:4001" would give host "::1", but the whole
        // could also be an address with no port. So a colon left in the host is refused.
        if (address.Host.contains(u':')) {
            error = QStringLiteral("an IPv6 host goes in brackets: %1://[HOST]:PORT, not %2")
                        .arg(name, text);
            return std::nullopt;
        }
    }
    static const QRegularExpression hostChars(QStringLiteral("^[A-Za-z0-9._%:-]+$"));
    if (address.Host.isEmpty()) {
        error = QStringLiteral("no host in %1 (%2://HOST:PORT)").arg(text, name);
        return std::nullopt;
    }
    if (!hostChars.match(address.Host).hasMatch()) {
        error = QStringLiteral("\"%1\" is not a host name in %2").arg(address.Host, text);
        return std::nullopt;
    }
    // Nine digits at most keep toInt from overflowing: 999999999 still fits an int.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(portText).hasMatch()) {
        error = portText.isEmpty()
                    ? QStringLiteral("no port in %1 (%2://HOST:PORT)").arg(text, name)
                    : QStringLiteral("the port \"%1\" in %2 is not a number 1..65535")
                          .arg(portText, text);
        return std::nullopt;
    }
    const int port = portText.toInt();
    // Must come before the narrowing below, where 70000 would wrap to 4464.
    if (port < 1 || port > 65535) {
        error = QStringLiteral("the port %1 in %2 is outside 1..65535").arg(portText, text);
        return std::nullopt;
    }
    address.Port = uint16_t(port);
    return address;
}

QString NetworkAddress::Text() const {
    const QString scheme = Kind == Scheme::Raw ? QStringLiteral("tcp") : QStringLiteral("rfc2217");
    // Only an IPv6 host can hold a colon after Parse, so the colon decides on the brackets that
    // Parse took off.
    const QString host = Host.contains(u':') ? u'[' + Host + u']' : Host;
    return QStringLiteral("%1://%2:%3").arg(scheme, host).arg(Port);
}
