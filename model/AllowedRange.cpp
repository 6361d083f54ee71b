/*
 * Builds the sentences that tell the user which values are accepted, each from a translated
 * pattern whose markers are filled in here. The function for whole-number ranges first makes the
 * text for what the limit depends on, then sets it into the same pattern that decimal ranges use.
 */
#include "model/AllowedRange.h"

#include "model/LanguageText.h"

namespace {

// %1 lowest, %2 highest, %3 what the limit depends on (empty or starting with its separator).
inline constexpr LanguageText Range{QT_TRANSLATE_NOOP3("Tarvex", "Allowed: %1 .. %2%3.", "")};
inline constexpr LanguageText ForVersion{QT_TRANSLATE_NOOP3("Tarvex", " for version %1", "")};
// The version is %1 although the model, %2, stands first in the text, so the version must be
// passed first.
inline constexpr LanguageText ForModelVersion{
    QT_TRANSLATE_NOOP3("Tarvex", " for the %2 of version %1", "")};
inline constexpr LanguageText From{QT_TRANSLATE_NOOP3("Tarvex", "Allowed: %1 or more.", "")};
inline constexpr LanguageText Below{
    QT_TRANSLATE_NOOP3("Tarvex", "Allowed: %1 or more, below %2.", "")};

} // namespace

QString AllowedRangeText(const AllowedRange& range, UiLanguage language) {
    QString basis;
    if (range.Version >= 0)
        basis = range.Model.isEmpty()
                    ? ForVersion.In(language).arg(range.Version)
                    : ForModelVersion.In(language).arg(range.Version).arg(range.Model);
    // With limits 0 and 1023 and version 14 this gives "Allowed: 0 .. 1023 for version 14."; at
    // version -1 the basis is empty and %3 vanishes.
    return Range.In(language).arg(range.Lowest).arg(range.Highest).arg(basis);
}

QString AllowedFromText(int64_t lowest, UiLanguage language) {
    return From.In(language).arg(lowest);
}

QString AllowedDecimalsText(const QString& lowest, const QString& highest, UiLanguage language) {
    return Range.In(language).arg(lowest, highest, QString());
}

QString AllowedBelowText(const QString& lowest, const QString& bound, UiLanguage language) {
    return Below.In(language).arg(lowest, bound);
}
