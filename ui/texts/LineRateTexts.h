#pragma once

#include "model/LanguageText.h"

// The texts of the line-rate setting of the Operate menu.
namespace LineRateTexts {

inline constexpr LanguageText MnuOperate_LineRate{"线路速率（脱离协议时序）(&L)",
                                                  "&Line rate (leaves the protocol's timing)"};
inline constexpr LanguageText StatusTip{
    "每个应答一完整即取走，不等下一个 200 毫秒的轮询；超时不变。用于生产线。",
    "Takes each answer as soon as it is complete instead of at the next 200 ms poll; the "
    "time-outs stay. For production lines."};

} // namespace LineRateTexts
