/*
 * Checks how network addresses are read and how a port list that mixes them with device names is
 * split. Every check is driven by a table: the _data slot fills the rows and the slot of the same
 * name runs once for each. Accepted addresses are parsed and written back, while refused ones must
 * leave a reason that contains the row's fragment. The splitting rows depend on the platform,
 * since colons separate entries only outside Windows.
 */
#include "NetworkAddressTest.h"

#include <QTest>

#include "serial/NetworkAddress.h"
#include "serial/PortList.h"

void NetworkAddressTest::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rfc2217");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("written");
    QTest::newRow("raw by number") << "tcp://192.168.1.20:4001" << false << "192.168.1.20" << 4001
                                   << "tcp://192.168.1.20:4001";
    QTest::newRow("rfc2217 by name") << "rfc2217://rig-7.local:2217" << true << "rig-7.local"
                                     << 2217 << "rfc2217://rig-7.local:2217";
    // The scheme is matched in either case and written back in lower case.
    QTest::newRow("scheme in capitals") << "TCP://host:1" << false << "host" << 1 << "tcp://host:1";
    // Host holds the address without its brackets, and Text() puts them back. 65535 is the highest
    // port accepted.
    QTest::newRow("IPv6 in brackets")
        << "rfc2217://[::1]:65535" << true << "::1" << 65535 << "rfc2217://[::1]:65535";
}

void NetworkAddressTest::parse() {
    QFETCH(QString, text);
    QVERIFY(NetworkAddress::LooksLikeAddress(text));
    QString error;
    // A refusal shows as an empty optional with the reason in error, which the next line prints if
    // the row fails.
    const std::optional<NetworkAddress> address = NetworkAddress::Parse(text, error);
    QVERIFY2(address, qPrintable(error));
    QFETCH(bool, rfc2217);
    QCOMPARE(address->Kind == NetworkAddress::Scheme::Rfc2217, rfc2217);
    QTEST(address->Host, "host");
    QTEST(int(address->Port), "port");
    QTEST(address->Text(), "written");
}

void NetworkAddressTest::refuse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown scheme")
        << "udp://host:4001"
        << "unknown scheme \"udp\" in udp://host:4001 (tcp:// or rfc2217://)";
    QTest::newRow("telnet is not rfc2217") << "telnet://host:23"
                                           << "unknown scheme \"telnet\"";
    QTest::newRow("no port") << "tcp://host"
                             << "no port in tcp://host (tcp://HOST:PORT)";
    QTest::newRow("empty port") << "tcp://host:"
                                << "no port in tcp://host:";
    QTest::newRow("no host") << "rfc2217://:2217"
                             << "no host in rfc2217://:2217";
    QTest::newRow("port 0") << "tcp://host:0"
                            << "the port 0 in tcp://host:0 is outside 1..65535";
    // One past the top of the range. Cut down to 16 bits, 65536 would become 0, so the check needs
    // the wider value.
    QTest::newRow("port too high") << "tcp://host:65536"
                                   << "is outside 1..65535";
    // The whole text after the colon must be a number; reading does not stop at 4001 and ignore
    // the rest.
    QTest::newRow("port not a number") << "tcp://host:4001x"
                                       << "is not a number 1..65535";
    QTest::newRow("port with a path") << "tcp://host:4001/bus"
                                      << "is not a number 1..65535";
    // Without brackets the colons of the host can't be told from the one before the port.
    QTest::newRow("IPv6 without brackets") << "tcp://::1:4001"
                                           << "goes in brackets";
    QTest::newRow("IPv6 unclosed") << "tcp://[::1:4001"
                                   << "no closing ]";
    QTest::newRow("host with a space") << "tcp://my host:4001"
                                       << "is not a host name";
}

void NetworkAddressTest::refuse() {
    QFETCH(QString, text);
    QFETCH(QString, error);
    QString said;
    QVERIFY(!NetworkAddress::Parse(text, said));
    QVERIFY2(said.contains(error), qPrintable(said));
    // The reason has to stay on one line.
    QVERIFY(!said.contains(u'\n'));
}

void NetworkAddressTest::splitPortsVariable_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("entries");
#ifndef Q_OS_WIN
    QTest::newRow("paths by colons")
        << "/dev/pts/3:/tmp/bus" << QStringList{"/dev/pts/3", "/tmp/bus"};
    // The colons after a scheme, inside brackets and before a port belong to the address. Only the
    // remaining three split, which gives four entries.
    QTest::newRow("addresses among paths")
        << "/dev/pts/3:tcp://10.0.0.5:4001:rfc2217://[fe80::1]:2217:/tmp/bus"
        << QStringList{"/dev/pts/3", "tcp://10.0.0.5:4001", "rfc2217://[fe80::1]:2217", "/tmp/bus"};
    QTest::newRow("semicolons too") << "tcp://a:1;/dev/ttyUSB0:rfc2217://b:2"
                                    << QStringList{"tcp://a:1", "/dev/ttyUSB0", "rfc2217://b:2"};
    // Splitting does not judge an address: the faulty /x stays with it, and the next colon still
    // separates.
    QTest::newRow("a malformed address stays one entry, refused when opened")
        << "tcp://host:4001/x:/dev/pts/4" << QStringList{"tcp://host:4001/x", "/dev/pts/4"};
#else
    QTest::newRow("addresses among ports")
        << "COM3;tcp://10.0.0.5:4001;rfc2217://b:2"
        << QStringList{"COM3", "tcp://10.0.0.5:4001", "rfc2217://b:2"};
#endif
    QTest::newRow("empty parts left out") << ";;tcp://a:1;;" << QStringList{"tcp://a:1"};
}

void NetworkAddressTest::splitPortsVariable() {
    QFETCH(QString, value);
    QTEST(PortRegistry::SplitPortsVariable(value), "entries");
}
