/*
 * Turns the system's locale into a Windows locale identifier, and such an identifier into one of
 * the two interface languages. On Windows the identifier comes straight from the system; elsewhere
 * SystemDefaultLcid passes Qt's system locale to LcidForLocale, which settles English and
 * Traditional Chinese by rule and looks the others up in a table. LanguageForLcid needs only the
 * number, whichever way it was obtained. The header is included first because the Qt header it
 * brings in defines Q_OS_WIN, tested just below.
 */
#include "ui/window/LanguageRule.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace LanguageRule {

namespace {

// One row of the lookup. A language may have several rows with a territory and one with
// AnyTerritory, its fallback; without that one, an unlisted territory would give
// kLcidCustomUnspecified.
struct LcidEntry {
    QLocale::Language Language;
    QLocale::Territory Territory; // AnyTerritory: the language's primary locale
    int Lcid;
};

// The identifiers of the common locales. A language met with an unlisted territory takes the
// identifier of its AnyTerritory row, which is that of its main country.
constexpr LcidEntry kLcids[] = {
    {QLocale::Chinese, QLocale::China, kLcidSimplifiedChinese},
    {QLocale::Chinese, QLocale::Singapore, kLcidSingaporeChinese},
    {QLocale::Chinese, QLocale::AnyTerritory, kLcidSimplifiedChinese},
    {QLocale::German, QLocale::Germany, 1031},
    {QLocale::German, QLocale::Switzerland, 2055},
    {QLocale::German, QLocale::Austria, 3079},
    {QLocale::German, QLocale::Luxembourg, 4103},
    {QLocale::German, QLocale::AnyTerritory, 1031},
    {QLocale::French, QLocale::France, 1036},
    {QLocale::French, QLocale::Belgium, 2060},
    {QLocale::French, QLocale::Canada, 3084},
    {QLocale::French, QLocale::Switzerland, 4108},
    {QLocale::French, QLocale::AnyTerritory, 1036},
    {QLocale::Spanish, QLocale::Spain, 3082},
    {QLocale::Spanish, QLocale::Mexico, 2058},
    {QLocale::Spanish, QLocale::Argentina, 11274},
    {QLocale::Spanish, QLocale::AnyTerritory, 3082},
    {QLocale::Portuguese, QLocale::Brazil, 1046},
    {QLocale::Portuguese, QLocale::Portugal, 2070},
    {QLocale::Portuguese, QLocale::AnyTerritory, 2070},
    {QLocale::Italian, QLocale::Italy, 1040},
    {QLocale::Italian, QLocale::Switzerland, 2064},
    {QLocale::Italian, QLocale::AnyTerritory, 1040},
    {QLocale::Dutch, QLocale::Netherlands, 1043},
    {QLocale::Dutch, QLocale::Belgium, 2067},
    {QLocale::Dutch, QLocale::AnyTerritory, 1043},
    {QLocale::Japanese, QLocale::AnyTerritory, 1041},
    {QLocale::Korean, QLocale::AnyTerritory, 1042},
    {QLocale::Russian, QLocale::AnyTerritory, 1049},
    {QLocale::Ukrainian, QLocale::AnyTerritory, 1058},
    {QLocale::Polish, QLocale::AnyTerritory, 1045},
    {QLocale::Czech, QLocale::AnyTerritory, 1029},
    {QLocale::Slovak, QLocale::AnyTerritory, 1051},
    {QLocale::Hungarian, QLocale::AnyTerritory, 1038},
    {QLocale::Romanian, QLocale::AnyTerritory, 1048},
    {QLocale::Bulgarian, QLocale::AnyTerritory, 1026},
    {QLocale::Croatian, QLocale::AnyTerritory, 1050},
    {QLocale::Slovenian, QLocale::AnyTerritory, 1060},
    {QLocale::Greek, QLocale::AnyTerritory, 1032},
    {QLocale::Turkish, QLocale::AnyTerritory, 1055},
    {QLocale::Swedish, QLocale::AnyTerritory, 1053},
    {QLocale::Danish, QLocale::AnyTerritory, 1030},
    {QLocale::NorwegianBokmal, QLocale::AnyTerritory, 1044},
    {QLocale::Finnish, QLocale::AnyTerritory, 1035},
    {QLocale::Estonian, QLocale::AnyTerritory, 1061},
    {QLocale::Latvian, QLocale::AnyTerritory, 1062},
    {QLocale::Lithuanian, QLocale::AnyTerritory, 1063},
    {QLocale::Hebrew, QLocale::AnyTerritory, 1037},
    {QLocale::Arabic, QLocale::SaudiArabia, 1025},
    {QLocale::Arabic, QLocale::Egypt, 3073},
    {QLocale::Arabic, QLocale::AnyTerritory, 1025},
    {QLocale::Persian, QLocale::AnyTerritory, 1065},
    {QLocale::Hindi, QLocale::AnyTerritory, 1081},
    {QLocale::Thai, QLocale::AnyTerritory, 1054},
    {QLocale::Vietnamese, QLocale::AnyTerritory, 1066},
    {QLocale::Indonesian, QLocale::AnyTerritory, 1057},
    {QLocale::Malay, QLocale::AnyTerritory, 1086},
};

// Goes by the territory alone, so the caller has to check the language first.
bool IsTraditionalChinese(const QLocale& locale) {
    switch (locale.territory()) {
    case QLocale::Taiwan:
    case QLocale::HongKong:
    case QLocale::Macao:
        return true;
    default:
        return false;
    }
}

} // namespace

int LcidForLocale(const QLocale& locale) {
    const QLocale::Language language = locale.language();
    if (language == QLocale::C || language == QLocale::English)
        return kLcidUnitedStatesEnglish;
    // Has to come before the table: Taiwan has no row there, so the Chinese AnyTerritory row would
    // turn it into 2052, and LanguageForLcid would then choose Chinese instead of English.
    if (language == QLocale::Chinese && IsTraditionalChinese(locale))
        return kLcidTraditionalChinese;
    // Stays 4096 for a language without a row, which LanguageForLcid turns into English.
    int fallback = kLcidCustomUnspecified;
    for (const LcidEntry& entry : kLcids) {
        if (entry.Language != language)
            continue;
        if (entry.Territory == locale.territory())
            return entry.Lcid;
        // Only remembered, not returned, so an exact territory further down still wins and the
        // order of the rows does not matter. German in Austria returns 3079; German in
        // Liechtenstein matches no territory and ends with 1031.
        if (entry.Territory == QLocale::AnyTerritory)
            fallback = entry.Lcid;
    }
    return fallback;
}

UiLanguage LanguageForLcid(int lcid) {
    // Whole identifiers are compared, not their language part, which Traditional Chinese shares:
    // 1028, 2052 and 4100 all have 4 in their low ten bits.
    if (lcid == kLcidSimplifiedChinese || lcid == kLcidSingaporeChinese)
        return UiLanguage::Chinese;
    // The texts are Chinese and English only: a user who reads neither, Traditional Chinese
    // included, is likelier to read English than Simplified Chinese.
    return UiLanguage::English;
}

int SystemDefaultLcid() {
#ifdef Q_OS_WIN
    // LCID is an unsigned type; the identifiers here are kept as int.
    return int(GetSystemDefaultLCID());
#else
    return LcidForLocale(QLocale::system());
#endif
}

} // namespace LanguageRule
