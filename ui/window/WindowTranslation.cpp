/*
 * Loads the locale's translation and installs it only once loading has succeeded, so a failed load
 * leaves the application unchanged.
 */
#include "ui/window/WindowTranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

std::unique_ptr<QTranslator> InstallWindowTranslation(UiLanguage language, const QLocale& locale) {
    if (language == UiLanguage::Chinese)
        return nullptr;
    // Where qt_add_translations puts the compiled files among the program's resources.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("tarvex"), QStringLiteral("_"),
                          QStringLiteral(":/i18n")))
        return nullptr;
    // The application takes no ownership; the caller's pointer keeps the translation alive.
    QCoreApplication::installTranslator(translator.get());
    return translator;
}
