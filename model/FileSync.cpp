/*
 * Writes an open file and flushes it, each step giving a text that is empty on success; the flush
 * asks CannotSync() whether a failure counts, so outside Windows a file system without sync
 * passes.
 */
#include "model/FileSync.h"

#include <cerrno>
#include <cstring>

#include <QFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

QString WriteWhole(QFile& file, const QByteArray& bytes) {
    const qint64 written = file.write(bytes);
    if (written == bytes.size())
        return QString();
    return written < 0 || file.error() != QFileDevice::NoError
               ? file.errorString()
               : QStringLiteral("only %1 of %2 bytes written").arg(written).arg(bytes.size());
}

QString SyncToDisk(QFile& file) {
#ifdef Q_OS_WIN
    if (::_commit(file.handle()) == 0)
        return QString();
#else
    if (::fsync(file.handle()) == 0)
        return QString();
#endif
    // Saved at once, because a later call may change errno.
    const int failure = errno;
    if (CannotSync(std::error_code(failure, std::generic_category())))
        return QString();
    return QString::fromLocal8Bit(std::strerror(failure));
}

bool CannotSync(const std::error_code& error) {
#ifdef Q_OS_WIN
    // On Windows no failed flush is excused: SyncToDisk() reports each one.
    Q_UNUSED(error);
    return false;
#else
    return error == std::errc::invalid_argument || error == std::errc::not_supported;
#endif
}
