#include "QtSerialLinkTest.h"
#include "SerialTestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "serial/QtSerialLink.h"

#ifdef Q_OS_UNIX
#include <ctime>

#include <QFileInfo>
#include <unistd.h>

#include "sim/PseudoTerminal.h"
#endif

namespace {

#ifdef Q_OS_UNIX
double CpuSeconds() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// A pseudo-terminal, its slave side offered in the port list under a number, and the link on
// that list; the test holds the master side as the far end of the line.
struct PtyRig {
    PseudoTerminal pty;
    PortRegistry registry;
    int16_t n = 0;
    QtSerialLink link{registry};

    // The pseudo-terminal made and offered under its slave's path.
    bool Offer() {
        if (!pty.Open())
            return false;
        n = NumberOf(registry, pty.SlavePath());
        return n > 0;
    }
    // Offered, and the link opened on it.
    bool Open() { return Offer() && link.OpenPort(n); }
};
#endif

} // namespace

void QtSerialLinkTest::cleanup() {
    qunsetenv("TARVEX_PORTS");
}

void QtSerialLinkTest::opensAndCloses() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    PtyRig rig;
    QVERIFY(rig.Offer());
    QVERIFY(!rig.link.IsOpen());
    QVERIFY(rig.link.OpenPort(rig.n));
    QVERIFY(rig.link.IsOpen());
    QCOMPARE(rig.link.BytesWaiting(), 0);
    QVERIFY(rig.link.ClosePort());
    QVERIFY(!rig.link.IsOpen());
    QVERIFY(rig.link.ClosePort());
    // The emulator's pty survives clients coming and going.
    QVERIFY(rig.link.OpenPort(rig.n));
    QVERIFY(rig.link.ClosePort());
#endif
}

void QtSerialLinkTest::missingPortFails() {
    PortRegistry registry;
#ifdef Q_OS_UNIX
    const int16_t gone = NumberOf(registry, QStringLiteral("/dev/tarvex-no-such-port"));
    QVERIFY(gone > 0);
#else
    const int16_t gone = 255;
#endif
    QtSerialLink link(registry);
    QVERIFY(!link.OpenPort(gone));
    QVERIFY(!link.IsOpen());
    QVERIFY(link.ClosePort());
    QVERIFY(!link.OpenPort(0));
    QVERIFY(!link.OpenPort(31000));
    QVERIFY(link.ClosePort());
    QCOMPARE(link.BytesWaiting(), 0);
    QVERIFY(!link.WritePort(QByteArray::fromHex("AAAA0301110012")));
    QVERIFY(link.ReadWaiting(0).isEmpty());
}

void QtSerialLinkTest::readWaitingNeedsMinimum_data() {
    QTest::addColumn<int>("queued");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("returned");
    QTest::newRow("54 of 55") << 54 << 55 << 0;
    QTest::newRow("60 of 55") << 60 << 55 << 60;
    QTest::newRow("10 of 10") << 10 << 10 << 10;
}

void QtSerialLinkTest::readWaitingNeedsMinimum() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    QFETCH(int, queued);
    QFETCH(int, minimum);
    QFETCH(int, returned);
    PtyRig rig;
    QVERIFY(rig.Open());
    const QByteArray bytes = Counting(queued);
    QVERIFY(rig.pty.Write(bytes));
    QTRY_COMPARE_WITH_TIMEOUT(rig.link.BytesWaiting(), queued, 5000);
    const QByteArray read = rig.link.ReadWaiting(minimum);
    QCOMPARE(int(read.size()), returned);
    if (returned == 0) {
        QCOMPARE(rig.link.BytesWaiting(), queued); // kept for a later read
    } else {
        QCOMPARE(read, bytes);
        QCOMPARE(rig.link.BytesWaiting(), 0);
    }
#endif
}

void QtSerialLinkTest::pollSeesBytesWithoutEventLoop() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    PtyRig rig;
    QVERIFY(rig.Open());
    QVERIFY(rig.pty.Write(Counting(55)));
    // No event processing here: BytesWaiting itself must fetch what arrived.
    QElapsedTimer clock;
    clock.start();
    int32_t seen = 0;
    while (seen < 55 && clock.elapsed() < 5000) {
        seen = rig.link.BytesWaiting();
        if (seen < 55)
            QThread::msleep(5);
    }
    QCOMPARE(seen, 55);
    QCOMPARE(rig.link.ReadWaiting(55), Counting(55));
#endif
}

void QtSerialLinkTest::closeAndOpenDiscardQueuedBytes() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    PtyRig rig;
    QVERIFY(rig.Open());
    QVERIFY(rig.pty.Write(Counting(20)));
    QTRY_COMPARE_WITH_TIMEOUT(rig.link.BytesWaiting(), 20, 5000);
    QVERIFY(rig.link.ClosePort());
    QCOMPARE(rig.link.BytesWaiting(), 0);

    // Bytes that reach the line while nobody holds the port are purged by the next open.
    QVERIFY(rig.pty.Write(Counting(30)));
    // Long enough for the bytes to reach the line's queue on a loaded machine: bytes still on
    // their way when the port opens would arrive after the purge.
    QTest::qWait(250);
    QVERIFY(rig.link.OpenPort(rig.n));
    QTest::qWait(50);
    QCOMPARE(rig.link.BytesWaiting(), 0);
#endif
}

void QtSerialLinkTest::writeReachesTheDevice() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    PtyRig rig;
    QVERIFY(rig.Open());
    const QByteArray request = QByteArray::fromHex("AAAA0305110016");
    QVERIFY(rig.link.WritePort(request));
    QCOMPARE(rig.link.LastWriteError().What, PortWriteError::Kind::None);
    QByteArray heard;
    QTRY_COMPARE_WITH_TIMEOUT((heard += rig.pty.ReadAvailable()), request, 5000);
#endif
}

void QtSerialLinkTest::writeThatFailsSaysWhy() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    PtyRig rig;
    QVERIFY(rig.Open());
    // The far end hung up before the link has heard of it: the device refuses the write.
    rig.pty.Close();
    QVERIFY(!rig.link.WritePort(QByteArray::fromHex("AAAA0305110016")));
    const PortWriteError error = rig.link.LastWriteError();
    QCOMPARE(error.What, PortWriteError::Kind::Failed);
    QCOMPARE(error.Device, rig.pty.SlavePath());
    QCOMPARE(error.Written, qint64(0));
    QCOMPARE(error.Wanted, qint64(7));
    QVERIFY(!error.Reason.isEmpty());
#endif
}

void QtSerialLinkTest::openIsExclusive() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    PtyRig rig;
    QVERIFY(rig.Offer());
    QtSerialLink& first = rig.link;
    QtSerialLink second(rig.registry);
    QVERIFY(first.OpenPort(rig.n));
    QVERIFY(!second.OpenPort(rig.n));
    QVERIFY(!second.IsOpen());
    QVERIFY(second.ClosePort());
    QVERIFY(first.IsOpen());
    QVERIFY(first.ClosePort());
    QVERIFY(second.OpenPort(rig.n));
#endif
}

void QtSerialLinkTest::failedOpenSaysWhy() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    PtyRig rig;
    QVERIFY(rig.Offer());
    const int16_t missing = rig.registry.AddDevice(QStringLiteral("/dev/tarvex-no-such-port"));
    QtSerialLink& first = rig.link;
    QtSerialLink second(rig.registry);
    QCOMPARE(first.LastOpenError().What, PortOpenError::Kind::None);

    QVERIFY(!first.OpenPort(missing));
    PortOpenError error = first.LastOpenError();
    QCOMPARE(error.What, PortOpenError::Kind::NoDevice);
    QCOMPARE(error.Device, QStringLiteral("/dev/tarvex-no-such-port"));
    QCOMPARE(error.Reason, QStringLiteral("No such file or directory"));

    QVERIFY(!first.OpenPort(31000));
    QCOMPARE(first.LastOpenError().What, PortOpenError::Kind::NoDevice);
    QCOMPARE(first.LastOpenError().Device, QString());

    QVERIFY(first.OpenPort(rig.n));
    QCOMPARE(first.LastOpenError().What, PortOpenError::Kind::None);
    QVERIFY(!second.OpenPort(rig.n));
    error = second.LastOpenError();
    QCOMPARE(error.What, PortOpenError::Kind::InUse);
    QCOMPARE(error.Device, rig.pty.SlavePath());
    QVERIFY(!error.Reason.isEmpty());
    QCOMPARE(error.Group, QFileInfo(rig.pty.SlavePath()).group());
    first.ClosePort();

    // Only a user without the right to the device can be refused it; root is not.
    if (::geteuid() == 0)
        return;
    QVERIFY(QFile::setPermissions(rig.pty.SlavePath(), QFileDevice::Permissions()));
    QVERIFY(!second.OpenPort(rig.n));
    error = second.LastOpenError();
    QCOMPARE(error.What, PortOpenError::Kind::PermissionDenied);
    QCOMPARE(error.Reason, QStringLiteral("Permission denied"));
    QCOMPARE(error.Group, QFileInfo(rig.pty.SlavePath()).group());
#endif
}

void QtSerialLinkTest::vanishedPortBehavesAsClosed() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    PtyRig rig;
    QVERIFY(rig.pty.Open());
    // The port is offered under a link of its own, which goes with it: a pseudo-terminal that
    // a test beside this one makes meanwhile may take the device's number, never the link.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString device = folder.filePath(QStringLiteral("bus"));
    QVERIFY(QFile::link(rig.pty.SlavePath(), device));
    rig.n = NumberOf(rig.registry, device);
    QVERIFY(rig.link.OpenPort(rig.n));
    QVERIFY(rig.pty.Write(Counting(5)));
    QTRY_COMPARE_WITH_TIMEOUT(rig.link.BytesWaiting(), 5, 5000);
    rig.pty.Close();
    QVERIFY(QFile::remove(device));

    // Let the event loop run as the program's timers would; a port that keeps reporting its
    // hang-up would keep a core busy all this while.
    const double cpuBefore = CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        rig.link.BytesWaiting();
        QThread::msleep(10);
    }
    const double cpuUsed = CpuSeconds() - cpuBefore;
    QVERIFY2(cpuUsed < 0.5, qPrintable(QStringLiteral("%1 s of CPU").arg(cpuUsed)));

    QVERIFY(!rig.link.IsOpen());
    QCOMPARE(rig.link.BytesWaiting(), 0);
    QVERIFY(rig.link.ReadWaiting(0).isEmpty());
    QVERIFY(!rig.link.WritePort(QByteArray::fromHex("AAAA0301110012")));
    QVERIFY(rig.link.ClosePort());
    QVERIFY(!rig.link.OpenPort(rig.n));
#endif
}
