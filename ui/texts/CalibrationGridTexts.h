#pragma once

#include "model/LanguageText.h"

// The texts of the non-operate and calibration grids and of their input boxes.
namespace CalibrationGridTexts {

// Column headers; the number of the value within its kind follows without a space.
inline constexpr LanguageText ZeroAdjust{QT_TRANSLATE_NOOP3("Tarvex", "Zero Adjust", "")};
inline constexpr LanguageText GainAdjust{QT_TRANSLATE_NOOP3("Tarvex", "Gain Adjust", "")};
inline constexpr LanguageText GainCoef{QT_TRANSLATE_NOOP3("Tarvex", "Gain Coef", "")};
inline constexpr LanguageText ZeroCoef{QT_TRANSLATE_NOOP3("Tarvex", "Zero Coef", "")};
// The label column: the prefix, then the row number.
inline constexpr const char* ChannelLabel = "CH";

// The input box for several rows. The two grids differ in the English prompt.
inline constexpr LanguageText NoOperatePrompt{QT_TRANSLATE_NOOP3("Tarvex", "Input number: ", "")};
inline constexpr LanguageText CalibrationPrompt{QT_TRANSLATE_NOOP3("Tarvex", "Input Number:", "")};
inline constexpr LanguageText InputTitle{QT_TRANSLATE_NOOP3("Tarvex", "Input", "")};

} // namespace CalibrationGridTexts
