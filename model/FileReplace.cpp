#include "model/FileReplace.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <QFile>
#include <QFileInfo>

#include "model/FileSync.h"
#include "model/InPlaceWrite.h"

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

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

// Creates the copy, failing when the name exists. Made by hand rather than by QFile, so that
// why it failed is known: only a folder that refuses new files sends the save in place.
std::error_code CreateCopy(const QString& staging, QFile& file) {
#ifdef Q_OS_WIN
    int fd = -1;
    const errno_t failed = ::_wsopen_s(&fd, reinterpret_cast<const wchar_t*>(staging.utf16()),
                                       _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                                       _SH_DENYRW, _S_IREAD | _S_IWRITE);
    if (failed != 0)
        return std::error_code(failed, std::generic_category());
#else
    const int fd = ::open(QFile::encodeName(staging).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return std::error_code(errno, std::generic_category());
#endif
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
#ifdef Q_OS_WIN
        ::_close(fd);
#else
        ::close(fd);
#endif
        QFile::remove(staging);
        return std::make_error_code(std::errc::io_error);
    }
    return {};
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

// Writes the copy to the end, then puts it in the file's place.
FileReplaceResult ThroughCopy(const QString& path, const QString& target, const QString& staging,
                              QFile& copy, const QByteArray& bytes) {
    const QFileInfo targetInfo(target);
    if (targetInfo.exists())
        copy.setPermissions(targetInfo.permissions());
    QString error = WriteWhole(copy, bytes);
    if (error.isEmpty())
        error = SyncToDisk(copy);
    copy.close();
    if (error.isEmpty() && copy.error() != QFileDevice::NoError)
        error = copy.errorString();
    if (!error.isEmpty()) {
        QFile::remove(staging);
        return Failure(path, error);
    }
    std::error_code renameError;
    std::filesystem::rename(NativePath(staging), NativePath(target), renameError);
    if (renameError) {
        QFile::remove(staging);
        return Failure(path, Describe(renameError));
    }
    return {true, QString()};
}

} // namespace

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
    QFile copy(staging);
    error = CreateCopy(staging, copy);
    if (error)
        return FolderRefuses(error)
                   ? InPlace(path, target, bytes, error)
                   : Failure(path,
                             QStringLiteral("cannot create %1: %2").arg(staging, Describe(error)));
    return ThroughCopy(path, target, staging, copy, bytes);
}
