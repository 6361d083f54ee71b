#pragma once

#include <array>

#include "model/LanguageText.h"

// The texts of the channel grid, its editors and the frequency dialog.
namespace ChannelGridTexts {

// Row 0 of the channel grid, by column; the label column has no header.
inline constexpr std::array<LanguageText, 17> Headers{{
    {"", ""},
    {"激励", "Excitation"},
    {"桥平衡", "Balance"},
    {"自动平衡", "Auto"},
    {"AC耦合", "Coupling"},
    {"放大倍数", "Gain"},
    {"截止频率", "Cut off"},
    {"同步采保", "SSH"},
    {"零点调整", "Zero Adjust"},
    {"增益调整", "Gain Adjust"},
    {"积分", "Integral"},
    {"桥型", "Bridge"},
    {"应变系数", "Coef."},
    {"灵敏度mv/V", "S. (mv/V)"},
    {"最大量程", "Range"},
    {"单位", "Unit"},
    {"类型", "Type"},
}};

// The caption of the channel page: models with reference columns explain the grey cells.
inline constexpr LanguageText FrameReference{
    "参数设置 - 灰色区域的数据为参考值，提供量程等参数与放大倍数的关系，不保存在模块中。",
    "Channel setup"};
inline constexpr LanguageText FramePlain{"参数设置", "Channel Setup"};

// The caption of the editor row.
inline constexpr LanguageText EditorChannelSetup{"各个通道参数设置", "Channel Setup"};
inline constexpr LanguageText EditorReferenceSetup{"各个通道参数设置", "Channel setup"};
inline constexpr LanguageText EditorFrequency{"频率选择：", "Frequence:"};

// Captions of the list editor, by the column it edits.
inline constexpr LanguageText ListExcitation{"激励设置：", "Excitation:"};
inline constexpr LanguageText ListCoupling{"AC耦合设置：", "AC Coupling:"};
inline constexpr LanguageText ListGain{"增益设置：", "Gain: "};
inline constexpr LanguageText ListCutOff{"截止频率设置：", "Cut off F: "};
inline constexpr LanguageText ListHold{"同步分频设置：", "fre. division:"};
inline constexpr LanguageText ListIntegral{"积分设置：", "Integral: "};
inline constexpr LanguageText ListBridge{"通道桥型设置：", "Bridge Type:"};
inline constexpr LanguageText ListObject{"通道测量对象类型：", "Object type: "};

// The integration list words its entries apart from the cells.
inline constexpr std::array<LanguageText, 3> IntegralItems{{
    {"无", "No"},
    {"一次积分", "One integral"},
    {"二次积分", "two integral"},
}};

// The input box for several channels at once.
inline constexpr LanguageText InputPrompt{"在下面文本框中输入整数值：", "Input number: "};
inline constexpr LanguageText InputTitle{"输入参数", "Input"};

// frmFrequence

} // namespace ChannelGridTexts
