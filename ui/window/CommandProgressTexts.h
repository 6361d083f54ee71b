/*
 * Builds the sentences that CommandProgress shows in the status bar. Module names the card first,
 * and its result goes into the running texts and into the closing notes, which add a count worded
 * by Groups. A failed command is told by StoppedAt instead, from a part name and a reason. The
 * functions keep no state.
 */
#pragma once

#include <QString>

#include "model/LanguageText.h"
#include "model/UiLanguage.h"

// The status bar's account of a long command: how far it is while it runs, how it ended after.
namespace CommandProgressTexts {

// "card 5 RX-830", or "card 5" while the model is not known.
inline QString Module(UiLanguage language, int card, const QString& model) {
    // CommandProgress passes an empty name when the type code matches no model; a separate text
    // avoids a trailing space.
    if (model.isEmpty())
        return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "card %1", "")}.In(language).arg(card);
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "card %1 %2", "")}.In(language).arg(card).arg(
        model);
}

// Also serves the read-back after a balance. Chained arg calls fill the lowest marker left, so the
// order must stay module, done, planned: "Reading card 5 RX-830: 3/6".
inline QString Reading(UiLanguage language, const QString& module, int done, int planned) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Reading %1: %2/%3", "")}
        .In(language)
        .arg(module)
        .arg(done)
        .arg(planned);
}

inline QString Sending(UiLanguage language, const QString& module, int done, int planned) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Sending %1: %2/%3", "")}
        .In(language)
        .arg(module)
        .arg(done)
        .arg(planned);
}

// Whole seconds, rounded down by the caller: 2750 ms shows as 2 s.
inline QString Balancing(UiLanguage language, int seconds) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Balancing: %1 s", "")}.In(language).arg(
        seconds);
}

// English has a singular; Chinese says both alike.
inline QString Groups(UiLanguage language, int groups) {
    // Only 1 takes the singular; 0 gives "0 groups".
    if (groups == 1)
        return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "1 group", "")}.In(language);
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "%1 groups", "")}.In(language).arg(groups);
}

inline QString Read(UiLanguage language, const QString& module, int groups) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Read %1: %2.", "")}.In(language).arg(
        module, Groups(language, groups));
}

inline QString Sent(UiLanguage language, const QString& module, int groups) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Sent %1: %2.", "")}.In(language).arg(
        module, Groups(language, groups));
}

inline QString Balanced(UiLanguage language, const QString& module, int groups) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Balanced %1 and read it back: %2.", "")}
        .In(language)
        .arg(module, Groups(language, groups));
}

// The part of the module that an exchange went to: "group 9-12", "the module information".
inline QString GroupPart(UiLanguage language, int firstChannel, int lastChannel) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "group %1-%2", "")}
        .In(language)
        .arg(firstChannel)
        .arg(lastChannel);
}
// The fallback for a failed exchange whose name shows neither a group nor a balance.
inline constexpr LanguageText InformationPart{
    QT_TRANSLATE_NOOP3("Tarvex", "the module information", "")};
inline constexpr LanguageText BalancePart{QT_TRANSLATE_NOOP3("Tarvex", "the balance", "")};

inline QString StoppedAt(UiLanguage language, const QString& part, int card,
                         const QString& reason) {
    // The card becomes a string so that one arg call fills all three markers at once, and a
    // percent sign in the reason stays untouched.
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Stopped at %1 of card %2: %3", "")}
        .In(language)
        .arg(part, QString::number(card), reason);
}

} // namespace CommandProgressTexts
