#pragma once

#include "model/LanguageText.h"

// The words beside a port that did not open or did not take a request: the device, the
// system's reason, and what to do about it.
namespace PortDetailTexts {

// A device, or a refused setting, and the system's words about it.
inline constexpr LanguageText Colon{
    QT_TRANSLATE_NOOP3("Tarvex", "%1: %2", "PortDetailTexts::Colon")};
// The system's words end without a full stop; a sentence of ours follows them.
inline constexpr LanguageText FullStop{
    QT_TRANSLATE_NOOP3("Tarvex", "%1.", "PortDetailTexts::FullStop")};
// The sentence that names the device and why, then the advice.
inline constexpr LanguageText WithAdvice{
    QT_TRANSLATE_NOOP3("Tarvex", "%1 %2", "PortDetailTexts::WithAdvice")};

// A failed open.
inline constexpr LanguageText NoSuchPort{
    QT_TRANSLATE_NOOP3("Tarvex", "The port list has no port of that number.", "")};
inline constexpr LanguageText DidNotOpen{QT_TRANSLATE_NOOP3("Tarvex", "it did not open", "")};
inline constexpr LanguageText AskForTheRight{
    QT_TRANSLATE_NOOP3("Tarvex", "Ask for the right to use the device.", "")};
// %1 the group, twice.
inline constexpr LanguageText JoinTheGroup{QT_TRANSLATE_NOOP3(
    "Tarvex",
    "The device belongs to the group \"%1\": join it with \"sudo usermod -aG %1 $USER\", then "
    "log out and in again.",
    "")};
// %1 the owner, %2 the group, %3 WithMode or nothing, %4 OnlyRoot or OnlyOwnerAndRoot, %5 the
// udev rule.
inline constexpr LanguageText OnlyOwner{QT_TRANSLATE_NOOP3(
    "Tarvex",
    "The device is owned by %1:%2%3: %4 may open it, and no group gives access. A udev rule in "
    "/etc/udev/rules.d/ (%5), then \"sudo udevadm trigger\", lets the group \"dialout\" open "
    "it; then join that group.",
    "")};
inline constexpr LanguageText WithMode{QT_TRANSLATE_NOOP3("Tarvex", " with mode %1", "")};
inline constexpr LanguageText OnlyRoot{QT_TRANSLATE_NOOP3("Tarvex", "only root", "")};
inline constexpr LanguageText OnlyOwnerAndRoot{
    QT_TRANSLATE_NOOP3("Tarvex", "only %1 and root", "")};
inline constexpr LanguageText HeldBy{
    QT_TRANSLATE_NOOP3("Tarvex", "Another program (PID %1) is using the port.", "")};
inline constexpr LanguageText MayBeHeld{
    QT_TRANSLATE_NOOP3("Tarvex", "Another program may be using the port.", "")};
inline constexpr LanguageText RefusedSetting{
    QT_TRANSLATE_NOOP3("Tarvex", "refused the setting \"%1\"", "")};
inline constexpr LanguageText BaudRate{QT_TRANSLATE_NOOP3("Tarvex", "4800 baud", "")};
inline constexpr LanguageText DataBits{QT_TRANSLATE_NOOP3("Tarvex", "8 data bits", "")};
inline constexpr LanguageText Parity{QT_TRANSLATE_NOOP3("Tarvex", "no parity", "")};
inline constexpr LanguageText StopBits{QT_TRANSLATE_NOOP3("Tarvex", "1 stop bit", "")};
// A setting that the port did not name.
inline constexpr LanguageText Line{QT_TRANSLATE_NOOP3("Tarvex", "line", "")};

// A failed write: %1 the device, %2 the bytes of the request.
inline constexpr LanguageText NoneWritten{
    QT_TRANSLATE_NOOP3("Tarvex", "%1: none of the %2 bytes was written", "")};
// %1 the device, %2 the bytes written, %3 the bytes of the request.
inline constexpr LanguageText PartWritten{
    QT_TRANSLATE_NOOP3("Tarvex", "%1: %2 of %3 bytes written", "")};

} // namespace PortDetailTexts
