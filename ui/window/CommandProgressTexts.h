#pragma once

#include <QString>

#include "model/LanguageText.h"

// The status bar's account of a long command: how far it is while it runs, how it ended after.
namespace CommandProgressTexts {

// "card 5 RX-830", or "card 5" while the model is not known.
inline QString Module(int language, int card, const QString& model) {
    if (language == 1)
        return model.isEmpty() ? QString::fromUtf8("%1号卡").arg(card)
                               : QString::fromUtf8("%1号卡 %2").arg(card).arg(model);
    return model.isEmpty() ? QStringLiteral("card %1").arg(card)
                           : QStringLiteral("card %1 %2").arg(card).arg(model);
}

inline QString Reading(int language, const QString& module, int done, int planned) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Reading %1: %2/%3", "")}
        .In(language)
        .arg(module)
        .arg(done)
        .arg(planned);
}

inline QString Sending(int language, const QString& module, int done, int planned) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Sending %1: %2/%3", "")}
        .In(language)
        .arg(module)
        .arg(done)
        .arg(planned);
}

inline QString Balancing(int language, int seconds) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Balancing: %1 s", "")}.In(language).arg(
        seconds);
}

inline QString Groups(int language, int groups) {
    if (language == 1)
        return QString::fromUtf8("%1组").arg(groups);
    return groups == 1 ? QStringLiteral("1 group") : QStringLiteral("%1 groups").arg(groups);
}

inline QString Read(int language, const QString& module, int groups) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Read %1: %2.", "")}.In(language).arg(
        module, Groups(language, groups));
}

inline QString Sent(int language, const QString& module, int groups) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Sent %1: %2.", "")}.In(language).arg(
        module, Groups(language, groups));
}

inline QString Balanced(int language, const QString& module, int groups) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Balanced %1 and read it back: %2.", "")}
        .In(language)
        .arg(module, Groups(language, groups));
}

// The part of the module that an exchange went to: "group 9-12", "the module information".
inline QString GroupPart(int language, int firstChannel, int lastChannel) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "group %1-%2", "")}
        .In(language)
        .arg(firstChannel)
        .arg(lastChannel);
}
inline constexpr LanguageText InformationPart{
    QT_TRANSLATE_NOOP3("Tarvex", "the module information", "")};
inline constexpr LanguageText BalancePart{QT_TRANSLATE_NOOP3("Tarvex", "the balance", "")};

inline QString StoppedAt(int language, const QString& part, int card, const QString& reason) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Stopped at %1 of card %2: %3", "")}
        .In(language)
        .arg(part, language == 1 ? QString::fromUtf8("%1号卡").arg(card) : QString::number(card),
             reason);
}

} // namespace CommandProgressTexts
