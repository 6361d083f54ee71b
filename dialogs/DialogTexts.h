#pragma once

#include "model/LanguageText.h"

// The texts of the dialogs, Chinese and English.
namespace DialogTexts {

// About box
inline constexpr LanguageText AboutCaption{QT_TRANSLATE_NOOP3("Tarvex", "About Tarvex", "")};
inline constexpr LanguageText AboutTitle{
    QT_TRANSLATE_NOOP3("Tarvex", "Tarvex", "DialogTexts::AboutTitle")};
inline constexpr LanguageText AboutVersionPrefix{QT_TRANSLATE_NOOP3("Tarvex", "Ver. ", "")};
inline constexpr LanguageText AboutOk{QT_TRANSLATE_NOOP3("Tarvex", "OK", "")};
// Followed, on a line of its own, by the file that Save and every close of the window write.
inline constexpr LanguageText AboutConfigFile{
    QT_TRANSLATE_NOOP3("Tarvex", "Default configuration file:", "")};

// Help window
inline constexpr LanguageText HelpCaption{QT_TRANSLATE_NOOP3("Tarvex", "Tarvex Help", "")};
// What assistive tools call the help window's text, which shows no caption of its own.
inline constexpr LanguageText HelpContents{QT_TRANSLATE_NOOP3("Tarvex", "Help contents", "")};
// The help document of the window's language: a translation names its own.
inline constexpr LanguageText HelpDocument{
    QT_TRANSLATE_NOOP3("Tarvex", "qrc:/help/help_en.html", "the help document")};

// Frequency dialog
inline constexpr LanguageText FrequencyTitle{QT_TRANSLATE_NOOP3("Tarvex", "Frequency Setup", "")};
inline constexpr LanguageText FrequencyCaption{
    QT_TRANSLATE_NOOP3("Tarvex", "Frequency:", "DialogTexts::FrequencyCaption")};
inline constexpr LanguageText FrequencyOk{QT_TRANSLATE_NOOP3("Tarvex", "Ok", "")};
inline constexpr LanguageText FrequencyCancel{QT_TRANSLATE_NOOP3("Tarvex", "Cancel", "")};

} // namespace DialogTexts
