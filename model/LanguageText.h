#pragma once

#include "model/UiLanguage.h"

#include <QString>

// The context under which every text of the program is found in a translation file.
inline constexpr const char* kTextContext = "Tarvex";

// What QT_TRANSLATE_NOOP3 leaves of a text: its English source and the disambiguation that
// keeps apart one English text standing for different Chinese ones (empty elsewhere).
struct SourceText {
    const char* Source = "";         // UTF-8
    const char* Disambiguation = ""; // UTF-8
};

// One user-visible text, written in the code as QT_TRANSLATE_NOOP3("Tarvex", "English", "...")
// with its Chinese form in translations/tarvex_zh_CN.ts. Chinese is used for UiLanguage::Chinese;
// otherwise the English text, or its translation for the language installed by the window.
struct LanguageText {
    SourceText Text;

    constexpr LanguageText() = default;
    // Not explicit, so that tables list their entries as {QT_TRANSLATE_NOOP3(...)}.
    constexpr LanguageText(SourceText text) : Text(text) {}

    QString In(UiLanguage language) const;
};
