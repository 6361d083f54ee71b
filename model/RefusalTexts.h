#pragma once

#include "model/LanguageText.h"

// Why a request frame was not built from the record: the texts of the message titled "Error".
// The value names are those of the grid headers, so the user finds the cell at once.
namespace RefusalTexts {

inline constexpr LanguageText NoOperateZero{QT_TRANSLATE_NOOP3("Tarvex", "Zero Adjust", "")};
inline constexpr LanguageText NoOperateGain{QT_TRANSLATE_NOOP3("Tarvex", "Gain Adjust", "")};
inline constexpr LanguageText CalibrationGain{QT_TRANSLATE_NOOP3("Tarvex", "Gain Coef", "")};
inline constexpr LanguageText CalibrationZero{QT_TRANSLATE_NOOP3("Tarvex", "Zero Coef", "")};

// %1 channel label (CH3), %2 value name with its number, %3 the value, %4 lowest, %5 highest.
inline constexpr LanguageText OutOfRange{
    QT_TRANSLATE_NOOP3("Tarvex", "%1, %2: %3 does not fit %4 .. %5; nothing was sent.", "")};
// %1 channel label, %2 value name with its number, %3 the value.
inline constexpr LanguageText Negative{
    QT_TRANSLATE_NOOP3("Tarvex", "%1, %2: %3 must not be negative; nothing was sent.", "")};
// %1 the card number.
inline constexpr LanguageText CardNumber{QT_TRANSLATE_NOOP3(
    "Tarvex", "The card number %1 does not fit 0 .. 255; nothing was sent.", "")};
// %1 the group index asked for.
inline constexpr LanguageText Group{QT_TRANSLATE_NOOP3(
    "Tarvex", "There is no channel group %1; nothing was sent.", "RefusalTexts::Group")};

} // namespace RefusalTexts
