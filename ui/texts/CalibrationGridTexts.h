#pragma once

#include "model/LanguageText.h"

// The texts of the non-operate and calibration grids and of their input boxes.
namespace CalibrationGridTexts {

// Column headers; the number of the value within its kind follows without a space.
inline constexpr LanguageText ZeroAdjust{"零点调整", "Zero Adjust"};
inline constexpr LanguageText GainAdjust{"增益调整", "Gain Adjust"};
inline constexpr LanguageText GainCoef{"增益系数", "Gain Coef"};
inline constexpr LanguageText ZeroCoef{"零点偏移", "Zero Coef"};
// The label column: the prefix, then the row number.
inline constexpr const char* ChannelLabel = "CH";

// The input box for several rows. The two grids differ in the English prompt.
inline constexpr LanguageText NoOperatePrompt{"在下面文本框中输入整数值：", "Input number: "};
inline constexpr LanguageText CalibrationPrompt{"在下面文本框中输入整数值：", "Input Number:"};
inline constexpr LanguageText InputTitle{"输入参数", "Input"};

} // namespace CalibrationGridTexts
