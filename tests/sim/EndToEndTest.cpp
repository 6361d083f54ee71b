/*
 * Starts the simulator program as a child process and checks the frames that come back over its
 * pseudo-terminals. A test that needs a port starts a SimProcess, puts its path in TARVEX_PORTS
 * and then builds a PortRegistry, which turns the path into the number that QtSerialLink opens.
 * The variable is set before the registry exists. Module state lives in the child process, so it
 * outlasts the open and close that every Exchange makes.
 */
#include "EndToEndTest.h"

#include <memory>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "model/TypeCatalogue.h"
#include "serial/PortList.h"
#include "serial/QtSerialLink.h"
#include "tests/support/SimProcess.h"

namespace {

QByteArray Hex(const char* text) {
    return QByteArray::fromHex(text);
}

// The program's road for one exchange: open, write, poll until the answer is in, read, close.
QByteArray Exchange(QtSerialLink& link, int16_t port, const QByteArray& request, int expected,
                    int waitMs = 3000) {
    // A failed open hands back the reason in place of the answer. It matches no expected frame,
    // and a step that waits for silence fails too instead of passing on a port that never opened.
    if (!link.OpenPort(port)) {
        const PortOpenError error = link.LastOpenError();
        return QStringLiteral("open of %1 failed: %2").arg(error.Device, error.Reason).toUtf8();
    }
    link.WritePort(request);
    QElapsedTimer clock;
    clock.start();
    QByteArray answer;
    while (clock.elapsed() < waitMs) {
        // The argument is the least number of bytes to collect, so a frame still arriving is left
        // until it is whole. When silence is expected the poll asks for one byte, and a stray byte
        // then fails the caller's check.
        answer = link.ReadWaiting(expected > 0 ? expected : 1);
        if (!answer.isEmpty())
            break;
        QThread::msleep(10);
    }
    link.ClosePort();
    return answer;
}

// Finds the path by exact match in the registry's list; 0 means that it is not listed, since real
// numbers are above 0.
int16_t NumberOf(PortRegistry& registry, const QString& device) {
    for (const PortEntry& entry : registry.ListSerialPorts())
        if (entry.Device == device)
            return entry.Number;
    return 0;
}

QString Spaced(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace

// Qt Test calls this after every test function, failed ones included, so a path cannot leak into
// the next test's registry.
void EndToEndTest::cleanup() {
    qunsetenv("TARVEX_PORTS");
}

void EndToEndTest::answersEveryKindOfRequest() {
    SimProcess sim(
        QStringLiteral(TARVEX_SIM_PROGRAM),
        {"--module", "card=1,type=0", "--module", "card=2,type=3", "--module", "card=7,type=4"});
    QCOMPARE(sim.Paths.size(), 1);
    qputenv("TARVEX_PORTS", sim.Paths.first().toLocal8Bit());
    PortRegistry registry;
    const int16_t port = NumberOf(registry, sim.Paths.first());
    QVERIFY(port > 0);
    QtSerialLink link(registry);

    // A frame is AA AA, a length, card, code, block, data and a checksum. The length counts from
    // the card to the last data byte, so 33 hex (51) makes a frame of 55. The checksum is the low
    // byte of the sum over the same bytes: 02 + 11 + 01 = 14 for AAAA0302110114. An answer has the
    // request's code plus 30 hex.
    struct Step {
        const char* what;
        const char* request;
        const char* answer; // empty: no answer
    };
    // In order: the module keeps what it is written, and a balance shows in a later read.
    const Step steps[] = {
        {"information of card 1", "AAAA0301110012",
         "AAAA33014100"
         "01D107000A020101010201010100"
         "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F2021"
         "60"},
        {"channels 1-4 of the RX-820", "AAAA0302110114",
         "AAAA33024101"
         "002C0100006400000AF40100"
         "01540111016E00010B040201"
         "027C0120027800020C140202"
         "03A40101038200030D240203"
         "63"},
        {"channels 13-16 of the RX-830", "AAAA030711041C",
         "AAAA33074104"
         "050C030001DC000016B4020C"
         "0634031102E6000117C4020D"
         "005C032003F0000218D4020E"
         "0184030104FA000319E4020F"
         "3E"},
        {"non-operate 1-4 of the RX-830", "AAAA030711051D",
         "AAAA33074105"
         "0A151617F4019301960199011E0B2021AE010402B401B701"
         "28290C2BCC01CF011402D5013233340DEA01ED01F0012402"
         "86"},
        {"calibration 1, 2 of the RX-820", "AAAA030211091C",
         "AAAA33024109"
         "1027112712271327142715271627172718271927"
         "1A27"
         "7427752776277727782779277A277B277C277D27"
         "7E27"
         "00000000"
         "C0"},
        {"calibration 3, 4 of the RX-710", "AAAA0301110A1C",
         "AAAA3301410A"
         "D827D927DA27DB27DC00DD00DE00DF00"
         "3C283D283E283F28E600E700E800E900"
         "00000000000000000000000000000000"
         "F8"},
        {"calibration 15, 16 of the RX-830", "AAAA0307111028",
         "AAAA33074110"
         "882C892C8A2C8B2C5401550156015701"
         "EC2CED2CEE2CEF2C5E015F0160016101"
         "00000000000000000000000000000000"
         "70"},
        {"channel write to card 1",
         "AAAA33011201"
         "000000010064000000000000000000010064000000000000"
         "000000010064000000000000000000010064000000000000"
         "A8",
         "AAAA33014201"
         "000000010064000000000000000000010064000000000000"
         "000000010064000000000000000000010064000000000000"
         "D8"},
        {"channel read-back of card 1", "AAAA0301110113",
         "AAAA33014101"
         "000000010064000000000000000000010064000000000000"
         "000000010064000000000000000000010064000000000000"
         "D7"},
        {"calibration write of channels 3, 4 of the RX-820",
         "AAAA3302120A"
         "983A0100020003000400050006000700080009000A00"
         "10270B000C000D000E000F0010001100120013001400"
         "00000000"
         "F9",
         "AAAA3302420A"
         "983A0100020003000400050006000700080009000A00"
         "10270B000C000D000E000F0010001100120013001400"
         "00000000"
         "29"},
        {"calibration read-back of the RX-820", "AAAA0302110A1D",
         "AAAA3302410A"
         "983A0100020003000400050006000700080009000A00"
         "10270B000C000D000E000F0010001100120013001400"
         "00000000"
         "28"},
        {"balance of channels 1, 3, 16 of card 2", "AAAA06021400090580A4", "AAAA06024400090580D4"},
        {"balance values read back", "AAAA0302110114",
         "AAAA33024101"
         "00F50100006400000AF40100"
         "01540111016E00010B040201"
         "021D0220027800020C140202"
         "03A40101038200030D240203"
         "CE"},
        {"no module with card 9", "AAAA030911001A", ""},
    };
    for (const Step& step : steps) {
        const QByteArray expected = Hex(step.answer);
        // At line rate a read takes about 135 ms: 7 bytes out, 5 ms turnaround, 55 bytes back. So
        // 500 ms of quiet counts as no answer, while 3000 ms is only an upper limit.
        const QByteArray got = Exchange(link, port, Hex(step.request), int(expected.size()),
                                        expected.isEmpty() ? 500 : 3000);
        QVERIFY2(
            Spaced(got) == Spaced(expected),
            qPrintable(QStringLiteral("%1: got %2").arg(QLatin1String(step.what), Spaced(got))));
    }
    // The log is written from the simulator's side: <- is a request that arrived, -> an answer it
    // sent.
    const QString log = sim.Log();
    QVERIFY(log.contains("<- AA AA 03 01 11 00 12"));
    QVERIFY(log.contains("-> AA AA 06 02 44 00 09 05 80 D4"));
    QVERIFY(log.contains("no answer"));
}

void EndToEndTest::anyAddressReachesTheOnlyModule() {
    // Modules named after --bus belong to the second bus, so card 4 is alone on the first and card
    // 5 alone on the second.
    SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM),
                   {"--module", "card=4,type=0", "--bus", "--module", "card=5,type=1", "--instant"},
                   2);
    QCOMPARE(sim.Paths.size(), 2);
    qputenv("TARVEX_PORTS", (sim.Paths[0] + ':' + sim.Paths[1]).toLocal8Bit());
    PortRegistry registry;
    const int16_t port = NumberOf(registry, sim.Paths[1]);
    QVERIFY(port > 0);
    QtSerialLink link(registry);
    // FF reaches the module whatever its number, and the answer carries its own, 05. The serial
    // 4408 is low byte first: 0844 hex is 2116 = 2000 + 111 x 1 + 5.
    QCOMPARE(Spaced(Exchange(link, port, Hex("AAAA03FF10000F"), 55)),
             Spaced(Hex("AAAA33054000"
                        "054408010B020101020101010201"
                        "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F2021"
                        "DF")));
    // The card number change: the only module takes card number 3 and the written fields.
    const QByteArray written = Hex("03D2040302010203040506070809") + QByteArray(34, '\0');
    // The 14 bytes and 34 zeros fill the 48 data bytes. The answer already carries the new number
    // 03. The data adds 0B to either checksum: FF + 12 + 0B ends in 1C, and 03 + 42 + 0B is 50.
    QCOMPARE(Spaced(Exchange(link, port, Hex("AAAA33FF1200") + written + Hex("1C"), 55)),
             Spaced(Hex("AAAA33034200") + written + Hex("50")));
    QCOMPARE(Spaced(Exchange(link, port, Hex("AAAA0303110014"), 55)),
             Spaced(Hex("AAAA33034100") + written + Hex("4F")));
    QVERIFY(Exchange(link, port, Hex("AAAA0305110016"), 1, 400).isEmpty());
    // The other bus never heard any of it.
    const int16_t first = NumberOf(registry, sim.Paths[0]);
    // Had the write to FF reached this bus as well, its module would now be card 3 and leave card
    // 4's request unanswered.
    QCOMPARE(Exchange(link, first, Hex("AAAA0304110015"), 55).left(6), Hex("AAAA33044100"));
}

void EndToEndTest::servesAcrossManyOpens() {
    // Every Exchange opens and closes the port, so the simulator sees its user leave and come back
    // twenty times.
    SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM), {"--module", "card=1,type=0", "--instant"});
    QCOMPARE(sim.Paths.size(), 1);
    qputenv("TARVEX_PORTS", sim.Paths.first().toLocal8Bit());
    PortRegistry registry;
    const int16_t port = NumberOf(registry, sim.Paths.first());
    QtSerialLink link(registry);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(Exchange(link, port, Hex("AAAA0301110012"), 55).size(), 55);
}

void EndToEndTest::vanishingPortIsSurvived() {
    // Under a link of its own, which goes with the port: a pseudo-terminal that another program
    // makes meanwhile may take the device's name, never the link's.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString bus = folder.filePath(QStringLiteral("bus"));
    // One request is served; the second, sent further down, makes the port and its link go away.
    SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM), {"--module", "card=1,type=0", "--instant",
                                                        "--vanish-after", "1", "--link", bus});
    QCOMPARE(sim.Paths.size(), 1);
    qputenv("TARVEX_PORTS", bus.toLocal8Bit());
    PortRegistry registry;
    const int16_t port = NumberOf(registry, bus);
    QtSerialLink link(registry);
    QCOMPARE(Exchange(link, port, Hex("AAAA0301110012"), 55).size(), 55);

    QVERIFY(link.OpenPort(port));
    QVERIFY(link.WritePort(Hex("AAAA0301110012")));
    QElapsedTimer clock;
    clock.start();
    // The link learns of the loss with some delay. The loop gives it two chances to notice,
    // through the event loop and through a call into the link.
    while (link.IsOpen() && clock.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        link.BytesWaiting();
        QThread::msleep(10);
    }
    QVERIFY(!link.IsOpen());
    QCOMPARE(link.BytesWaiting(), 0);
    QVERIFY(link.ReadWaiting(0).isEmpty());
    QVERIFY(link.ClosePort());
    // The number is still known, but the path behind it went with the port.
    QVERIFY(!link.OpenPort(port));
    QVERIFY(sim.Log().contains("vanishes"));
}

void EndToEndTest::badArgumentsExitWithStatus2_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown option") << QStringList{"--frob"};
    QTest::newRow("card too large") << QStringList{"--module", "card=256,type=0"};
    // Types count from 0, so kModelCount itself is the first one out of range, also after a model
    // is added.
    QTest::newRow("type too large")
        << QStringList{"--module", QStringLiteral("card=1,type=%1").arg(kModelCount)};
    QTest::newRow("module without card") << QStringList{"--module", "type=1"};
    QTest::newRow("unknown fault") << QStringList{"--fault", "gremlins"};
    QTest::newRow("fault option of another kind") << QStringList{"--fault", "echo,ms=5"};
    QTest::newRow("odd hex") << QStringList{"--fault", "noise,bytes=ABC"};
    QTest::newRow("missing value") << QStringList{"--module"};
}

void EndToEndTest::badArgumentsExitWithStatus2() {
    QFETCH(QStringList, arguments);
    QProcess process;
    process.start(QStringLiteral(TARVEX_SIM_PROGRAM), arguments);
    // Arguments that were wrongly accepted would leave the simulator serving its port, and this
    // wait would run out after 10 s.
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    const QByteArray error = process.readAllStandardError();
    QCOMPARE(error.count('\n'), 1);
    QVERIFY(error.startsWith("tarvex-sim: "));
    QVERIFY(process.readAllStandardOutput().isEmpty());
}

void EndToEndTest::endsCleanlyOnSigterm() {
    QTemporaryDir dir;
    const QString linkPath = dir.filePath("bus");
    auto sim =
        std::make_unique<SimProcess>(QStringLiteral(TARVEX_SIM_PROGRAM),
                                     QStringList{"--module", "card=1,type=0", "--link", linkPath});
    QCOMPARE(sim->Paths.size(), 1);
    QCOMPARE(QFileInfo(linkPath).symLinkTarget(), sim->Paths.first());
    // Through the link, as a user would point TARVEX_PORTS at it.
    qputenv("TARVEX_PORTS", linkPath.toLocal8Bit());
    PortRegistry registry;
    const int16_t port = NumberOf(registry, linkPath);
    QVERIFY(port > 0);
    QtSerialLink link(registry);
    QCOMPARE(Exchange(link, port, Hex("AAAA0301110012"), 55).left(6), Hex("AAAA33014100"));
    QCOMPARE(sim->Stop(), 0);
    // exists() follows a link and is false when the target is gone, so isSymLink() is needed to
    // catch a link left dangling after its pseudo-terminal has closed.
    QVERIFY(!QFileInfo::exists(linkPath) && !QFileInfo(linkPath).isSymLink());
}
