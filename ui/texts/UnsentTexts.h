#pragma once

#include "model/LanguageText.h"

// The texts of the edits not yet sent: their mark, the Edit menu that takes them back, and the
// question when the window closes with them.
namespace UnsentTexts {

// The tool tip of a marked cell or box.
inline constexpr LanguageText NotSent{"未发送", "not sent"};
inline constexpr LanguageText CloseQuestion{"尚未发送，是否关闭？", "Close without sending?"};

inline constexpr LanguageText MnuEdit{"编辑(&E)", "&Edit"};
inline constexpr LanguageText MnuEdit_Undo{"撤销(&U)", "&Undo"};
inline constexpr LanguageText MnuEdit_Redo{"重做(&R)", "&Redo"};

} // namespace UnsentTexts
