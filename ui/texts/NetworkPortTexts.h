#pragma once

#include <QString>

#include "model/LanguageText.h"

// File > Add network port... and File > Remove network port.
namespace NetworkPortTexts {

inline constexpr LanguageText MnuFile_AddNetworkPort{
    QT_TRANSLATE_NOOP3("Tarvex", "Add &network port...", "")};
inline constexpr LanguageText MnuFile_RemoveNetworkPort{
    QT_TRANSLATE_NOOP3("Tarvex", "Re&move network port", "")};
inline constexpr LanguageText NoNetworkPort{QT_TRANSLATE_NOOP3("Tarvex", "(none)", "")};
inline constexpr LanguageText AddTitle{QT_TRANSLATE_NOOP3("Tarvex", "Add network port", "")};
inline constexpr LanguageText AddPrompt{QT_TRANSLATE_NOOP3(
    "Tarvex",
    "Address of the serial device server: tcp://HOST:PORT (raw bytes) or rfc2217://HOST:PORT", "")};

inline QString Added(int language, const QString& address) {
    return language == 1 ? QString::fromUtf8("已添加网络端口%1。").arg(address)
                         : QStringLiteral("Network port %1 added.").arg(address);
}

inline QString Removed(int language, const QString& address) {
    return language == 1 ? QString::fromUtf8("已移除网络端口%1。").arg(address)
                         : QStringLiteral("Network port %1 removed.").arg(address);
}

} // namespace NetworkPortTexts
