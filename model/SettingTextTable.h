#pragma once

#include <array>

#include "model/LanguageText.h"

// The texts under which the channel grid shows coded channel settings.
namespace SettingTextTable {

// The kind has no programmable setting (option code 0). The grid hides a column whose first row
// shows exactly this text.
inline constexpr LanguageText NoSetup{"无程序设置", "No Setup"};
// An option code or a value that no rule covers.
inline constexpr LanguageText Unrecognised{"未知", "Unknown"};

inline constexpr std::array<LanguageText, 2> Excitation1{{
    {"断开", "Open"},
    {"4mA恒流源", "4mA"},
}};
inline constexpr std::array<LanguageText, 4> Excitation2{{
    {"10.0V", "10.0V"},
    {"5.0V", "5.0V"},
    {"2.5V", "2.5V"},
    {"1.25V", "1.25V"},
}};
inline constexpr std::array<LanguageText, 7> Excitation3{{
    {"4mA", "4mA"},
    {"100uA", "100uA"},
    {"10.0V", "10.0V"},
    {"5.0V", "5.0V"},
    {"2.5V", "2.5V"},
    {"1.25V", "1.25V"},
    {"断开", "Open"},
}};

inline constexpr std::array<LanguageText, 2> Coupling{{
    {"DC耦合", "DC Coupling"},
    {"AC耦合", "AC Coupling"},
}};

inline constexpr std::array<LanguageText, 3> CutOffList{{
    {"直通", "Bypass"},
    {"10Hz", "10Hz"},
    {"1KHz", "1KHz"},
}};

inline constexpr std::array<LanguageText, 3> Integral{{
    {"无", "No"},
    {"一次积分", "One Integral"},
    {"二次积分", "Two Integral"},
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

inline constexpr LanguageText BridgeFull{"全桥", "Full"};
inline constexpr LanguageText BridgeHalf{"半桥", "1/2"};
inline constexpr LanguageText BridgeQuarter{"1/4桥", "1/4"};

inline constexpr LanguageText Strain{"应变", "Strain"};
inline constexpr LanguageText Pressure{"压力", "Pressure"};

// The units of the reference values are the same in both languages.
inline constexpr const char* UnitStrain = "με";
inline constexpr const char* UnitPressure = "V";

} // namespace SettingTextTable
