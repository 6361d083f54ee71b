/*
 * Runs ThreadedSerialLink, which works the port on a thread of its own, against a pseudo-terminal
 * whose master side the test holds as the device. A test first has the rig make and number the
 * pseudo-terminal, then opens the link, either by OpenPortThen with an answer delivered later or
 * by the waiting OpenPort. Answers and notices need the caller's event loop, which the QTRY macros
 * and qWaitFor keep running; received bytes do not, and some tests hold the loop still to show it.
 */
#include "ThreadedSerialLinkTest.h"
#include "SerialTestSupport.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include "serial/QtSerialLink.h"
#include "serial/ThreadedSerialLink.h"

#ifdef Q_OS_UNIX
#include <QFileInfo>

#include "sim/PseudoTerminal.h"
#endif

namespace {

#ifdef Q_OS_UNIX
// The results of OpenPortThen, as they come.
struct Answers {
    // The object the answers are tied to: once it is destroyed, a pending answer is not delivered.
    QObject context;
    QList<bool> Results;
    // The callback holds a pointer to this object, so the object must stay in place until the
    // answer has come or been cancelled.
    std::function<void(bool)> Take() {
        return [this](bool opened) { Results.append(opened); };
    }
};

// A pseudo-terminal and the threaded link on its number.
struct PtyRig {
    PseudoTerminal pty;
    PortRegistry registry;
    int16_t n = 0;
    ThreadedSerialLink link{registry};
    // Declared after the link and so destroyed before it: an open still under way when a test ends
    // finds its context gone.
    Answers answers;

    // Makes the pseudo-terminal and gives it a number, but leaves the link closed; OpenNow or the
    // test itself opens it.
    bool Open() {
        if (!pty.Open())
            return false;
        n = NumberOf(registry, pty.SlavePath());
        return n > 0;
    }
    // Opens and waits for the answer in the event loop.
    bool OpenNow() {
        // An answer left from an earlier open would end the wait below at once.
        answers.Results.clear();
        link.OpenPortThen(n, &answers.context, answers.Take());
        // Exactly one answer, true, counts as success; a refusal, a second answer or 10 s of
        // silence gives false.
        return QTest::qWaitFor([this] { return !answers.Results.isEmpty(); }, 10000) &&
               answers.Results == QList<bool>{true};
    }
};
#endif

} // namespace

void ThreadedSerialLinkTest::cleanup() {
    // NumberOf sets this variable for the whole process, so it would otherwise reach the tests
    // that run next, those of other classes included.
    qunsetenv("TARVEX_PORTS");
}

void ThreadedSerialLinkTest::openAnswersFromTheEventLoop() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    PtyRig rig;
    QVERIFY(rig.Open());
    rig.link.OpenPortThen(rig.n, &rig.answers.context, rig.answers.Take());
    // Not from inside the call, and until the answer the port counts as closed.
    QVERIFY(rig.answers.Results.isEmpty());
    QVERIFY(!rig.link.IsOpen());
    QVERIFY(!rig.link.WritePort(QByteArray::fromHex("AAAA0305110016")));
    // The wait runs the event loop, which is what lets the answer through.
    QTRY_COMPARE_WITH_TIMEOUT(rig.answers.Results, QList<bool>{true}, 10000);
    QVERIFY(rig.link.IsOpen());
    QCOMPARE(rig.link.LastOpenError().What, PortOpenError::Kind::None);
    QVERIFY(rig.link.ClosePort());
    QVERIFY(!rig.link.IsOpen());
    // The synchronous open waits for the link's thread.
    QVERIFY(rig.link.OpenPort(rig.n));
    QVERIFY(rig.link.IsOpen());
    QVERIFY(rig.link.ClosePort());
    // Still the single answer of the first open: neither closing nor the synchronous open adds
    // one.
    QCOMPARE(rig.answers.Results, QList<bool>{true});
#endif
}

void ThreadedSerialLinkTest::portOfNoDeviceFailsAtOnce() {
    PortRegistry registry;
    ThreadedSerialLink link(registry);
    QList<bool> results;
    QObject context;
    link.OpenPortThen(31000, &context, [&](bool opened) { results.append(opened); });
    // No event loop has run since the call, so the answer came from inside it. A number with no
    // device behind it needs no work on the link's thread.
    QCOMPARE(results, QList<bool>{false});
    QCOMPARE(link.LastOpenError().What, PortOpenError::Kind::NoDevice);
    QVERIFY(!link.IsOpen());
    QVERIFY(!link.OpenPort(0));
    QCOMPARE(link.BytesWaiting(), 0);
    QVERIFY(link.ReadWaiting(0).isEmpty());
    QVERIFY(!link.WritePort(QByteArray::fromHex("AAAA0301110012")));
    QVERIFY(link.ClosePort());
}

void ThreadedSerialLinkTest::failedOpenSaysWhy() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    PtyRig rig;
    QVERIFY(rig.Open());
    // This number is valid in the registry but its path does not exist, so the error can name the
    // device.
    const int16_t missing = rig.registry.AddDevice(QStringLiteral("/dev/tarvex-no-such-port"));
    rig.link.OpenPortThen(missing, &rig.answers.context, rig.answers.Take());
    QTRY_COMPARE_WITH_TIMEOUT(rig.answers.Results, QList<bool>{false}, 10000);
    PortOpenError error = rig.link.LastOpenError();
    QCOMPARE(error.What, PortOpenError::Kind::NoDevice);
    QCOMPARE(error.Device, QStringLiteral("/dev/tarvex-no-such-port"));

    // A second link in the same process is enough to make the port count as in use.
    QtSerialLink holder(rig.registry);
    QVERIFY(holder.OpenPort(rig.n));
    // Without this the false from the missing device would satisfy the next wait before the new
    // answer came.
    rig.answers.Results.clear();
    rig.link.OpenPortThen(rig.n, &rig.answers.context, rig.answers.Take());
    QTRY_COMPARE_WITH_TIMEOUT(rig.answers.Results, QList<bool>{false}, 10000);
    error = rig.link.LastOpenError();
    QCOMPARE(error.What, PortOpenError::Kind::InUse);
    QCOMPARE(error.Device, rig.pty.SlavePath());
    QVERIFY(!rig.link.IsOpen());
    // The port must be let go first, or the open below would be refused as well.
    holder.ClosePort();
    QVERIFY(rig.OpenNow());
    QCOMPARE(rig.link.LastOpenError().What, PortOpenError::Kind::None);
#endif
}

void ThreadedSerialLinkTest::bytesAreCollectedWithoutTheCallersLoop() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    PtyRig rig;
    QVERIFY(rig.Open());
    QVERIFY(rig.OpenNow());
    // Byte by byte, as from a real line; no event processing here.
    const QByteArray answer = Counting(55);
    for (char c : answer)
        QVERIFY(rig.pty.Write(QByteArray(1, c)));
    QElapsedTimer clock;
    clock.start();
    // Sleeping blocks this thread without handling events, so the count can reach 55 only through
    // the link's own thread. The deadline turns a stall into a failed compare below.
    while (rig.link.BytesWaiting() < 55 && clock.elapsed() < 10000)
        QThread::msleep(5);
    QCOMPARE(rig.link.BytesWaiting(), 55);
    QCOMPARE(rig.link.ReadWaiting(55), answer);
    QCOMPARE(rig.link.BytesWaiting(), 0);
#endif
}

void ThreadedSerialLinkTest::readWaitingNeedsMinimum() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    PtyRig rig;
    QVERIFY(rig.Open());
    QVERIFY(rig.OpenNow());
    QVERIFY(rig.pty.Write(Counting(54)));
    QTRY_COMPARE_WITH_TIMEOUT(rig.link.BytesWaiting(), 54, 10000);
    // 54 bytes are short of the minimum of 55, so nothing is returned and nothing is lost.
    QVERIFY(rig.link.ReadWaiting(55).isEmpty());
    QCOMPARE(rig.link.BytesWaiting(), 54);
    QVERIFY(rig.pty.Write(Counting(6)));
    QTRY_COMPARE_WITH_TIMEOUT(rig.link.BytesWaiting(), 60, 10000);
    // The minimum is a threshold, not a limit: with 54 + 6 = 60 waiting, all 60 come back, in
    // order.
    QCOMPARE(rig.link.ReadWaiting(55), Counting(54) + Counting(6));
#endif
}

void ThreadedSerialLinkTest::writeAfterOpenReachesTheDevice() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    PtyRig rig;
    QVERIFY(rig.Open());
    const QByteArray request = QByteArray::fromHex("AAAA0305110016");
    QList<bool> written;
    // Writing from inside the answer shows that the link already counts as open when the callback
    // runs.
    rig.link.OpenPortThen(rig.n, &rig.answers.context, [&](bool opened) {
        written.append(opened && rig.link.WritePort(request));
    });
    QTRY_COMPARE_WITH_TIMEOUT(written, QList<bool>{true}, 10000);
    QByteArray heard;
    // The bytes may come in pieces, so each retry adds what has arrived since the last one.
    QTRY_COMPARE_WITH_TIMEOUT((heard += rig.pty.ReadAvailable()), request, 10000);
#endif
}

void ThreadedSerialLinkTest::closeCancelsAnOpenOnItsWay() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    PtyRig rig;
    QVERIFY(rig.Open());
    rig.link.OpenPortThen(rig.n, &rig.answers.context, rig.answers.Take());
    // The event loop has not run since the call above, so the answer cannot have been delivered
    // yet.
    QVERIFY(rig.link.ClosePort());
    // The link's thread takes its work in order: by the time this open is done, the one before
    // has been answered, and let go.
    QVERIFY(rig.link.OpenPort(rig.n));
    // Gives an answer that was wrongly left in the queue its chance to show up.
    QCoreApplication::processEvents();
    QVERIFY(rig.answers.Results.isEmpty());
    QVERIFY(rig.link.IsOpen());
    QVERIFY(rig.link.ClosePort());

    // An answer for a context that is gone goes nowhere.
    QList<bool> results;
    {
        // Destroyed at the end of this block, before the event loop runs again. The list outlives
        // it, so a stray answer would be recorded there.
        QObject gone;
        rig.link.OpenPortThen(rig.n, &gone, [&](bool opened) { results.append(opened); });
    }
    // Only the answer is dropped, not the open: the port still ends up open.
    QVERIFY(QTest::qWaitFor([&] { return rig.link.IsOpen(); }, 10000));
    QVERIFY(results.isEmpty());
#endif
}

void ThreadedSerialLinkTest::closeDiscardsWhatCameBefore() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    PtyRig rig;
    QVERIFY(rig.Open());
    QVERIFY(rig.OpenNow());
    QVERIFY(rig.pty.Write(Counting(20)));
    QTRY_COMPARE_WITH_TIMEOUT(rig.link.BytesWaiting(), 20, 10000);
    QVERIFY(rig.link.ClosePort());
    QCOMPARE(rig.link.BytesWaiting(), 0);
    QVERIFY(rig.OpenNow());
    QCOMPARE(rig.link.BytesWaiting(), 0);
    QVERIFY(rig.pty.Write(Counting(3)));
    QTRY_COMPARE_WITH_TIMEOUT(rig.link.BytesWaiting(), 3, 10000);
    // A minimum of 0 takes whatever is waiting: just the three new bytes, none of the earlier 20.
    QCOMPARE(rig.link.ReadWaiting(0), Counting(3));
#endif
}

void ThreadedSerialLinkTest::arrivalNoticeOnlyWhenAsked() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    PtyRig rig;
    QVERIFY(rig.Open());
    int notices = 0;
    QVERIFY(rig.OpenNow());
    QVERIFY(rig.pty.Write(Counting(5)));
    QTRY_COMPARE_WITH_TIMEOUT(rig.link.BytesWaiting(), 5, 10000);
    QCoreApplication::processEvents();
    QCOMPARE(notices, 0);

    rig.link.SetArrivalNotice([&] { ++notices; });
    QVERIFY(rig.pty.Write(Counting(5)));
    // How many notices five bytes cause depends on how they are grouped on arrival, so only more
    // than none is required.
    QTRY_VERIFY_WITH_TIMEOUT(notices > 0, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.link.BytesWaiting(), 10, 10000);

    // An empty function turns the notices off. The count is taken after that, and the last five
    // bytes must leave it unchanged.
    rig.link.SetArrivalNotice({});
    const int before = notices;
    QVERIFY(rig.pty.Write(Counting(5)));
    QTRY_COMPARE_WITH_TIMEOUT(rig.link.BytesWaiting(), 15, 10000);
    QCoreApplication::processEvents();
    QCOMPARE(notices, before);
#endif
}

void ThreadedSerialLinkTest::vanishedPortBehavesAsClosed() {
    NEED_PTY();
#ifdef Q_OS_UNIX
    PtyRig rig;
    QVERIFY(rig.Open());
    QVERIFY(rig.OpenNow());
    QVERIFY(rig.pty.Write(Counting(5)));
    // Waiting for the five bytes first makes the 0 below mean that they were discarded, not that
    // they never arrived.
    QTRY_COMPARE_WITH_TIMEOUT(rig.link.BytesWaiting(), 5, 10000);
    rig.pty.Close();
    // No call reports the hang-up to the link; it has to find out by itself and then count as
    // closed.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.link.IsOpen(), 10000);
    QCOMPARE(rig.link.BytesWaiting(), 0);
    QVERIFY(rig.link.ReadWaiting(0).isEmpty());
    QVERIFY(!rig.link.WritePort(QByteArray::fromHex("AAAA0301110012")));
    QVERIFY(rig.link.ClosePort());
#endif
}
