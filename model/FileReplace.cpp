#include "model/FileReplace.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr const char* kStagingSuffix = ".tarvex-save";
// More links than any sane chain; a loop of links ends here and fails to open.
constexpr int kMostLinks = 40;

FileReplaceResult Failure(const QString& path, const QString& why) {
    return {false, QStringLiteral("cannot write %1: %2").arg(path, why)};
}

// The file that a chain of symbolic links ends at, so that the save replaces the file and
// leaves the link in place.
QString LinkTarget(QString path) {
    for (int i = 0; i < kMostLinks; ++i) {
        const QFileInfo info(path);
        if (!info.isSymbolicLink())
            break;
        path = info.symLinkTarget();
    }
    return path;
}

// The system keeps written bytes in its cache for a while; an error that the disk reports late
// (a full file system over the network, for one) shows only when they are synced.
bool FlushToDisk(QFile& file) {
#ifdef Q_OS_WIN
    return ::_commit(file.handle()) == 0;
#else
    if (::fsync(file.handle()) == 0)
        return true;
    // A file system that cannot sync has nothing to report.
    return errno == EINVAL || errno == ENOTSUP;
#endif
}

// The file is open unbuffered, so each write reaches the system at once and a short one is
// seen here, not later in a close whose result nobody reads.
QString WriteAll(QFile& file, const QByteArray& bytes) {
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        return written < 0 || file.error() != QFileDevice::NoError
                   ? file.errorString()
                   : QStringLiteral("only %1 of %2 bytes written").arg(written).arg(bytes.size());
    }
    if (!FlushToDisk(file))
        return QString::fromLocal8Bit(std::strerror(errno));
    file.close();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return QString();
}

std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

FileReplaceResult WriteInPlace(const QString& target, const QByteArray& bytes) {
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return Failure(target, file.errorString());
    const QString error = WriteAll(file, bytes);
    if (!error.isEmpty())
        return Failure(target, error);
    return {true, QString()};
}

} // namespace

QString StagingPathFor(const QString& path) {
    return path + QLatin1String(kStagingSuffix);
}

FileReplaceResult ReplaceFileContents(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (info.isDir())
        return {false, QStringLiteral("%1 is a folder").arg(path)};
    // A rename over a device, pipe or socket would put a plain file in its place (/dev/null
    // included).
    if (info.exists() && !info.isFile())
        return {false, QStringLiteral("%1 is not a regular file").arg(path)};
    const QString target = LinkTarget(path);
    const QFileInfo targetInfo(target);
    // Renaming over a read-only file would succeed where writing it is refused.
    if (targetInfo.exists() && !targetInfo.isWritable())
        return Failure(path, QStringLiteral("the file is read-only"));

    const QString staging = StagingPathFor(target);
    // A copy left by an interrupted save is complete or not; either way the save below
    // replaces it. Removing it first means a fresh file, never one another save still writes.
    QFile::remove(staging);
    QFile file(staging);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return WriteInPlace(target, bytes);
    if (targetInfo.exists())
        file.setPermissions(targetInfo.permissions());
    const QString error = WriteAll(file, bytes);
    if (!error.isEmpty()) {
        file.close();
        QFile::remove(staging);
        return Failure(path, error);
    }
    std::error_code renameError;
    std::filesystem::rename(NativePath(staging), NativePath(target), renameError);
    if (renameError) {
        QFile::remove(staging);
        return Failure(path, QString::fromStdString(renameError.message()));
    }
    return {true, QString()};
}
