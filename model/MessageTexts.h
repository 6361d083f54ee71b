#pragma once

#include <QString>

#include "model/LanguageText.h"
#include "model/UiLanguage.h"

// The messages and titles that the commands show, one table for both languages.
namespace MessageTexts {

inline constexpr LanguageText TitleModuleSetup{QT_TRANSLATE_NOOP3("Tarvex", "Module Setup", "")};
// The bridge balance's English title has a small s.
inline constexpr LanguageText TitleBalanceModuleSetup{
    QT_TRANSLATE_NOOP3("Tarvex", "Module setup", "")};
// Open failures of the information, beckon and non-operate commands: English title "Error".
inline constexpr LanguageText TitleInfoOpenFail{QT_TRANSLATE_NOOP3("Tarvex", "Error", "")};
inline constexpr const char* TitleError = "Error";
inline constexpr const char* TitleApplication = "Tarvex";

inline constexpr LanguageText OpenPortFail{QT_TRANSLATE_NOOP3("Tarvex", "Open COM port fail.", "")};
inline constexpr LanguageText ReturnDataFail{QT_TRANSLATE_NOOP3("Tarvex", "Return data fail.", "")};
inline constexpr LanguageText NoRespond{QT_TRANSLATE_NOOP3("Tarvex", "No respond.", "")};
inline constexpr LanguageText NoComPort{
    QT_TRANSLATE_NOOP3("Tarvex", "No COM port in the computer.", "")};
inline constexpr LanguageText NoModuleFound{
    QT_TRANSLATE_NOOP3("Tarvex", "No module to be found.", "")};
inline constexpr LanguageText OnlyOneModule{QT_TRANSLATE_NOOP3("Tarvex", "Only one module.", "")};
// The card number change to a number that the search does not probe.
inline QString CardBeyondSearch(UiLanguage language, int card, int highestSearched) {
    return LanguageText{
        QT_TRANSLATE_NOOP3("Tarvex",
                           "Card number %1 is above %2: a search will not find the module "
                           "there. Change it?",
                           "")}
        .In(language)
        .arg(card)
        .arg(highestSearched);
}
inline constexpr LanguageText InputDataError{QT_TRANSLATE_NOOP3("Tarvex", "Input data error.", "")};
inline constexpr LanguageText OpenConfigFail{
    QT_TRANSLATE_NOOP3("Tarvex", "Open configure file fail!", "")};
// Shown in place of the two offered frequencies when a wanted cut-off lies outside the filter.
inline constexpr LanguageText FrequencyOverflow{QT_TRANSLATE_NOOP3("Tarvex", "Overflow", "")};
inline constexpr LanguageText FrequencyTooLow{QT_TRANSLATE_NOOP3("Tarvex", "Too low", "")};

// The exchange engine and the search.
inline constexpr LanguageText WriteFailed{
    QT_TRANSLATE_NOOP3("Tarvex", "The request could not be written to the port.", "")};
// Link failures of an exchange whose port opened; the detail names the device and the reason.
inline constexpr LanguageText WriteCutShort{
    QT_TRANSLATE_NOOP3("Tarvex", "The request was written to the port only in part.", "")};
inline constexpr LanguageText PortSettingRefused{
    QT_TRANSLATE_NOOP3("Tarvex",
                       "The port refused its settings (4800 baud, 8 data bits, no parity, 1 stop "
                       "bit); nothing was sent.",
                       "")};
inline constexpr LanguageText SerialNumberTooLarge{QT_TRANSLATE_NOOP3(
    "Tarvex", "The serial number must lie within 0 .. 65535; nothing was sent.", "")};
// Status bar note when a command is started while another exchange or command runs.
inline constexpr LanguageText BusyRefused{
    QT_TRANSLATE_NOOP3("Tarvex", "Busy: wait until the running exchange has ended.", "")};
// Added to the closing message of a search that filled every slot of the module table.
inline constexpr LanguageText TableFull{
    QT_TRANSLATE_NOOP3("Tarvex", "The module table is full (33); the search stopped.", "")};

// "共发现%1个模块。" / "Found %1 modules."
inline QString FoundModules(UiLanguage language, int count) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Found %1 modules.", "")}.In(language).arg(
        count);
}

// "打开串口" + name + "失败。" / "Open " + name + " fail.", the port named as the port list shows
// it ("COM5" on Windows, "/dev/ttyUSB0" for a device path); "COM" + number when the list has
// no name for it.
inline QString OpenComFail(UiLanguage language, int port, const QString& name = QString()) {
    const QString shown = name.isEmpty() ? QStringLiteral("COM%1").arg(port) : name;
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Open %1 fail.", "")}.In(language).arg(shown);
}

} // namespace MessageTexts
