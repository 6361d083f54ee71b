#pragma once

#include <QString>

#include "model/LanguageText.h"
#include "model/UiLanguage.h"

// The notes of the port list as ports come and go.
namespace PortListTexts {

// Beside the name of the chosen port once the system no longer lists it.
inline constexpr LanguageText NotConnected{QT_TRANSLATE_NOOP3("Tarvex", " (not connected)", "")};

inline QString PortGone(UiLanguage language, const QString& name) {
    return LanguageText{
        QT_TRANSLATE_NOOP3("Tarvex", "%1 has gone; it is chosen again when it comes back.", "")}
        .In(language)
        .arg(name);
}

inline QString PortsChanged(UiLanguage language, int count) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "The port list has changed: %1 ports.", "")}
        .In(language)
        .arg(count);
}

} // namespace PortListTexts
