/*
 * Fixed menu, dialog and status texts for adding and removing a network port, with two helpers
 * that put the port's address into a translated sentence.
 */
#pragma once

#include <QString>

#include "model/LanguageText.h"
#include "model/UiLanguage.h"

// File > Add network port... and File > Remove network port.
namespace NetworkPortTexts {

inline constexpr LanguageText MnuFile_AddNetworkPort{
    QT_TRANSLATE_NOOP3("Tarvex", "Add &network port...", "")};
// The mnemonic is M because R belongs to "&Recent files" in the same menu.
inline constexpr LanguageText MnuFile_RemoveNetworkPort{
    QT_TRANSLATE_NOOP3("Tarvex", "Re&move network port", "")};
inline constexpr LanguageText NoNetworkPort{QT_TRANSLATE_NOOP3("Tarvex", "(none)", "")};
inline constexpr LanguageText AddTitle{QT_TRANSLATE_NOOP3("Tarvex", "Add network port", "")};
inline constexpr LanguageText AddPrompt{QT_TRANSLATE_NOOP3(
    "Tarvex",
    "Address of the serial device server: tcp://HOST:PORT (raw bytes) or rfc2217://HOST:PORT", "")};

// The address goes in as given, without a check; a percent sign inside it is not expanded again.
inline QString Added(UiLanguage language, const QString& address) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Network port %1 added.", "")}
        .In(language)
        .arg(address);
}

inline QString Removed(UiLanguage language, const QString& address) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Network port %1 removed.", "")}
        .In(language)
        .arg(address);
}

} // namespace NetworkPortTexts
