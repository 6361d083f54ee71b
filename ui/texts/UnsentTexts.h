#pragma once

#include "model/LanguageText.h"

// The texts of the edits not yet sent: their mark, the Edit menu that takes them back, and the
// question when the window closes with them.
namespace UnsentTexts {

// The tool tip of a marked cell or box.
inline constexpr LanguageText NotSent{QT_TRANSLATE_NOOP3("Tarvex", "not sent", "")};
inline constexpr LanguageText CloseQuestion{
    QT_TRANSLATE_NOOP3("Tarvex", "Close without sending?", "")};

inline constexpr LanguageText MnuEdit{QT_TRANSLATE_NOOP3("Tarvex", "&Edit", "")};
inline constexpr LanguageText MnuEdit_Undo{QT_TRANSLATE_NOOP3("Tarvex", "&Undo", "")};
inline constexpr LanguageText MnuEdit_Redo{QT_TRANSLATE_NOOP3("Tarvex", "&Redo", "")};

} // namespace UnsentTexts
