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
    // A file system that cannot sync has nothing to report.
    if (::fsync(file.handle()) == 0 || errno == EINVAL || errno == ENOTSUP)
        return QString();
#endif
    return QString::fromLocal8Bit(std::strerror(errno));
}
