#pragma once

#include "model/LanguageText.h"

// The texts of the dialogs, Chinese and English.
namespace DialogTexts {

// About box
inline constexpr LanguageText AboutCaption{"关于模块参数设置程序", "About Tarvex"};
inline constexpr LanguageText AboutTitle{"模块参数设置程序", "Tarvex"};
inline constexpr LanguageText AboutVersionPrefix{"版本 ", "Ver. "};
inline constexpr const char* AboutOk = "确定";
// Followed, on a line of its own, by the file that Save and every close of the window write.
inline constexpr LanguageText AboutConfigFile{"默认配置文件：", "Default configuration file:"};

// Help window
inline constexpr LanguageText HelpCaption{"模块参数设置程序帮助", "Tarvex Help"};
inline constexpr LanguageText HelpDocument{"qrc:/help/help_zh.html", "qrc:/help/help_en.html"};

// Frequency dialog
inline constexpr const char* FrequencyTitle = "频率设置";
inline constexpr LanguageText FrequencyCaption{"频率设置：", "Frequence:"};
inline constexpr LanguageText FrequencyOk{"确定", "Ok"};
inline constexpr LanguageText FrequencyCancel{"取消", "Cancel"};

} // namespace DialogTexts
