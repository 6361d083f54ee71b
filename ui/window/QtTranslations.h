#pragma once

#include "model/UiLanguage.h"
#include <memory>

class QTranslator;

// Qt's own texts (the file dialogs, the context menus of text boxes) in the language of the
// program: Chinese when it speaks Chinese, Qt's built-in English otherwise. Returns the installed
// translator, which leaves the application when it is destroyed; nullptr when nothing was
// installed (English, or no translations on this system).
std::unique_ptr<QTranslator> InstallQtTranslations(UiLanguage language);
