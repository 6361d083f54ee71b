#pragma once

#include "model/LanguageText.h"

// What screen readers and other assistive tools call the controls that show no caption of their
// own, and what they say about them. A control with a caption beside it takes that caption
// instead (QLabel::setBuddy), so that what is heard is what is seen.
namespace AccessibleTexts {

// A grid cell: %1 the label of its row, %2 the header of its column, as the grid shows them.
inline constexpr LanguageText CellName{QT_TRANSLATE_NOOP3("Tarvex", "%1, %2", "")};

// The tool bar's buttons, which show a picture only; their tool tips are their descriptions.
inline constexpr LanguageText ToolOpen{
    QT_TRANSLATE_NOOP3("Tarvex", "Open", "AccessibleTexts::ToolOpen")};
inline constexpr LanguageText ToolSave{QT_TRANSLATE_NOOP3("Tarvex", "Save", "")};
inline constexpr LanguageText ToolRead{QT_TRANSLATE_NOOP3("Tarvex", "Read All", "")};
inline constexpr LanguageText ToolSend{QT_TRANSLATE_NOOP3("Tarvex", "Send All", "")};
inline constexpr LanguageText ToolHelp{
    QT_TRANSLATE_NOOP3("Tarvex", "Help", "AccessibleTexts::ToolHelp")};
inline constexpr LanguageText ToolHelpDescription{
    QT_TRANSLATE_NOOP3("Tarvex", "Opens the help window", "")};

// The buttons of the operation area whose captions are those of a list too: the balance (the
// information page's list of balance types) and the card number change (the list beside it).
inline constexpr LanguageText BridgeBalance{QT_TRANSLATE_NOOP3("Tarvex", "Bridge Balance", "")};
inline constexpr LanguageText CardNumberChange{
    QT_TRANSLATE_NOOP3("Tarvex", "Change Module Index", "")};

// The grids.
inline constexpr LanguageText ChannelGrid{QT_TRANSLATE_NOOP3("Tarvex", "Channel grid", "")};
inline constexpr LanguageText ChannelGridDescription{QT_TRANSLATE_NOOP3(
    "Tarvex", "One row per channel, one column per setting; Enter edits the current cell.", "")};
inline constexpr LanguageText CalibrationGrid{QT_TRANSLATE_NOOP3("Tarvex", "Calibration grid", "")};
inline constexpr LanguageText CalibrationGridDescription{QT_TRANSLATE_NOOP3(
    "Tarvex", "The calibration values, one row per channel; Enter edits the current cell.", "")};
inline constexpr LanguageText NoOperateGrid{QT_TRANSLATE_NOOP3("Tarvex", "Non-operate grid", "")};
inline constexpr LanguageText NoOperateGridDescription{QT_TRANSLATE_NOOP3(
    "Tarvex", "The non-operate values, one row per channel; Enter edits the current cell.", "")};

// The frame texts of the channel and non-operate pages.
inline constexpr LanguageText ChannelFrames{QT_TRANSLATE_NOOP3("Tarvex", "Channel frames", "")};
inline constexpr LanguageText NoOperateFrames{
    QT_TRANSLATE_NOOP3("Tarvex", "Non-operate frames", "")};
inline constexpr LanguageText FramesDescription{QT_TRANSLATE_NOOP3(
    "Tarvex",
    "The frames last sent and returned, as hexadecimal bytes; the tabs choose the channel group.",
    "")};

// The frame log.
inline constexpr LanguageText FrameLogTable{QT_TRANSLATE_NOOP3("Tarvex", "Logged frames", "")};
inline constexpr LanguageText FrameLogDescription{QT_TRANSLATE_NOOP3(
    "Tarvex", "Every frame written to or read from the modules, one row each, newest last.", "")};

} // namespace AccessibleTexts
