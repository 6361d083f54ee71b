#pragma once

#include "model/LanguageText.h"

// The lines that say where a failed exchange went: its port, its card and its request.
namespace ExchangeWhereTexts {
inline constexpr LanguageText Port{QT_TRANSLATE_NOOP3("Tarvex", "Port: %1", "")};
inline constexpr LanguageText Card{QT_TRANSLATE_NOOP3("Tarvex", "Card: %1", "")};
inline constexpr LanguageText Request{QT_TRANSLATE_NOOP3("Tarvex", "Request: %1", "")};
// %1 what was asked (read, write, ...), %2 of which block.
inline constexpr LanguageText KindAndBlock{
    QT_TRANSLATE_NOOP3("Tarvex", "%1, %2", "ExchangeWhereTexts::KindAndBlock")};
inline constexpr LanguageText Read{QT_TRANSLATE_NOOP3("Tarvex", "read", "")};
inline constexpr LanguageText Write{QT_TRANSLATE_NOOP3("Tarvex", "write", "")};
inline constexpr LanguageText Beckon{QT_TRANSLATE_NOOP3("Tarvex", "beckon", "")};
inline constexpr LanguageText Balance{QT_TRANSLATE_NOOP3("Tarvex", "bridge balance", "")};
inline constexpr LanguageText Information{
    QT_TRANSLATE_NOOP3("Tarvex", "module information (block %1)", "")};
// %1 the group (1-based), %2 the block.
inline constexpr LanguageText ChannelGroup{
    QT_TRANSLATE_NOOP3("Tarvex", "channel parameters, group %1 (block %2)", "")};
inline constexpr LanguageText NoOperateGroup{
    QT_TRANSLATE_NOOP3("Tarvex", "non-operate values, group %1 (block %2)", "")};
inline constexpr LanguageText CalibrationGroup{
    QT_TRANSLATE_NOOP3("Tarvex", "calibration values, group %1 (block %2)", "")};
inline constexpr LanguageText OtherBlock{QT_TRANSLATE_NOOP3("Tarvex", "block %1", "")};
} // namespace ExchangeWhereTexts
