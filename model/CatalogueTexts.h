#pragma once

#include <array>

#include "model/LanguageText.h"

// The entries that the information panel offers for each module-wide option, in code order;
// each list ends with the entry for an unrecognised code.
namespace CatalogueTexts {

inline constexpr LanguageText UnknownEntry{"未知", "Unknown"};
inline constexpr LanguageText NoEntry{"无", "No"};

inline constexpr std::array<LanguageText, 5> Excitation{{
    NoEntry,
    {"4mA恒流源", "4mA"},
    {"10V,5.0V,2.5V,1.25V", "10V,5.0V,2.5V,1.25V"},
    {"4mA,100uA,10V,5.0V,2.5V,1.25V,断开", "4mA,100uA,10V,5.0V,2.5V,1.25V,断开"},
    UnknownEntry,
}};

// Balance, AC coupling, hold, zero adjustment and integration share one list.
inline constexpr std::array<LanguageText, 3> NoYes{{
    NoEntry,
    {"有", "Yes"},
    UnknownEntry,
}};

inline constexpr std::array<LanguageText, 9> Gain{{
    NoEntry,
    {"1,2,4,8", "1,2,4,8"},
    {"1,2,5,10", "1,2,5,10"},
    {"1,10,100,1000", "1,10,100,1000"},
    {"1,2,5,10,100,200,500,1000,2000,5000,10000", "1,2,5,10,100,200,500,1000,2000,5000,10000"},
    {"500,1000,2500,5000", "500,1000,2500,5000"},
    {"1,2,5,10,20,50,100", "1,2,5,10,20,50,100"},
    {"1,2,5,10,20,50,100,200,500,1000,2000,5000,10000",
     "1,2,5,10,20,50,100,200,500,1000,2000,5000,10000"},
    UnknownEntry,
}};

inline constexpr std::array<LanguageText, 6> Filter{{
    NoEntry,
    {"连续截止频率", "Continue"},
    {"直通,10Hz,1KHz", "Bypass,10Hz,1KHz"},
    {"50k连续", "50k"},
    {"30k连续", "30k"},
    UnknownEntry,
}};

inline constexpr std::array<LanguageText, 5> Adjust{{
    NoEntry,
    {"10位", "10 bit"},
    {"12位", "12 bit"},
    {"8位", "8 bit"},
    UnknownEntry,
}};

} // namespace CatalogueTexts
