#pragma once

// The language of the program's texts, decided once at start-up (LanguageRule) and kept in the
// module table. Every language but Chinese reads the English texts, or their translation when the
// window has one installed for the locale.
enum class UiLanguage { English, Chinese };
