#pragma once

#include "model/LanguageText.h"

// Why a channel request was not sent: the text of the "Error" message. %1 is the channel number
// as the user counts (1..16), %2 the value that the frame cannot carry.
namespace RequestFaultTexts {

inline constexpr LanguageText CardNumberOutOfRange{QT_TRANSLATE_NOOP3(
    "Tarvex", "The card number %1 does not lie within 0 .. 255; nothing was sent.", "")};
// %1 is the group index asked for.
inline constexpr LanguageText NoSuchGroup{QT_TRANSLATE_NOOP3(
    "Tarvex", "There is no channel group %1; nothing was sent.", "RequestFaultTexts::NoSuchGroup")};
inline constexpr LanguageText BalanceOutOfRange{QT_TRANSLATE_NOOP3(
    "Tarvex", "Channel %1: the balance value %2 does not lie within 0 .. 65535; nothing was sent.",
    "")};
inline constexpr LanguageText GainOutOfRange{QT_TRANSLATE_NOOP3(
    "Tarvex", "Channel %1: the gain index %2 does not lie within 0 .. 255; nothing was sent.", "")};
inline constexpr LanguageText CutOffOutOfRange{QT_TRANSLATE_NOOP3(
    "Tarvex", "Channel %1: the cut-off value %2 does not lie within 0 .. 65535; nothing was sent.",
    "")};
inline constexpr LanguageText HoldDivisionOutOfRange{QT_TRANSLATE_NOOP3(
    "Tarvex",
    "Channel %1: the sample-and-hold division %2 does not lie within 0 .. 255; nothing was sent.",
    "")};
inline constexpr LanguageText ZeroAdjustNegative{QT_TRANSLATE_NOOP3(
    "Tarvex", "Channel %1: the zero adjustment %2 must not be negative; nothing was sent.", "")};
inline constexpr LanguageText ZeroAdjustOutOfRange{QT_TRANSLATE_NOOP3(
    "Tarvex", "Channel %1: the zero adjustment %2 does not lie within 0 .. 255; nothing was sent.",
    "")};
inline constexpr LanguageText GainAdjustOutOfRange{QT_TRANSLATE_NOOP3(
    "Tarvex",
    "Channel %1: the gain adjustment %2 does not lie within 0 .. 65535; nothing was sent.", "")};

} // namespace RequestFaultTexts
