#pragma once

#include <array>

#include "model/LanguageText.h"

// The texts under which the channel grid shows coded channel settings.
namespace SettingTextTable {

// The kind has no programmable setting (option code 0). The grid hides a column whose first row
// shows exactly this text.
inline constexpr LanguageText NoSetup{QT_TRANSLATE_NOOP3("Tarvex", "No Setup", "")};
// An option code or a value that no rule covers.
inline constexpr LanguageText Unrecognised{QT_TRANSLATE_NOOP3("Tarvex", "Unknown", "")};

inline constexpr std::array<LanguageText, 2> Excitation1{{
    {QT_TRANSLATE_NOOP3("Tarvex", "Open", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "4mA", "SettingTextTable::Excitation1")},
}};
inline constexpr std::array<LanguageText, 4> Excitation2{{
    {QT_TRANSLATE_NOOP3("Tarvex", "10.0V", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "5.0V", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "2.5V", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "1.25V", "")},
}};
inline constexpr std::array<LanguageText, 7> Excitation3{{
    {QT_TRANSLATE_NOOP3("Tarvex", "4mA", "SettingTextTable::Excitation3")},
    {QT_TRANSLATE_NOOP3("Tarvex", "100uA", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "10.0V", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "5.0V", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "2.5V", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "1.25V", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Open", "")},
}};

inline constexpr std::array<LanguageText, 2> Coupling{{
    {QT_TRANSLATE_NOOP3("Tarvex", "DC Coupling", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "AC Coupling", "")},
}};

inline constexpr std::array<LanguageText, 3> CutOffList{{
    {QT_TRANSLATE_NOOP3("Tarvex", "Bypass", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "10Hz", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "1KHz", "")},
}};

inline constexpr std::array<LanguageText, 3> Integral{{
    {QT_TRANSLATE_NOOP3("Tarvex", "No", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "One Integral", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Two Integral", "")},
}};

// The gain lists of GainType 1..7; a channel's Gain is an index into one of them.
inline constexpr std::array<const char*, 4> Gains1{"1", "2", "4", "8"};
inline constexpr std::array<const char*, 4> Gains2{"1", "2", "5", "10"};
inline constexpr std::array<const char*, 4> Gains3{"1", "10", "100", "1000"};
inline constexpr std::array<const char*, 11> Gains4{"1",   "2",    "5",    "10",   "100",  "200",
                                                    "500", "1000", "2000", "5000", "10000"};
inline constexpr std::array<const char*, 4> Gains5{"500", "1000", "2500", "5000"};
inline constexpr std::array<const char*, 7> Gains6{"1", "2", "5", "10", "20", "50", "100"};
inline constexpr std::array<const char*, 13> Gains7{
    "1", "2", "5", "10", "20", "50", "100", "200", "500", "1000", "2000", "5000", "10000"};

inline constexpr LanguageText BridgeFull{QT_TRANSLATE_NOOP3("Tarvex", "Full", "")};
inline constexpr LanguageText BridgeHalf{QT_TRANSLATE_NOOP3("Tarvex", "1/2", "")};
inline constexpr LanguageText BridgeQuarter{QT_TRANSLATE_NOOP3("Tarvex", "1/4", "")};

inline constexpr LanguageText Strain{QT_TRANSLATE_NOOP3("Tarvex", "Strain", "")};
inline constexpr LanguageText Pressure{QT_TRANSLATE_NOOP3("Tarvex", "Pressure", "")};

// The units of the reference values are the same in both languages.
inline constexpr const char* UnitStrain = "με";
inline constexpr const char* UnitPressure = "V";

} // namespace SettingTextTable
