#include "model/FileReplace.h"

#include <filesystem>
#include <system_error>

#include <QFile>
#include <QFileInfo>

#include "model/FileCalls.h"
#include "model/FileSync.h"
#include "model/InPlaceWrite.h"

namespace {

// More links than any sane chain; a loop of links ends here and fails to open.
constexpr int kMostLinks = 40;

FileReplaceResult Failure(const QString& path, const QString& why) {
    return {false, QStringLiteral("cannot write %1: %2").arg(path, why)};
}

QString Describe(const std::error_code& error) {
    return QString::fromLocal8Bit(error.message().c_str());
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

std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// The folder takes no new names at all (no write permission, a read-only mount); anything
// else, a full disk among them, is no reason to write in place.
bool FolderRefuses(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
           error == std::errc::read_only_file_system;
}

enum class CopyName { Free, Refused, Taken };

// Frees the copy's name of what an interrupted save left there: a plain file, complete or not.
// Removing it first means a fresh file, never one another save still writes.
CopyName FreeCopyName(const QString& staging, std::error_code& error) {
    const std::filesystem::path name = NativePath(staging);
    const std::filesystem::file_status status = std::filesystem::symlink_status(name, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        error.clear();
        return CopyName::Free;
    }
    if (error)
        return CopyName::Taken;
    if (status.type() != std::filesystem::file_type::regular)
        return CopyName::Taken;
    if (std::filesystem::remove(name, error))
        return CopyName::Free;
    return FolderRefuses(error) ? CopyName::Refused : CopyName::Taken;
}

FileReplaceResult InPlace(const QString& path, const QString& target, const QByteArray& bytes,
                          const std::error_code& refusal) {
    // Nothing to write over: the file would be a new name in the folder that refuses them.
    if (!QFileInfo::exists(target))
        return Failure(path, Describe(refusal));
    const QString error = WriteInPlace(target, bytes);
    if (!error.isEmpty())
        return Failure(path, error);
    return {true, QString()};
}

// Writes every byte, however few of them each call takes.
QString WriteCopy(FileCalls& calls, int handle, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        qint64 written = 0;
        const std::error_code error =
            calls.Write(handle, QByteArrayView(bytes).sliced(done), written);
        if (error)
            return Describe(error);
        if (written <= 0)
            return QStringLiteral("only %1 of %2 bytes written").arg(done).arg(bytes.size());
        done += written;
    }
    return QString();
}

// Writes the copy to the end and flushes it to the disk, then puts it in the file's place. The
// flush comes before the rename: renamed first, a power cut could leave the file's name on
// contents that never reached the disk.
FileReplaceResult ThroughCopy(FileCalls& calls, const QString& path, const QString& target,
                              const QString& staging, int copy, const QByteArray& bytes) {
    const QFileInfo targetInfo(target);
    if (targetInfo.exists())
        QFile::setPermissions(staging, targetInfo.permissions());
    QString error = WriteCopy(calls, copy, bytes);
    if (error.isEmpty()) {
        const std::error_code syncError = calls.Sync(copy);
        if (syncError && !CannotSync(syncError))
            error = Describe(syncError);
    }
    // A late error of the disk may show only here.
    const std::error_code closeError = calls.Close(copy);
    if (error.isEmpty() && closeError)
        error = Describe(closeError);
    if (!error.isEmpty()) {
        QFile::remove(staging);
        return Failure(path, error);
    }
    if (const std::error_code renameError = calls.Rename(staging, target)) {
        QFile::remove(staging);
        return Failure(path, Describe(renameError));
    }
    // The file holds the new contents now: a folder that cannot be flushed (one that may not be
    // read, a file system without it) leaves the new name to the system's own time, and is no
    // failure that could keep the previous file.
    calls.SyncFolder(targetInfo.absolutePath());
    return {true, QString()};
}

} // namespace

FileReplaceResult ReplaceFileContents(const QString& path, const QByteArray& bytes) {
    FileCalls system;
    return ReplaceFileContents(path, bytes, system);
}

FileReplaceResult ReplaceFileContents(const QString& path, const QByteArray& bytes,
                                      FileCalls& calls) {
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
    std::error_code error;
    switch (FreeCopyName(staging, error)) {
    case CopyName::Free:
        break;
    case CopyName::Refused:
        return InPlace(path, target, bytes, error);
    case CopyName::Taken:
        return Failure(path, error ? QStringLiteral("%1: %2").arg(staging, Describe(error))
                                   : QStringLiteral("%1 is in the way of the copy that a save "
                                                    "writes first")
                                         .arg(staging));
    }
    // A handle of the system's rather than a QFile, so that why the creation failed is known:
    // only a folder that refuses new files sends the save in place.
    int copy = -1;
    error = calls.Create(staging, copy);
    if (error)
        return FolderRefuses(error)
                   ? InPlace(path, target, bytes, error)
                   : Failure(path,
                             QStringLiteral("cannot create %1: %2").arg(staging, Describe(error)));
    return ThroughCopy(calls, path, target, staging, copy, bytes);
}
