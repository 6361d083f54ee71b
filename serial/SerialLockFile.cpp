#include "serial/SerialLockFile.h"

#include <climits>

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace SerialLockFile {

qint64 PidIn(const QByteArray& text) {
    const qsizetype end = text.indexOf('\n');
    const QByteArray first = (end < 0 ? text : text.left(end)).trimmed();
    if (first.isEmpty() || first.size() > 10)
        return 0;
    for (const char c : first)
        if (c < '0' || c > '9')
            return 0;
    const qint64 pid = first.toLongLong();
    return pid > 0 && pid <= INT_MAX ? pid : 0;
}

#ifdef Q_OS_UNIX

namespace {

// More than any lock file of a PID, an application, a host and a machine id holds.
constexpr qsizetype kReadLimit = 4096;

// What QSerialPort's serialPortLockFilePath (qtserialport 6.4, qserialport_unix.cpp) tries, in
// its order. Qt cannot be pointed elsewhere, so neither can this.
QStringList LockDirectories() {
    return {QStringLiteral("/var/lock"),
            QStringLiteral("/etc/locks"),
            QStringLiteral("/var/spool/locks"),
            QStringLiteral("/var/spool/uucp"),
            QStringLiteral("/tmp"),
            QStringLiteral("/var/tmp"),
            QStringLiteral("/var/lock/lockdev"),
            QStringLiteral("/run/lock"),
#ifdef Q_OS_ANDROID
            QStringLiteral("/data/local/tmp"),
#endif
            QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
}

QByteArray ReadFrom(int fd) {
    QByteArray text(kReadLimit, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < kReadLimit) {
        const ssize_t n = ::pread(fd, text.data() + got, size_t(kReadLimit - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    text.truncate(got);
    return text;
}

// The lock file at `name`, opened for reading without following a symbolic link and without
// waiting on whatever it is; -1 when there is none, it cannot be read or it is no file.
int OpenLock(const QByteArray& name, struct stat* status) {
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return -1;
    if (::fstat(fd, status) != 0 || !S_ISREG(status->st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A lock that nobody alive stands behind: empty, not a PID, or the PID of a process that is
// gone. This process's own lock is alive.
bool Stale(const QByteArray& text) {
    const qint64 pid = PidIn(text);
    return pid == 0 || !ProcessAlive(pid);
}

} // namespace

QString PathFor(const QString& portName) {
    QString fileName = portName;
    fileName.replace(QLatin1Char('/'), QLatin1Char('_'));
    fileName.prepend(QLatin1String("/LCK.."));
    for (const QString& directory : LockDirectories()) {
        const QString path = directory + fileName;
        const QFileInfo info(directory);
        if (info.isReadable() && (QFile::exists(path) || info.isWritable()))
            return path;
    }
    return {};
}

bool ProcessAlive(qint64 pid) {
    if (pid <= 0 || pid > INT_MAX)
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

bool TakeOverStale(const QString& portName) {
    const QString path = PathFor(portName);
    if (path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(path);
    struct stat held {};
    // A lock this process may not read is left to QSerialPort to judge.
    const int fd = OpenLock(name, &held);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat now {};
    // QLockFile creates the file, takes flock on it and only then writes its PID; a holder that
    // is alive keeps the flock for as long as it holds the port. Under the flock the file is
    // read again, and must still be the one at the path, before it goes.
    if (Stale(ReadFrom(fd)) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(name.constData(), &now) == 0 && now.st_dev == held.st_dev &&
        now.st_ino == held.st_ino && Stale(ReadFrom(fd)))
        // What is left: a program that created the file in the instant between the second read
        // and the unlink, or one that has created it and not yet taken its flock (QLockFile
        // goes on without the flock when it cannot have it). Both are a few system calls wide;
        // the device's TIOCEXCL then still refuses the second of the two that open it, unless
        // that one runs as root.
        removed = ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

qint64 HolderOf(const QString& portName) {
    const QString path = PathFor(portName);
    if (path.isEmpty())
        return 0;
    struct stat status {};
    const int fd = OpenLock(QFile::encodeName(path), &status);
    if (fd < 0)
        return 0;
    const qint64 pid = PidIn(ReadFrom(fd));
    ::close(fd);
    if (pid == 0 || pid == qint64(::getpid()) || !ProcessAlive(pid))
        return 0;
    return pid;
}

#else

QString PathFor(const QString& portName) {
    Q_UNUSED(portName);
    return {};
}

bool ProcessAlive(qint64 pid) {
    Q_UNUSED(pid);
    return false;
}

bool TakeOverStale(const QString& portName) {
    Q_UNUSED(portName);
    return false;
}

qint64 HolderOf(const QString& portName) {
    Q_UNUSED(portName);
    return 0;
}

#endif

} // namespace SerialLockFile
