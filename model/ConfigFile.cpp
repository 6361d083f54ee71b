/*
 * Saves a module record as a file and loads it back, using the record's byte image as the file
 * format. Both directions stop at kConfigFileBytes, so what lies beyond that in the image is
 * neither saved nor loaded. Failures come back as a reason text in the result.
 */
#include "model/ConfigFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "model/DefaultConfigFolder.h"
#include "model/FileReplace.h"
#include "model/RecordImage.h"

QString DefaultConfigPath() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString folder =
        DefaultConfigFolder(programFolder, QFileInfo(programFolder).isWritable(),
                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return QDir(folder).filePath(QString::fromLatin1(kDefaultConfigName));
}

ConfigWriteResult WriteConfigFile(const QString& path, const ModuleRecord& record) {
    const FileReplaceResult result =
        ReplaceFileContents(path, RecordToImage(record).left(kConfigFileBytes));
    return {result.Written, result.Reason};
}

ConfigReadResult ReadConfigFile(const QString& path, ModuleRecord& record) {
    ConfigReadResult result;
    const QFileInfo info(path);
    if (info.isDir()) {
        result.Reason = QStringLiteral("%1 is a folder").arg(path);
        return result;
    }
    // A path that does not exist passes this test, and the failed open below then supplies the
    // reason.
    if (info.exists() && !info.isFile()) {
        result.Reason = QStringLiteral("%1 is not a regular file").arg(path);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Reason = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return result;
    }
    result.Opened = true;
    // Starting from the record's own image is what lets a short file work: a file of 100 bytes
    // replaces bytes 0 to 99 and the rest converts back from the present values.
    QByteArray image = RecordToImage(record);
    // A read may return less than asked; keep reading to the limit or the end of the file.
    while (result.BytesRead < kConfigFileBytes) {
        const qint64 got =
            file.read(image.data() + result.BytesRead, kConfigFileBytes - result.BytesRead);
        // Returning before the conversion keeps a half-read image out of the record, though
        // BytesRead still counts what arrived.
        if (got < 0) {
            result.ReadFailed = true;
            result.Reason = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
            return result;
        }
        if (got == 0)
            break;
        result.BytesRead += got;
    }
    ImageToRecord(image, record);
    return result;
}
