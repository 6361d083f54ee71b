#pragma once

#include <QString>

#include "model/LanguageText.h"

// The notes of the file commands that the window adds to the messages of the file layer.
namespace FileCommandTexts {

// The status note after Save: the default file may live in one of two places.
inline QString SavedTo(int language, const QString& path) {
    return language == 1 ? QString::fromUtf8("配置已保存到%1。").arg(path)
                         : QStringLiteral("Configuration saved to %1.").arg(path);
}

} // namespace FileCommandTexts
