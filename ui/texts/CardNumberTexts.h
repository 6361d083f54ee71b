#pragma once

#include "model/LanguageText.h"
#include "model/UiLanguage.h"

// Beside the card number list while it holds another number than the module answers to.
namespace CardNumberTexts {

inline QString ModuleCard(UiLanguage language, int moduleCard) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "(the module is card %1)", "")}
        .In(language)
        .arg(moduleCard);
}

// The note's tool tip, and what a screen reader says of the list.
inline QString ChosenNotYetTaken(UiLanguage language, int moduleCard, int chosen) {
    return LanguageText{
        QT_TRANSLATE_NOOP3("Tarvex", "The module is card %1; the card number change sets %2.", "")}
        .In(language)
        .arg(moduleCard)
        .arg(chosen);
}

} // namespace CardNumberTexts
