#include "SerialLockFileTest.h"
#include "SerialTestSupport.h"

#include <QFile>
#include <QLockFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

#include "protocol/PortOpenDetail.h"
#include "serial/QtSerialLink.h"
#include "serial/SerialLockFile.h"

#ifdef Q_OS_UNIX
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "sim/PseudoTerminal.h"
#endif

namespace {

#ifdef Q_OS_UNIX

// The name QSerialPort gives `device`, the one its lock file is named after.
QString PortNameOf(const QString& device) {
    QSerialPort port;
    port.setPortName(device);
    return port.portName();
}

// The lock file QSerialPort takes for `device`; empty when there is no lock directory.
QString LockPathOf(const QString& device) {
    return SerialLockFile::PathFor(PortNameOf(device));
}

// A lock file the test writes where QSerialPort looks for the device's lock, removed when the
// test ends however it ends (declare it before the link, so that the link has closed by then).
class PlantedLock {
public:
    explicit PlantedLock(const QString& device) : path_(LockPathOf(device)) {}
    ~PlantedLock() {
        if (!path_.isEmpty())
            QFile::remove(path_);
    }
    PlantedLock(const PlantedLock&) = delete;
    PlantedLock& operator=(const PlantedLock&) = delete;

    // False when the lock directory cannot be written (or there is none).
    bool Write(const QByteArray& text) {
        QFile file(path_);
        if (path_.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return file.write(text) == text.size();
    }
    bool Exists() const { return QFile::exists(path_); }
    QByteArray Text() const {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString Path() const { return path_; }

private:
    QString path_;
};

// A process of this test that has exited and been reaped: its PID names nobody.
qint64 DeadPid() {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    if (pid < 0)
        return 0;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

// A child of this test that waits until it is killed, when the object goes.
class LiveChild {
public:
    LiveChild() : pid_(::fork()) {
        if (pid_ == 0)
            for (;;)
                ::pause();
    }
    ~LiveChild() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    LiveChild(const LiveChild&) = delete;
    LiveChild& operator=(const LiveChild&) = delete;
    qint64 Pid() const { return pid_ > 0 ? pid_ : 0; }

private:
    pid_t pid_;
};

// The text QLockFile writes for this program ("PID\napp\nhost\nmachine id\n"), naming `pid`
// instead of this process. For a child forked from this process (the same program), QLockFile
// itself holds such a lock alive; it counts a lock of a PID whose program is another as stale.
QByteArray QtLockOf(qint64 pid) {
    QTemporaryDir folder;
    QLockFile own(folder.filePath(QStringLiteral("own.lock")));
    if (!own.tryLock(0))
        return {};
    QFile file(folder.filePath(QStringLiteral("own.lock")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = file.readAll();
    const qsizetype end = text.indexOf('\n');
    if (end < 0)
        return {};
    return QByteArray::number(pid) + text.mid(end);
}

#define NEED_LOCK_WRITTEN(lock, text)                                                              \
    do {                                                                                           \
        if (!(lock).Write(text))                                                                   \
            QSKIP(qPrintable(QStringLiteral("cannot write the lock file %1").arg((lock).Path()))); \
    } while (false)

#endif

} // namespace

void SerialLockFileTest::cleanup() {
    qunsetenv("TARVEX_PORTS");
}

void SerialLockFileTest::pidIn_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("pid");
    QTest::newRow("empty") << QByteArray() << qint64(0);
    QTest::newRow("QLockFile") << QByteArray("1234\ntarvex-cli\nvm\n3d12\n") << qint64(1234);
    QTest::newRow("UUCP") << QByteArray("      1234\n") << qint64(1234);
    QTest::newRow("no newline") << QByteArray("1234") << qint64(1234);
    QTest::newRow("blank") << QByteArray(" \n") << qint64(0);
    QTest::newRow("letters") << QByteArray("12ab\n") << qint64(0);
    QTest::newRow("negative") << QByteArray("-5\n") << qint64(0);
    QTest::newRow("zero") << QByteArray("0\n") << qint64(0);
    QTest::newRow("too large") << QByteArray("99999999999\n") << qint64(0);
    QTest::newRow("binary") << QByteArray("\xd2\x04\x00\x00", 4) << qint64(0);
}

void SerialLockFileTest::pidIn() {
    QFETCH(QByteArray, text);
    QFETCH(qint64, pid);
    QCOMPARE(SerialLockFile::PidIn(text), pid);
}

void SerialLockFileTest::processAlive() {
#ifdef Q_OS_UNIX
    QVERIFY(SerialLockFile::ProcessAlive(::getpid()));
    QVERIFY(SerialLockFile::ProcessAlive(1)); // alive whoever owns it
    const qint64 dead = DeadPid();
    QVERIFY(dead > 0);
    QVERIFY(!SerialLockFile::ProcessAlive(dead));
    QVERIFY(!SerialLockFile::ProcessAlive(0));
    QVERIFY(!SerialLockFile::ProcessAlive(-1));
#else
    QSKIP("no lock files on this system");
#endif
}

void SerialLockFileTest::lockLiesWhereQtTakesIt() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    PseudoTerminal pty;
    QVERIFY(pty.Open());
    // A device under /dev (LCK..pts_N) and one named by a path elsewhere (LCK.._tmp_..._bus).
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString link = folder.filePath(QStringLiteral("bus"));
    QVERIFY(QFile::link(pty.SlavePath(), link));
    for (const QString& device : {pty.SlavePath(), link}) {
        const QString path = LockPathOf(device);
        QVERIFY2(!path.isEmpty(), qPrintable(device));
        QString expected = PortNameOf(device);
        expected.replace(QLatin1Char('/'), QLatin1Char('_'));
        QVERIFY2(path.endsWith(QStringLiteral("/LCK..") + expected), qPrintable(path));
        QVERIFY2(!QFile::exists(path), qPrintable(path));
        PortRegistry registry;
        QtSerialLink serial(registry);
        QVERIFY(serial.OpenDevice(device));
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QFile lock(path);
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QCOMPARE(SerialLockFile::PidIn(lock.readAll()), qint64(::getpid()));
        lock.close();
        // This process's own lock is alive: it stays, and the second open fails.
        QtSerialLink second(registry);
        QVERIFY(!second.OpenDevice(device));
        QCOMPARE(second.LastOpenError().What, PortOpenError::Kind::InUse);
        QCOMPARE(second.LastOpenError().HolderPid, qint64(0));
        QVERIFY(QFile::exists(path));
        serial.ClosePort();
        QVERIFY2(!QFile::exists(path), qPrintable(path));
    }
#endif
}

void SerialLockFileTest::staleLockIsTakenOver_data() {
    QTest::addColumn<QByteArray>("text"); // %PID% stands for a process that is gone
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x01\x02not a lock\n");
    QTest::newRow("dead PID, UUCP") << QByteArray("     %PID%\n");
    QTest::newRow("dead PID, QLockFile") << QByteArray("%PID%\ntarvex\nelsewhere\n");
}

void SerialLockFileTest::staleLockIsTakenOver() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    QFETCH(QByteArray, text);
    if (text.contains("%PID%")) {
        const qint64 dead = DeadPid();
        QVERIFY(dead > 0);
        QVERIFY(!SerialLockFile::ProcessAlive(dead));
        text.replace("%PID%", QByteArray::number(dead));
    }
    PseudoTerminal pty;
    QVERIFY(pty.Open());
    PlantedLock lock(pty.SlavePath());
    NEED_LOCK_WRITTEN(lock, text);
    // Taken over by this program, not by QLockFile (which would wait 30 s for most of these).
    QVERIFY(SerialLockFile::TakeOverStale(PortNameOf(pty.SlavePath())));
    QVERIFY(!lock.Exists());
    QVERIFY(lock.Write(text));
    PortRegistry registry;
    const int16_t n = NumberOf(registry, pty.SlavePath());
    QVERIFY(n > 0);
    QtSerialLink link(registry);
    QVERIFY(link.OpenPort(n));
    QCOMPARE(link.LastOpenError().What, PortOpenError::Kind::None);
    // The lock is now this process's own.
    QCOMPARE(SerialLockFile::PidIn(lock.Text()), qint64(::getpid()));
    QVERIFY(link.ClosePort());
    QVERIFY(!lock.Exists());
#endif
}

void SerialLockFileTest::liveHolderIsNamed() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    LiveChild child;
    const qint64 pid = child.Pid();
    QVERIFY(pid > 0);
    PseudoTerminal pty;
    QVERIFY(pty.Open());
    PlantedLock lock(pty.SlavePath());
    const QByteArray text = QtLockOf(pid);
    QVERIFY(!text.isEmpty());
    NEED_LOCK_WRITTEN(lock, text);
    // Taking over leaves it be.
    QVERIFY(!SerialLockFile::TakeOverStale(PortNameOf(pty.SlavePath())));
    QCOMPARE(lock.Text(), text);
    PortRegistry registry;
    const int16_t n = NumberOf(registry, pty.SlavePath());
    QtSerialLink link(registry);
    QVERIFY(!link.OpenPort(n));
    QVERIFY(!link.IsOpen());
    const PortOpenError error = link.LastOpenError();
    QCOMPARE(error.What, PortOpenError::Kind::InUse);
    QCOMPARE(error.HolderPid, pid);
    const QString detail = PortOpenDetail(error, UiLanguage::English);
    QVERIFY2(detail.startsWith(pty.SlavePath() + QStringLiteral(": ")), qPrintable(detail));
    QVERIFY2(
        detail.endsWith(QStringLiteral(". Another program (PID %1) is using the port.").arg(pid)),
        qPrintable(detail));
    QVERIFY2(PortOpenDetail(error, UiLanguage::Chinese)
                 .endsWith(QString::fromUtf8("另一个程序（PID %1）正在使用该串口。").arg(pid)),
             qPrintable(PortOpenDetail(error, UiLanguage::Chinese)));
    // The lock is the live process's still, word for word.
    QCOMPARE(lock.Text(), text);
#endif
}

void SerialLockFileTest::lockHeldByFlockStays() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    // A QLockFile between creating its file (and taking flock on it) and writing its PID: the
    // file is empty, but its holder is alive.
    PseudoTerminal pty;
    QVERIFY(pty.Open());
    PlantedLock lock(pty.SlavePath());
    NEED_LOCK_WRITTEN(lock, QByteArray());
    const int fd = ::open(QFile::encodeName(lock.Path()).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    QVERIFY(::flock(fd, LOCK_EX | LOCK_NB) == 0);
    PortRegistry registry;
    const int16_t n = NumberOf(registry, pty.SlavePath());
    QtSerialLink link(registry);
    const bool opened = link.OpenPort(n);
    const PortOpenError error = link.LastOpenError();
    const bool stayed = lock.Exists();
    ::close(fd);
    QVERIFY(!opened);
    QVERIFY(stayed);
    QCOMPARE(error.What, PortOpenError::Kind::InUse);
    QCOMPARE(error.HolderPid, qint64(0));
    QVERIFY2(PortOpenDetail(error, UiLanguage::English)
                 .endsWith(QStringLiteral(" Another program may be using the port.")),
             qPrintable(PortOpenDetail(error, UiLanguage::English)));
    // Once the holder has let go, the empty lock is taken over.
    QVERIFY(link.OpenPort(n));
#endif
}
