#pragma once

#include "model/LanguageText.h"

// The lines that say where a failed exchange went: its port, its card and its request.
namespace ExchangeWhereTexts {
inline constexpr LanguageText Port{"串口：%1", "Port: %1"};
inline constexpr LanguageText Card{"卡号：%1", "Card: %1"};
inline constexpr LanguageText Request{"请求：%1", "Request: %1"};
inline constexpr LanguageText Read{"读取", "read"};
inline constexpr LanguageText Write{"写入", "write"};
inline constexpr LanguageText Beckon{"召唤", "beckon"};
inline constexpr LanguageText Balance{"桥路平衡", "bridge balance"};
inline constexpr LanguageText Information{"模块信息（块 %1）", "module information (block %1)"};
// %1 the group (1-based), %2 the block.
inline constexpr LanguageText ChannelGroup{"通道参数第%1组（块 %2）",
                                           "channel parameters, group %1 (block %2)"};
inline constexpr LanguageText NoOperateGroup{"非操作参数第%1组（块 %2）",
                                             "non-operate values, group %1 (block %2)"};
inline constexpr LanguageText CalibrationGroup{"标定参数第%1组（块 %2）",
                                               "calibration values, group %1 (block %2)"};
inline constexpr LanguageText OtherBlock{"块 %1", "block %1"};
} // namespace ExchangeWhereTexts
