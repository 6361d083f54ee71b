/*
 * Pins down how the fake serial link behaves as a port: which opens succeed, when queued bytes can
 * be read and when they are lost. Each case builds its own FakeSerialLink, names its ports with
 * AddPort and then plays the device through QueueBytes, so no state passes from one case to the
 * next. Where bytes are queued with a delay, the QTRY macros keep the event loop running until
 * they have arrived or have been dropped.
 */
#include "FakeSerialLinkTest.h"

#include <QTest>

#include "tests/support/FakeSerialLink.h"

void FakeSerialLinkTest::missingPortDoesNotOpen() {
    FakeSerialLink link;
    link.AddPort(1);
    QVERIFY(!link.OpenPort(3));
    QVERIFY(!link.IsOpen());
    // OpenedPort gives 0 while nothing is open, which is why 0 itself can't be opened below.
    QCOMPARE(link.OpenedPort(), int16_t(0));
    QVERIFY(link.ClosePort());
    QVERIFY(!link.OpenPort(0));
    QVERIFY(!link.OpenPort(-1));
    QCOMPARE(link.OpenCount(), 0);
    // Ports 3, 0 and -1 make three attempts; a failed one raises this count but not OpenCount.
    QCOMPARE(link.OpenAttempts(), 3);
}

void FakeSerialLinkTest::refusedPortDoesNotOpen() {
    FakeSerialLink link;
    link.AddPort(2);
    link.RefuseOpen(2);
    QVERIFY(!link.OpenPort(2));
    // The port stays registered while it refuses, so lifting the refusal is enough to open it.
    link.RefuseOpen(2, false);
    QVERIFY(link.OpenPort(2));
    QCOMPARE(link.OpenedPort(), int16_t(2));
    QCOMPARE(link.OpenCount(), 1);
}

void FakeSerialLinkTest::readWaitingNeedsMinimum_data() {
    QTest::addColumn<int>("queued");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("returned");
    QTest::addColumn<int>("leftQueued");
    // One byte short of the minimum returns nothing and leaves all 54 queued; there is no partial
    // read.
    QTest::newRow("54 of 55") << 54 << 55 << 0 << 54;
    QTest::newRow("55 of 55") << 55 << 55 << 55 << 0;
    // The minimum is a threshold and not a limit: with 60 waiting, asking for at least 55 takes
    // all 60.
    QTest::newRow("60 of 55") << 60 << 55 << 60 << 0;
    QTest::newRow("10 of 10") << 10 << 10 << 10 << 0;
    QTest::newRow("nothing of 1") << 0 << 1 << 0 << 0;
}

void FakeSerialLinkTest::readWaitingNeedsMinimum() {
    QFETCH(int, queued);
    QFETCH(int, minimum);
    QFETCH(int, returned);
    QFETCH(int, leftQueued);
    FakeSerialLink link;
    link.AddPort(1);
    QVERIFY(link.OpenPort(1));
    QByteArray bytes;
    for (int i = 0; i < queued; ++i)
        bytes.append(char(i));
    link.QueueBytes(bytes);
    QCOMPARE(link.BytesWaiting(), queued);
    const QByteArray read = link.ReadWaiting(minimum);
    QCOMPARE(int(read.size()), returned);
    if (returned > 0)
        QCOMPARE(read, bytes);
    QCOMPARE(link.BytesWaiting(), leftQueued);
}

void FakeSerialLinkTest::closedPortIsInert() {
    FakeSerialLink link;
    link.AddPort(1);
    link.QueueBytes(QByteArray(20, 'x'));
    QCOMPARE(link.BytesWaiting(), 0);
    // A minimum of 0 is met by an empty queue too, so this read must come back empty and not fail.
    QVERIFY(link.ReadWaiting(0).isEmpty());
    QVERIFY(!link.WritePort(QByteArray::fromHex("AAAA0301110012")));
    QVERIFY(link.Written.isEmpty());
}

void FakeSerialLinkTest::closeAndPurgeDiscardQueuedBytes() {
    FakeSerialLink link;
    link.AddPort(1);
    QVERIFY(link.OpenPort(1));
    link.QueueBytes(QByteArray(30, 'x'));
    QVERIFY(link.ClosePort());
    QCOMPARE(link.BytesWaiting(), 0);
    // The count is checked again after the reopen, to catch bytes that were only hidden while the
    // port was closed.
    QVERIFY(link.OpenPort(1));
    QCOMPARE(link.BytesWaiting(), 0);

    link.QueueBytes(QByteArray(12, 'y'));
    QVERIFY(link.OpenPort(1)); // reopening purges like a fresh open
    QCOMPARE(link.BytesWaiting(), 0);
}

void FakeSerialLinkTest::writeIsRecordedWithItsPort() {
    FakeSerialLink link;
    link.AddPort(4);
    QList<QPair<int16_t, QByteArray>> heard;
    link.OnWrite = [&heard](int16_t port, const QByteArray& bytes) { heard.append({port, bytes}); };
    QVERIFY(link.OpenPort(4));
    const QByteArray request = QByteArray::fromHex("AAAA0305110016");
    QVERIFY(link.WritePort(request));
    QCOMPARE(link.Written.size(), 1);
    QCOMPARE(link.Written.first().first, int16_t(4));
    QCOMPARE(link.Written.first().second, request);
    QCOMPARE(heard, link.Written);
}

void FakeSerialLinkTest::delayedBytesArriveLater() {
    FakeSerialLink link;
    link.AddPort(1);
    QVERIFY(link.OpenPort(1));
    link.QueueBytes(QByteArray::fromHex("AAAA"), 0);
    link.QueueBytes(QByteArray::fromHex("0102"), 80);
    QCOMPARE(link.BytesWaiting(), 2);
    // A delay of 0 queues the first two bytes at once, so only the 80 ms delivery is still
    // pending.
    QCOMPARE(link.PendingDeliveries(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(link.BytesWaiting(), 4, 5000);
    QCOMPARE(link.ReadWaiting(4), QByteArray::fromHex("AAAA0102"));

    // Queued before the open: lands on whichever port is open when it arrives.
    QVERIFY(link.ClosePort());
    link.QueueBytes(QByteArray::fromHex("55"), 50);
    QVERIFY(link.OpenPort(1));
    QTRY_COMPARE_WITH_TIMEOUT(link.BytesWaiting(), 1, 5000);
}

void FakeSerialLinkTest::delayedBytesForAClosedPortAreLost() {
    FakeSerialLink link;
    link.AddPort(1);
    link.AddPort(2);
    QVERIFY(link.OpenPort(1));
    link.QueueBytes(QByteArray(10, 'a'), 50);
    // Both deliveries belong to port 1, the first because it was open when they were queued, the
    // second by number. Neither may turn up on port 2.
    link.QueueBytesOnPort(1, QByteArray(5, 'b'), 50);
    QVERIFY(link.OpenPort(2));
    // Waiting until nothing is pending makes the next check count: both deliveries have fallen due
    // by then.
    QTRY_COMPARE_WITH_TIMEOUT(link.PendingDeliveries(), 0, 5000);
    QCOMPARE(link.BytesWaiting(), 0);
}

void FakeSerialLinkTest::droppedPortBehavesAsClosed() {
    FakeSerialLink link;
    link.AddPort(1);
    QVERIFY(link.OpenPort(1));
    link.QueueBytes(QByteArray(55, 'z'));
    link.QueueBytes(QByteArray(5, 'z'), 30);
    link.DropPort();
    QVERIFY(!link.IsOpen());
    QCOMPARE(link.OpenedPort(), int16_t(0));
    QCOMPARE(link.BytesWaiting(), 0);
    QVERIFY(link.ReadWaiting(1).isEmpty());
    QVERIFY(!link.WritePort(QByteArray(7, 'w')));
    QVERIFY(link.ClosePort());
    QVERIFY(!link.OpenPort(1)); // the device is gone
    // The 30 ms delivery has to fall due while the device is gone; only then does the empty queue
    // after the reopen prove it lost.
    QTRY_COMPARE_WITH_TIMEOUT(link.PendingDeliveries(), 0, 5000);
    link.AddPort(1); // plugged back in
    QVERIFY(link.OpenPort(1));
    QCOMPARE(link.BytesWaiting(), 0);
}
