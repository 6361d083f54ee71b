#pragma once

#include <QCoreApplication>
#include <QString>

// The context under which every text of the program is found in a translation file.
inline constexpr const char* kTextContext = "Tarvex";

// One user-visible text in its two forms. Chinese is used when Language is 1; otherwise the
// English text is the source looked up in the translation installed for the language
// (translations/tarvex_xx.ts), and shown as it is when none is installed or it has no entry.
struct LanguageText {
    const char* Chinese; // UTF-8
    const char* English; // UTF-8

    QString In(int language) const {
        return language == 1 ? QString::fromUtf8(Chinese)
                             : QCoreApplication::translate(kTextContext, English);
    }
};
