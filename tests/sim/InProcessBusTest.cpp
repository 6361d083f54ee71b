/*
 * Joins simulated buses to a FakeSerialLink inside the test process, so that a write to an open
 * port is answered by the modules on that port's bus. Both timings are covered: at line rate the
 * answer arrives while the event loop runs, in instant mode it is there as soon as WritePort
 * returns.
 */
#include "InProcessBusTest.h"

#include <QElapsedTimer>
#include <QTest>

#include "tests/support/FakeSerialLink.h"
#include "tests/support/InProcessBus.h"

namespace {

// Module information of card 5, an RX-710 with its start values.
const QByteArray kInfoOfCard5 =
    QByteArray::fromHex("AAAA33054100"
                        "05D507000A"
                        "020101010201010100"
                        "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F2021"
                        "6C");

} // namespace

void InProcessBusTest::answersAtLineRate() {
    FakeSerialLink link;
    InProcessBus buses(link);
    buses.BusOnPort(3).AddModule(5, 0);
    QVERIFY(link.OpenPort(3));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(link.WritePort(QByteArray::fromHex("AAAA0305110016")));
    // Nothing may be there yet; the QTRY_COMPARE below runs the event loop while the answer is on
    // its way.
    QCOMPARE(link.BytesWaiting(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(link.BytesWaiting(), 55, 5000);
    // 62 bytes on the line at 4800 baud take about 129 ms; only a lower bound is safe to check.
    QVERIFY(clock.elapsed() >= 120);
    QCOMPARE(link.ReadWaiting(55), kInfoOfCard5);
}

void InProcessBusTest::answersInstantly() {
    FakeSerialLink link;
    InProcessBus buses(link);
    buses.SetInstant(true);
    buses.BusOnPort(1).AddModule(5, 0);
    QVERIFY(link.OpenPort(1));
    QVERIFY(link.WritePort(QByteArray::fromHex("AAAA0305110016")));
    QCOMPARE(link.ReadWaiting(55), kInfoOfCard5);
}

void InProcessBusTest::unknownCardGetsNoAnswer() {
    FakeSerialLink link;
    InProcessBus buses(link);
    buses.SetInstant(true);
    buses.BusOnPort(1).AddModule(5, 0);
    buses.BusOnPort(2).AddModule(6, 0);
    QVERIFY(link.OpenPort(1));
    QVERIFY(link.WritePort(QByteArray::fromHex("AAAA0306110017"))); // card 6 is on port 2
    QVERIFY(link.WritePort(QByteArray::fromHex("AAAA0307110018")));
    QTest::qWait(50);
    QCOMPARE(link.BytesWaiting(), 0);
    // Both requests are counted although no module took them, so they did reach the bus and the
    // silence is the modules' own.
    QCOMPARE(buses.BusOnPort(1).RequestCount(), 2);
}

void InProcessBusTest::vanishingPortDropsTheLink() {
    FakeSerialLink link;
    InProcessBus buses(link);
    buses.SetInstant(true);
    SimBus& bus = buses.BusOnPort(1);
    bus.AddModule(5, 0);
    bus.VanishAfter(1);
    QVERIFY(link.OpenPort(1));
    QVERIFY(link.WritePort(QByteArray::fromHex("AAAA0305110016")));
    QCOMPARE(link.BytesWaiting(), 55);
    QVERIFY(link.ClosePort());
    QVERIFY(link.OpenPort(1));
    // This second request passes the limit of one, so the port goes away inside the call. The
    // write still reports success, and the 55 unread bytes are gone too.
    QVERIFY(link.WritePort(QByteArray::fromHex("AAAA0305110016")));
    QVERIFY(!link.IsOpen());
    QCOMPARE(link.BytesWaiting(), 0);
    QVERIFY(!link.OpenPort(1));
}
