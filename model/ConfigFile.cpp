#include "model/ConfigFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "model/RecordImage.h"

QString DefaultConfigPath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QString::fromLatin1(kDefaultConfigName));
}

ConfigWriteResult WriteConfigFile(const QString& path, const ModuleRecord& record) {
    const QFileInfo info(path);
    if (info.isDir())
        return {false, QStringLiteral("%1 is a folder").arg(path)};
    // The save renames a finished copy over the target; over a device, pipe or socket that would
    // put a plain file in its place (/dev/null included), so such a target is refused.
    if (info.exists() && !info.isFile())
        return {false, QStringLiteral("%1 is not a regular file").arg(path)};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, QStringLiteral("cannot write %1: %2").arg(path, file.errorString())};
    const QByteArray image = RecordToImage(record).left(kConfigFileBytes);
    if (file.write(image) != image.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, QStringLiteral("cannot write %1: %2").arg(path, reason)};
    }
    if (!file.commit())
        return {false, QStringLiteral("cannot write %1: %2").arg(path, file.errorString())};
    return {true, QString()};
}

ConfigReadResult ReadConfigFile(const QString& path, ModuleRecord& record) {
    ConfigReadResult result;
    const QFileInfo info(path);
    if (info.isDir()) {
        result.Reason = QStringLiteral("%1 is a folder").arg(path);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Reason = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return result;
    }
    result.Opened = true;
    QByteArray image = RecordToImage(record);
    // read() may return less than asked on pipes and special files; keep reading to the limit.
    while (result.BytesRead < kConfigFileBytes) {
        const qint64 got =
            file.read(image.data() + result.BytesRead, kConfigFileBytes - result.BytesRead);
        if (got <= 0)
            break;
        result.BytesRead += got;
    }
    ImageToRecord(image, record);
    return result;
}
