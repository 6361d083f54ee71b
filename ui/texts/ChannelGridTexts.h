#pragma once

#include <array>

#include "model/LanguageText.h"

// The texts of the channel grid, its editors and the frequency dialog.
namespace ChannelGridTexts {

// Row 0 of the channel grid, by column; the label column has no header.
inline constexpr std::array<LanguageText, 17> Headers{{
    {QT_TRANSLATE_NOOP3("Tarvex", "", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Excitation", "ChannelGridTexts::Headers")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Balance", "ChannelGridTexts::Headers")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Auto", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Coupling", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Gain", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Cut off", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "SSH", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Zero Adjust", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Gain Adjust", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Integral", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Bridge", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Coef.", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "S. (mv/V)", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Range", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Unit", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Type", "ChannelGridTexts::Headers")},
}};

// The caption of the channel page: models with reference columns explain the grey cells.
inline constexpr LanguageText FrameReference{
    QT_TRANSLATE_NOOP3("Tarvex", "Channel setup", "ChannelGridTexts::FrameReference")};
inline constexpr LanguageText FramePlain{
    QT_TRANSLATE_NOOP3("Tarvex", "Channel Setup", "ChannelGridTexts::FramePlain")};

// The caption of the editor row.
inline constexpr LanguageText EditorChannelSetup{
    QT_TRANSLATE_NOOP3("Tarvex", "Channel Setup", "ChannelGridTexts::EditorChannelSetup")};
inline constexpr LanguageText EditorReferenceSetup{
    QT_TRANSLATE_NOOP3("Tarvex", "Channel setup", "ChannelGridTexts::EditorReferenceSetup")};
inline constexpr LanguageText EditorFrequency{
    QT_TRANSLATE_NOOP3("Tarvex", "Frequency:", "ChannelGridTexts::EditorFrequency")};

// Captions of the list editor, by the column it edits.
inline constexpr LanguageText ListExcitation{QT_TRANSLATE_NOOP3("Tarvex", "Excitation:", "")};
inline constexpr LanguageText ListCoupling{QT_TRANSLATE_NOOP3("Tarvex", "AC Coupling:", "")};
inline constexpr LanguageText ListGain{QT_TRANSLATE_NOOP3("Tarvex", "Gain: ", "")};
inline constexpr LanguageText ListCutOff{QT_TRANSLATE_NOOP3("Tarvex", "Cut off F: ", "")};
inline constexpr LanguageText ListHold{QT_TRANSLATE_NOOP3("Tarvex", "fre. division:", "")};
inline constexpr LanguageText ListIntegral{QT_TRANSLATE_NOOP3("Tarvex", "Integral: ", "")};
inline constexpr LanguageText ListBridge{QT_TRANSLATE_NOOP3("Tarvex", "Bridge Type:", "")};
inline constexpr LanguageText ListObject{QT_TRANSLATE_NOOP3("Tarvex", "Object type: ", "")};

// The integration list words its entries apart from the cells.
inline constexpr std::array<LanguageText, 3> IntegralItems{{
    {QT_TRANSLATE_NOOP3("Tarvex", "No", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "One integral", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "two integral", "")},
}};

// The input box for several channels at once.
inline constexpr LanguageText InputPrompt{QT_TRANSLATE_NOOP3("Tarvex", "Input number: ", "")};
inline constexpr LanguageText InputTitle{QT_TRANSLATE_NOOP3("Tarvex", "Input", "")};

// frmFrequence

} // namespace ChannelGridTexts
