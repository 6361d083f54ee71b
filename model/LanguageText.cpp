#include "model/LanguageText.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// The Chinese texts, compiled from translations/tarvex_zh_CN.ts into the core's resources. Loaded
// the first time a Chinese text is asked for, so that a program that speaks English (tarvex-cli)
// never loads them.
const QTranslator& ChineseTexts() {
    static const QTranslator* const translator = [] {
        auto* t = new QTranslator;
        if (!t->load(QStringLiteral(":/i18n/tarvex_zh_CN.qm")))
            qWarning("The Chinese texts (:/i18n/tarvex_zh_CN.qm) are missing from this build.");
        return t;
    }();
    return *translator;
}

} // namespace

QString LanguageText::In(UiLanguage language) const {
    const QString translated =
        language == UiLanguage::Chinese
            ? ChineseTexts().translate(kTextContext, Text.Source, Text.Disambiguation)
            : QCoreApplication::translate(kTextContext, Text.Source, Text.Disambiguation);
    return translated.isEmpty() ? QString::fromUtf8(Text.Source) : translated;
}
