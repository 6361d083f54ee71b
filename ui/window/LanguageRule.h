#pragma once

#include "model/UiLanguage.h"

#include <QLocale>

// The user-interface language follows the system's default locale identifier (LCID) once at
// start-up. Systems without identifiers map their locale onto the ones Windows uses.
namespace LanguageRule {

constexpr int kLcidTraditionalChinese = 1028;  // zh_TW
constexpr int kLcidUnitedStatesEnglish = 1033; // en_US
constexpr int kLcidSimplifiedChinese = 2052;   // zh_CN
constexpr int kLcidSingaporeChinese = 4100;    // zh_SG
// What Windows reports for a locale it has no identifier of its own for.
constexpr int kLcidCustomUnspecified = 0x1000;

// The identifier of a locale: every English locale and the C/POSIX locale give 1033, the
// Traditional Chinese ones 1028, any other the identifier Windows uses for it.
int LcidForLocale(const QLocale& locale);

// Chinese for the Simplified Chinese identifiers 2052 and 4100; English for every other, the
// Traditional Chinese 1028 included.
UiLanguage LanguageForLcid(int lcid);

// The system's default locale identifier (GetSystemDefaultLCID on Windows).
int SystemDefaultLcid();

} // namespace LanguageRule
