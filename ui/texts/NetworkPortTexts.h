#pragma once

#include <QString>

#include "model/LanguageText.h"

// File > Add network port... and File > Remove network port.
namespace NetworkPortTexts {

inline constexpr LanguageText MnuFile_AddNetworkPort{"添加网络端口(&N)...", "Add &network port..."};
inline constexpr LanguageText MnuFile_RemoveNetworkPort{"移除网络端口(&M)", "Re&move network port"};
inline constexpr LanguageText NoNetworkPort{"（无）", "(none)"};
inline constexpr LanguageText AddTitle{"添加网络端口", "Add network port"};
inline constexpr LanguageText AddPrompt{
    "串口服务器的地址：tcp://主机:端口（原始字节）或 rfc2217://主机:端口",
    "Address of the serial device server: tcp://HOST:PORT (raw bytes) or "
    "rfc2217://HOST:PORT"};

inline QString Added(int language, const QString& address) {
    return language == 1 ? QString::fromUtf8("已添加网络端口%1。").arg(address)
                         : QStringLiteral("Network port %1 added.").arg(address);
}

inline QString Removed(int language, const QString& address) {
    return language == 1 ? QString::fromUtf8("已移除网络端口%1。").arg(address)
                         : QStringLiteral("Network port %1 removed.").arg(address);
}

} // namespace NetworkPortTexts
