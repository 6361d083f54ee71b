/*
 * Wraps the system's file calls for Windows and POSIX behind one interface that reports failure as
 * an error code, an empty code meaning success. A handle from Create serves the calls on the open
 * file until Close; renaming and folder syncing work on paths. To make a replacement durable, the
 * file is synced before the rename and its folder after it.
 */
#include "model/FileCalls.h"

#include <cerrno>
#include <climits>
#include <filesystem>

#include <QFile>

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

// Must be called straight after the failing call, since a later one may overwrite errno.
std::error_code LastError() {
    return std::error_code(errno, std::generic_category());
}

} // namespace

std::error_code FileCalls::Create(const QString& path, int& handle) {
#ifdef Q_OS_WIN
    // This function returns its error code directly, so errno is not consulted. Binary mode keeps
    // line feeds from being expanded.
    const errno_t failed = ::_wsopen_s(&handle, reinterpret_cast<const wchar_t*>(path.utf16()),
                                       _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                                       _SH_DENYRW, _S_IREAD | _S_IWRITE);
    if (failed != 0)
        return std::error_code(failed, std::generic_category());
#else
    // O_EXCL makes the call fail if the name already exists, so an existing file is never opened
    // or truncated. The process's umask reduces the 0666.
    handle =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0)
        return LastError();
#endif
    return {};
}

// May write less than asked, so the caller has to go on from `written`, which is set only on
// success. Of 3221225472 bytes, one call takes at most 2147483647.
std::error_code FileCalls::Write(int handle, QByteArrayView bytes, qint64& written) {
    // One call takes no more than an int counts, on either system.
    const qint64 size = qMin(bytes.size(), qint64(INT_MAX));
    for (;;) {
#ifdef Q_OS_WIN
        const int result = ::_write(handle, bytes.data(), unsigned(size));
#else
        const ssize_t result = ::write(handle, bytes.data(), size_t(size));
#endif
        if (result >= 0) {
            written = result;
            return {};
        }
        // A signal that arrives before any byte is written gives EINTR, and the same write is
        // simply tried again.
        if (errno != EINTR)
            return LastError();
    }
}

std::error_code FileCalls::Sync(int handle) {
#ifdef Q_OS_WIN
    if (::_commit(handle) != 0)
        return LastError();
#else
    if (::fsync(handle) != 0)
        return LastError();
#endif
    return {};
}

std::error_code FileCalls::Close(int handle) {
#ifdef Q_OS_WIN
    if (::_close(handle) != 0)
        return LastError();
#else
    // Not repeated on EINTR: Linux has already released the descriptor by then, and its number may
    // belong to another file.
    if (::close(handle) != 0)
        return LastError();
#endif
    return {};
}

std::error_code FileCalls::Rename(const QString& from, const QString& to) {
    std::error_code error;
    // The overload with an error argument reports a failed rename through it instead of throwing.
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    return error;
}

std::error_code FileCalls::SyncFolder(const QString& folder) {
#ifdef Q_OS_WIN
    // The C runtime cannot open a folder, so there is nothing to sync it through; the rename
    // reaches the disk in the file system's own time.
    Q_UNUSED(folder);
    return {};
#else
    const int handle =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return LastError();
    std::error_code error;
    // The error is kept before the folder is closed, because close may change errno.
    if (::fsync(handle) != 0)
        error = LastError();
    ::close(handle);
    return error;
#endif
}
