#pragma once

#include "model/LanguageText.h"

// Why a request frame was not built from the record: the texts of the message titled "Error".
// The value names are those of the grid headers, so the user finds the cell at once.
namespace RefusalTexts {

inline constexpr LanguageText NoOperateZero{"零点调整", "Zero Adjust"};
inline constexpr LanguageText NoOperateGain{"增益调整", "Gain Adjust"};
inline constexpr LanguageText CalibrationGain{"增益系数", "Gain Coef"};
inline constexpr LanguageText CalibrationZero{"零点偏移", "Zero Coef"};

// %1 channel label (CH3), %2 value name with its number, %3 the value, %4 lowest, %5 highest.
inline constexpr LanguageText OutOfRange{"%1 %2：%3 超出 %4 .. %5 的范围，没有发送。",
                                         "%1, %2: %3 does not fit %4 .. %5; nothing was sent."};
// %1 channel label, %2 value name with its number, %3 the value.
inline constexpr LanguageText Negative{"%1 %2：%3 不能为负数，没有发送。",
                                       "%1, %2: %3 must not be negative; nothing was sent."};
// %1 the card number.
inline constexpr LanguageText CardNumber{
    "卡号 %1 超出 0 .. 255 的范围，没有发送。",
    "The card number %1 does not fit 0 .. 255; nothing was sent."};
// %1 the group index asked for.
inline constexpr LanguageText Group{"没有通道组 %1，没有发送。",
                                    "There is no channel group %1; nothing was sent."};

} // namespace RefusalTexts
