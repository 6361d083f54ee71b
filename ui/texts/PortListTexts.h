#pragma once

#include <QString>

#include "model/LanguageText.h"

// The notes of the port list as ports come and go.
namespace PortListTexts {

// Beside the name of the chosen port once the system no longer lists it.
inline constexpr LanguageText NotConnected{QT_TRANSLATE_NOOP3("Tarvex", " (not connected)", "")};

inline QString PortGone(int language, const QString& name) {
    return language == 1
               ? QString::fromUtf8("串口%1已断开；重新连接后会再次选中它。").arg(name)
               : QStringLiteral("%1 has gone; it is chosen again when it comes back.").arg(name);
}

inline QString PortsChanged(int language, int count) {
    return language == 1 ? QString::fromUtf8("串口列表已更新：%1个串口。").arg(count)
                         : QStringLiteral("The port list has changed: %1 ports.").arg(count);
}

} // namespace PortListTexts
