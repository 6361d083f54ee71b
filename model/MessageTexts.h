#pragma once

#include <QString>

#include "model/LanguageText.h"

// The messages and titles that the commands show, one table for both languages.
namespace MessageTexts {

inline constexpr LanguageText TitleModuleSetup{"模块参数设置", "Module Setup"};
// The bridge balance's English title has a small s.
inline constexpr LanguageText TitleBalanceModuleSetup{"模块参数设置", "Module setup"};
// Open failures of the information, beckon and non-operate commands: English title "Error".
inline constexpr LanguageText TitleInfoOpenFail{"模块参数设置", "Error"};
inline constexpr const char* TitleError = "Error";
inline constexpr const char* TitleApplication = "Tarvex";

inline constexpr LanguageText OpenPortFail{"打开串口失败。", "Open COM port fail."};
inline constexpr LanguageText ReturnDataFail{"返回数据错误。", "Return data fail."};
inline constexpr LanguageText NoRespond{"通讯失败，没有响应。", "No respond."};
inline constexpr LanguageText NoComPort{"当前系统中没有串口，无法正常操作。",
                                        "No COM port in the computer."};
inline constexpr LanguageText NoModuleFound{"没有发现模块。", "No module to be found."};
inline constexpr LanguageText OnlyOneModule{"确定当前串口中连接的模块只有一个。",
                                            "Only one module."};
// The card number change to a number that the search does not probe.
inline QString CardBeyondSearch(int language, int card, int highestSearched) {
    return language == 1
               ? QString::fromUtf8("卡号%1大于%2：搜索将找不到该卡号上的模块。确定修改吗？")
                     .arg(card)
                     .arg(highestSearched)
               : QStringLiteral("Card number %1 is above %2: a search will not find the module "
                                "there. Change it?")
                     .arg(card)
                     .arg(highestSearched);
}
inline constexpr LanguageText InputDataError{"输入数据错误", "Input data error."};
inline constexpr LanguageText OpenConfigFail{"打开配置文件操作失败!", "Open configure file fail!"};
// Shown in place of the two offered frequencies when a wanted cut-off lies outside the filter.
inline constexpr LanguageText FrequencyOverflow{"超过最大值", "Overflow"};
inline constexpr LanguageText FrequencyTooLow{"低于最小值", "Too low"};

// The exchange engine and the search.
inline constexpr LanguageText WriteFailed{"无法向串口写入请求帧，没有发送。",
                                          "The request could not be written to the port."};
// Link failures of an exchange whose port opened; the detail names the device and the reason.
inline constexpr LanguageText WriteCutShort{"请求帧只有一部分写入了串口，没有完整发送。",
                                            "The request was written to the port only in part."};
inline constexpr LanguageText PortSettingRefused{
    "串口不接受通讯设置（4800波特，8位数据，无校验，1位停止位），没有发送。",
    "The port refused its settings (4800 baud, 8 data bits, no parity, 1 stop bit); nothing "
    "was sent."};
inline constexpr LanguageText SerialNumberTooLarge{
    "序列号必须在0到65535之间，模块参数没有发送。",
    "The serial number must lie within 0 .. 65535; nothing was sent."};
// Status bar note when a command is started while another exchange or command runs.
inline constexpr LanguageText BusyRefused{"正在与模块通讯，请等当前操作结束后再试。",
                                          "Busy: wait until the running exchange has ended."};
// Added to the closing message of a search that filled every slot of the module table.
inline constexpr LanguageText TableFull{"模块表已满（33个），搜索已停止。",
                                        "The module table is full (33); the search stopped."};

// "共发现" + n + "个模块。" / "Found " + n + " modules."
inline QString FoundModules(int language, int count) {
    return language == 1 ? QString::fromUtf8("共发现%1个模块。").arg(count)
                         : QStringLiteral("Found %1 modules.").arg(count);
}

// "打开串口" + name + "失败。" / "Open " + name + " fail.", the port named as the port list shows
// it ("COM5" on Windows, "/dev/ttyUSB0" for a device path); "COM" + number when the list has
// no name for it.
inline QString OpenComFail(int language, int port, const QString& name = QString()) {
    const QString shown = name.isEmpty() ? QStringLiteral("COM%1").arg(port) : name;
    return language == 1 ? QString::fromUtf8("打开串口%1失败。").arg(shown)
                         : QStringLiteral("Open %1 fail.").arg(shown);
}

} // namespace MessageTexts
