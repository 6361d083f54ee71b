/*
 * Reads and writes the remembered values through short-lived QSettings objects; Enabled guards
 * both directions, so the folder functions need no check of their own.
 */
#include "ui/window/WindowSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace WindowSettings {

bool Enabled() {
    return !QCoreApplication::organizationName().isEmpty();
}

QVariant Value(const char* key, const QVariant& fallback) {
    if (!Enabled())
        return fallback;
    return QSettings().value(QLatin1String(key), fallback);
}

void SetValue(const char* key, const QVariant& value) {
    if (Enabled())
        QSettings().setValue(QLatin1String(key), value);
}

QString LastFolder() {
    const QString folder = Value(kLastFolder).toString();
    // A folder that has gone since would put the dialog somewhere unexpected.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void RememberFolderOf(const QString& filePath) {
    // An empty path, as a cancelled file dialog returns, leaves the folder remembered before in
    // place.
    if (!filePath.isEmpty())
        SetValue(kLastFolder, QFileInfo(filePath).absolutePath());
}

} // namespace WindowSettings
