/*
 * Feeds ParseSimOptions lists of command-line words and checks the SimOptions that come back, or
 * the error reported for lists that must be refused. The table-driven tests run once per row of
 * their _data slot, whose columns QFETCH finds by name and type. Where success is expected,
 * QVERIFY2 comes before the first use of the optional: it leaves the test on failure, so an empty
 * result is not read, and it shows the parser's error.
 */
#include "SimOptionsTest.h"

#include <QTest>

#include "sim/SimOptions.h"

void SimOptionsTest::groupsOptionsIntoBuses_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("modulesPerBus");
    QTest::newRow("no --bus") << QStringList{"--module", "card=1", "--module", "card=2,type=3"}
                              << QList<int>{2};
    QTest::newRow("leading --bus") << QStringList{"--bus", "--module", "card=1"} << QList<int>{1};
    QTest::newRow("options then --bus")
        << QStringList{"--module", "card=1", "--bus", "--module", "card=2"} << QList<int>{1, 1};
    // The leading --bus opens the first bus rather than leaving an empty one before it, while two
    // in a row do make an empty bus: 1, 0 and 1 modules.
    QTest::newRow("every bus marked")
        << QStringList{"--bus", "--module", "card=1", "--bus", "--bus", "--module", "card=2"}
        << QList<int>{1, 0, 1};
    // If --log counted as an option of a bus, the --bus after it would start a second one and the
    // counts would be 0 and 1.
    QTest::newRow("log belongs to no bus")
        << QStringList{"--log", "x.log", "--bus", "--module", "card=1"} << QList<int>{1};
}

void SimOptionsTest::groupsOptionsIntoBuses() {
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, modulesPerBus);
    QString error;
    const std::optional<SimOptions> options = ParseSimOptions(arguments, error);
    QVERIFY2(options, qPrintable(error));
    QList<int> counts;
    for (const BusOptions& bus : options->Buses)
        counts.append(int(bus.Modules.size()));
    QCOMPARE(counts, modulesPerBus);
}

void SimOptionsTest::readsFaults() {
    QString error;
    const std::optional<SimOptions> options = ParseSimOptions(
        {"--module", "card=5,type=7", "--fault", "late,ms=250,card=5,from=3,times=2", "--fault",
         "noise,bytes=55AA00", "--fault", "split,at=10", "--fault", "other-card,as=0x20",
         "--vanish-after", "4", "--instant", "--link", "/tmp/bus"},
        error);
    QVERIFY2(options, qPrintable(error));
    // Without any --bus, all the options land on one implied bus.
    const BusOptions& bus = options->Buses.first();
    QCOMPARE(bus.Modules.first().Card, uint8_t(5));
    QCOMPARE(bus.Modules.first().Type, uint8_t(7));
    QCOMPARE(bus.Faults.size(), 4);
    const BusFault& late = bus.Faults[0];
    QCOMPARE(late.Kind, FaultKind::Late);
    QCOMPARE(late.Value, 250);
    QCOMPARE(late.Card, 5);
    QCOMPARE(late.FirstRequest, 3);
    QCOMPARE(late.Times, 2);
    // from=3 with times=2 covers requests 3 and 4, so 2 and 5 are the nearest misses on either
    // side.
    QVERIFY(!late.Hits(2, 5) && late.Hits(3, 5) && late.Hits(4, 5) && !late.Hits(5, 5));
    // Request 3 is within the range, so only the card number can rule this one out.
    QVERIFY(!late.Hits(3, 6));
    QCOMPARE(bus.Faults[1].Bytes, QByteArray::fromHex("55AA00"));
    QCOMPARE(bus.Faults[2].SplitAt, 10);
    // The at= of a split has a field of its own, so Value stays at -1, which stands for no number
    // given.
    QCOMPARE(bus.Faults[2].Value, -1);
    QCOMPARE(bus.Faults[3].Kind, FaultKind::OtherCard);
    QCOMPARE(bus.Faults[3].Value, 0x20);
    QCOMPARE(bus.VanishAfter, 4);
    QVERIFY(bus.Instant);
    QCOMPARE(bus.Link, QStringLiteral("/tmp/bus"));
}

void SimOptionsTest::readsCardNumbers_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("card");
    QTest::newRow("decimal") << "card=10" << 10;
    // Choosing the base by C prefix rules would read 010 as octal, which is 8.
    QTest::newRow("leading zero is still decimal") << "card=010" << 10;
    // As octal, 08 would be refused outright, since 8 is no octal digit.
    QTest::newRow("leading zero before 8") << "card=08" << 8;
    QTest::newRow("hexadecimal") << "card=0x1F" << 31;
    QTest::newRow("largest") << "card=255" << 255;
}

void SimOptionsTest::readsCardNumbers() {
    QFETCH(QString, module);
    QFETCH(int, card);
    QString error;
    const std::optional<SimOptions> options = ParseSimOptions({"--module", module}, error);
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(int(options->Buses.first().Modules.first().Card), card);
}

void SimOptionsTest::rejectsBadArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("card 256") << QStringList{"--module", "card=256"};
    QTest::newRow("negative type") << QStringList{"--module", "card=1,type=-1"};
    QTest::newRow("unknown module key") << QStringList{"--module", "card=1,colour=red"};
    QTest::newRow("key twice") << QStringList{"--module", "card=1,card=2"};
    QTest::newRow("two kinds") << QStringList{"--fault", "late,echo"};
    QTest::newRow("block for late") << QStringList{"--fault", "late,block=3"};
    QTest::newRow("card 256 for another card") << QStringList{"--fault", "other-card,as=256"};
    QTest::newRow("as for echo") << QStringList{"--fault", "echo,as=3"};
    // Requests are counted from 1, so 0 names none.
    QTest::newRow("from 0") << QStringList{"--fault", "echo,from=0"};
    QTest::newRow("not hex") << QStringList{"--fault", "extra,bytes=ZZ"};
    QTest::newRow("vanish 0") << QStringList{"--vanish-after", "0"};
    QTest::newRow("empty link") << QStringList{"--link", ""};
    QTest::newRow("stray word") << QStringList{"card=1"};
    QTest::newRow("hex prefix without digits") << QStringList{"--module", "card=0x"};
    // Port numbers have 16 bits, so 65535 is the largest and this is the first one beyond it.
    QTest::newRow("tcp port too high") << QStringList{"--tcp", "65536"};
    QTest::newRow("rfc2217 port not a number") << QStringList{"--rfc2217", "x"};
    QTest::newRow("tcp without a port") << QStringList{"--tcp"};
}

void SimOptionsTest::readsNetworkPortsPerBus() {
    QString error;
    const std::optional<SimOptions> options = ParseSimOptions(
        {"--tcp", "4001", "--bus", "--rfc2217", "0", "--bus", "--module", "card=1"}, error);
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(options->Buses.size(), 3);
    // Each bus keeps its own ports, with -1 for none; the 0 given to the second bus must stay
    // distinct from that.
    QCOMPARE(options->Buses[0].TcpPort, 4001);
    QCOMPARE(options->Buses[0].Rfc2217Port, -1);
    QCOMPARE(options->Buses[1].TcpPort, -1);
    QCOMPARE(options->Buses[1].Rfc2217Port, 0);
    QCOMPARE(options->Buses[2].TcpPort, -1);
    QCOMPARE(options->Buses[2].Rfc2217Port, -1);
}

void SimOptionsTest::rejectsBadArguments() {
    QFETCH(QStringList, arguments);
    QString error;
    QVERIFY(!ParseSimOptions(arguments, error));
    QVERIFY(!error.isEmpty());
    // The error has to fit on one line.
    QVERIFY(!error.contains(u'\n'));
}
