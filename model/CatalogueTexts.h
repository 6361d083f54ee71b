#pragma once

#include <array>

#include "model/LanguageText.h"

// The entries that the information panel offers for each module-wide option, in code order;
// each list ends with the entry for an unrecognised code.
namespace CatalogueTexts {

inline constexpr LanguageText UnknownEntry{QT_TRANSLATE_NOOP3("Tarvex", "Unknown", "")};
inline constexpr LanguageText NoEntry{QT_TRANSLATE_NOOP3("Tarvex", "No", "")};

inline constexpr std::array<LanguageText, 5> Excitation{{
    NoEntry,
    {QT_TRANSLATE_NOOP3("Tarvex", "4mA", "CatalogueTexts::Excitation")},
    {QT_TRANSLATE_NOOP3("Tarvex", "10V,5.0V,2.5V,1.25V", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "4mA,100uA,10V,5.0V,2.5V,1.25V,Open", "")},
    UnknownEntry,
}};

// Balance, AC coupling, hold, zero adjustment and integration share one list.
inline constexpr std::array<LanguageText, 3> NoYes{{
    NoEntry,
    {QT_TRANSLATE_NOOP3("Tarvex", "Yes", "")},
    UnknownEntry,
}};

inline constexpr std::array<LanguageText, 9> Gain{{
    NoEntry,
    {QT_TRANSLATE_NOOP3("Tarvex", "1,2,4,8", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "1,2,5,10", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "1,10,100,1000", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "1,2,5,10,100,200,500,1000,2000,5000,10000", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "500,1000,2500,5000", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "1,2,5,10,20,50,100", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "1,2,5,10,20,50,100,200,500,1000,2000,5000,10000", "")},
    UnknownEntry,
}};

inline constexpr std::array<LanguageText, 6> Filter{{
    NoEntry,
    {QT_TRANSLATE_NOOP3("Tarvex", "Continue", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Bypass,10Hz,1KHz", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "50k", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "30k", "")},
    UnknownEntry,
}};

inline constexpr std::array<LanguageText, 5> Adjust{{
    NoEntry,
    {QT_TRANSLATE_NOOP3("Tarvex", "10 bit", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "12 bit", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "8 bit", "")},
    UnknownEntry,
}};

} // namespace CatalogueTexts
