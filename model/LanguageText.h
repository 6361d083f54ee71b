#pragma once

#include <QString>

// One user-visible text in its two forms. Chinese is used when Language is 1, English otherwise.
struct LanguageText {
    const char* Chinese; // UTF-8
    const char* English; // UTF-8

    QString In(int language) const { return QString::fromUtf8(language == 1 ? Chinese : English); }
};
