#pragma once

#include "model/LanguageText.h"

// The texts of the line-rate setting of the Operate menu.
namespace LineRateTexts {

inline constexpr LanguageText MnuOperate_LineRate{
    QT_TRANSLATE_NOOP3("Tarvex", "&Line rate (leaves the protocol's timing)", "")};
inline constexpr LanguageText StatusTip{
    QT_TRANSLATE_NOOP3("Tarvex",
                       "Takes each answer as soon as it is complete instead of at the next 200 ms "
                       "poll; the time-outs stay. For production lines.",
                       "")};

} // namespace LineRateTexts
