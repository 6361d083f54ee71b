#pragma once

#include "model/UiLanguage.h"
#include <memory>

class QLocale;
class QTranslator;

// The program's own texts in a language other than its two built-in ones: the translation
// tarvex_LANG.qm compiled into the program for the locale, when there is one (the English
// window of a German locale with tarvex_de.ts). The Chinese window needs none. Returns the
// installed translator, which leaves the application when it is destroyed; nullptr when nothing
// was installed.
std::unique_ptr<QTranslator> InstallWindowTranslation(UiLanguage language, const QLocale& locale);
