/*
 * Checks the bus around the modules: how faults alter an answer, when its bytes are due, when the
 * port vanishes, and how loose bytes become request frames. SimBus::Serve takes one whole request
 * and returns a BusSchedule of chunks with due times, so timing is compared as numbers and nothing
 * waits. Faults and vanishing can depend on how many requests came before, so the order of Serve
 * calls matters within a test. RequestAssembler is tested without a bus.
 */
#include "SimBusTest.h"

#include <QTest>

#include "sim/RequestAssembler.h"
#include "sim/SimBus.h"

namespace {

QByteArray Hex(const char* text) {
    return QByteArray::fromHex(text);
}

const char kReadCard5[] = "AAAA0305110016";
// The information frame of card 5 (an RX-710 with its start values) without its last byte.
const char kInfoBody[] = "AAAA33054100"
                         "05D507000A020101010201010100"
                         "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F2021";
const QByteArray kInfo = Hex(kInfoBody) + Hex("6C");

// Due times in ms and sizes of a schedule's chunks, index for index.
struct ChunkTimes {
    QList<int> at;
    QList<int> sizes;
};

ChunkTimes TimesOf(const BusSchedule& schedule) {
    ChunkTimes times;
    for (const ScheduledChunk& chunk : schedule.Chunks) {
        times.at.append(chunk.AtMs);
        times.sizes.append(int(chunk.Bytes.size()));
    }
    return times;
}

} // namespace

void SimBusTest::faultsShapeTheAnswer_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QList<int>>("chunkTimes");

    const auto kindOf = [](FaultKind kind) { return int(kind); };
    // A value of -1 selects the fault's own default, as the pairs below show: a wrong block is 20
    // hex unless one is given, and another card is 6 for card 5.
    QTest::newRow("no answer") << kindOf(FaultKind::NoAnswer) << -1 << QByteArray() << QByteArray()
                               << QList<int>{};
    QTest::newRow("late") << kindOf(FaultKind::Late) << 300 << QByteArray() << kInfo
                          << QList<int>{300};
    QTest::newRow("split") << kindOf(FaultKind::Split) << 150 << QByteArray() << kInfo
                           << QList<int>{0, 150};
    QTest::newRow("noise") << kindOf(FaultKind::Noise) << -1 << QByteArray() << Hex("0013") + kInfo
                           << QList<int>{0};
    QTest::newRow("noise with a start byte") << kindOf(FaultKind::Noise) << -1 << Hex("55AA00")
                                             << Hex("55AA00") + kInfo << QList<int>{0};
    QTest::newRow("bad checksum") << kindOf(FaultKind::BadChecksum) << -1 << QByteArray()
                                  << Hex(kInfoBody) + Hex("6D") << QList<int>{0};
    // A fault that changes the header also brings the checksum into line, so the frame is wrong in
    // one place only. Here the code is the request's 11 instead of 41, and 6C less 30 is 3C.
    QTest::newRow("wrong code") << kindOf(FaultKind::WrongCode) << -1 << QByteArray()
                                << Hex("AAAA33051100") + Hex(kInfoBody).mid(6) + Hex("3C")
                                << QList<int>{0};
    QTest::newRow("wrong block") << kindOf(FaultKind::WrongBlock) << -1 << QByteArray()
                                 << Hex("AAAA33054120") + Hex(kInfoBody).mid(6) + Hex("8C")
                                 << QList<int>{0};
    QTest::newRow("wrong block given")
        << kindOf(FaultKind::WrongBlock) << 1 << QByteArray()
        << Hex("AAAA33054101") + Hex(kInfoBody).mid(6) + Hex("6D") << QList<int>{0};
    QTest::newRow("extra bytes") << kindOf(FaultKind::ExtraBytes) << -1 << QByteArray()
                                 << kInfo + Hex("000000") << QList<int>{0};
    QTest::newRow("another card") << kindOf(FaultKind::OtherCard) << -1 << QByteArray()
                                  << Hex("AAAA33064100") + Hex(kInfoBody).mid(6) + Hex("6D")
                                  << QList<int>{0};
    // 20 hex replaces 05 in the header alone; the card byte in the data stays. The sum rises by
    // 1B, from 6C to 87.
    QTest::newRow("another card given")
        << kindOf(FaultKind::OtherCard) << 0x20 << QByteArray()
        << Hex("AAAA33204100") + Hex(kInfoBody).mid(6) + Hex("87") << QList<int>{0};
    QTest::newRow("echo") << kindOf(FaultKind::Echo) << -1 << QByteArray()
                          << Hex(kReadCard5) + kInfo << QList<int>{0};
}

void SimBusTest::faultsShapeTheAnswer() {
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);
    QFETCH(QList<int>, chunkTimes);
    SimBus bus;
    // With line timing off, the chunk times show nothing but the delay of the fault.
    bus.SetInstant(true);
    bus.AddModule(5, 0);
    BusFault fault;
    fault.Kind = FaultKind(kind);
    fault.Value = value;
    fault.Bytes = bytes;
    bus.AddFault(fault);
    const BusSchedule schedule = bus.Serve(Hex(kReadCard5));
    QVERIFY(!schedule.Vanish);
    QCOMPARE(schedule.AllBytes().toHex(' ').toUpper(), expected.toHex(' ').toUpper());
    QCOMPARE(TimesOf(schedule).at, chunkTimes);
}

void SimBusTest::badChecksumSurvivesOtherFaults() {
    // Asked first, the bad checksum must still be wrong after the block is changed.
    SimBus bus;
    bus.SetInstant(true);
    bus.AddModule(5, 0);
    BusFault bad;
    bad.Kind = FaultKind::BadChecksum;
    bus.AddFault(bad);
    BusFault block;
    block.Kind = FaultKind::WrongBlock;
    bus.AddFault(block);
    // The block change alone gives 6C + 20 = 8C. 8D is one more, so the checksum is spoiled after
    // the block is changed, although that fault was added first.
    QCOMPARE(bus.Serve(Hex(kReadCard5)).AllBytes().toHex(' ').toUpper(),
             (Hex("AAAA33054120") + Hex(kInfoBody).mid(6) + Hex("8D")).toHex(' ').toUpper());
}

void SimBusTest::faultHitsOnlyItsModule() {
    SimBus bus;
    bus.SetInstant(true);
    bus.AddModule(5, 0);
    bus.AddModule(6, 0);
    BusFault fault;
    fault.Kind = FaultKind::NoAnswer;
    fault.Card = 5;
    bus.AddFault(fault);
    QVERIFY(bus.Serve(Hex(kReadCard5)).Chunks.isEmpty());
    QCOMPARE(bus.Serve(Hex("AAAA0306110017")).AllBytes().left(6), Hex("AAAA33064100"));
}

void SimBusTest::faultHitsOnlyItsRequests() {
    SimBus bus;
    bus.SetInstant(true);
    bus.AddModule(5, 0);
    BusFault fault;
    fault.Kind = FaultKind::BadChecksum;
    // Requests count from 1: the fault starts with the second and is used up after one hit, so the
    // third answer is whole again.
    fault.FirstRequest = 2;
    fault.Times = 1;
    bus.AddFault(fault);
    QCOMPARE(bus.Serve(Hex(kReadCard5)).AllBytes(), kInfo);
    QCOMPARE(bus.Serve(Hex(kReadCard5)).AllBytes(), Hex(kInfoBody) + Hex("6D"));
    QCOMPARE(bus.Serve(Hex(kReadCard5)).AllBytes(), kInfo);
    QCOMPARE(bus.RequestCount(), 3);
}

void SimBusTest::answersAtLineRate() {
    SimBus bus;
    bus.AddModule(5, 0);
    const BusSchedule schedule = bus.Serve(Hex(kReadCard5));
    QCOMPARE(schedule.AllBytes(), kInfo);
    // 7 request bytes, 5 ms turnaround, 55 answer bytes at 10 bits / 4800 baud: the last byte
    // lands at 14.6 + 5 + 114.6 ms; bytes come in bursts of 8 as they land.
    const ChunkTimes times = TimesOf(schedule);
    QCOMPARE(times.sizes, (QList<int>{8, 8, 8, 8, 8, 8, 7}));
    // Eight answer bytes take 16.7 ms, so the first burst is due at about 14.6 + 5 + 16.7 = 36.3
    // ms, rounded up to 37. The last, at 134.2 ms, becomes 135.
    QCOMPARE(times.at.first(), 37);
    QCOMPARE(times.at.last(), 135);
    for (int i = 1; i < times.at.size(); ++i)
        QVERIFY(times.at[i] > times.at[i - 1]);
}

void SimBusTest::everyModuleTakesTheAnyAddress() {
    SimBus bus;
    bus.SetInstant(true);
    bus.AddModule(5, 0);
    bus.AddModule(6, 1);
    const BusSchedule schedule = bus.Serve(Hex("AAAA03FF10000F"));
    const QByteArray all = schedule.AllBytes();
    // Both modules answer, one frame of 55 bytes after the other, in the order in which they were
    // added.
    QCOMPARE(all.size(), 110);
    QCOMPARE(all.left(6), Hex("AAAA33054000"));
    QCOMPARE(all.mid(55, 6), Hex("AAAA33064000"));
}

void SimBusTest::vanishesAfterRequests() {
    SimBus bus;
    bus.SetInstant(true);
    bus.AddModule(5, 0);
    bus.VanishAfter(2);
    QVERIFY(!bus.Serve(Hex(kReadCard5)).Vanish);
    QVERIFY(!bus.Serve(Hex(kReadCard5)).Vanish);
    // The limit of two is used up, so this request gets no bytes and only tells the caller that
    // the port is gone.
    const BusSchedule third = bus.Serve(Hex(kReadCard5));
    QVERIFY(third.Vanish);
    QVERIFY(third.Chunks.isEmpty());
    QVERIFY(bus.Vanished());
}

void SimBusTest::assemblesRequestsFromPieces() {
    RequestAssembler assembler;
    // Bytes before a start are dropped, but a final AA is held back, since the next piece may go
    // on with the second one.
    QVERIFY(assembler.Feed(Hex("0013AA")).isEmpty());
    QVERIFY(assembler.Feed(Hex("AA0305")).isEmpty());
    // This piece ends the first request, holds a whole second one, and leaves one AA that may
    // begin a third.
    const QList<QByteArray> frames = assembler.Feed(Hex("110016AAAA0306110017AA"));
    QCOMPARE(frames, (QList<QByteArray>{Hex(kReadCard5), Hex("AAAA0306110017")}));
    QCOMPARE(assembler.Pending(), Hex("AA"));
}
