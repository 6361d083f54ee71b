/*
 * Drives the network link over real TCP connections on the loopback. A Server plays the device
 * server, recording what arrives and replying either by hand or through onBytes, while a Rig
 * registers one address and collects the result of each open. Both ends share one thread, so what
 * one sends is noticed by the other only when the event loop runs; hence the QTRY macros around
 * such checks. A raw open needs just the connection, but an RFC 2217 open also needs the server to
 * play its part in the negotiation.
 */
#include "NetworkSerialLinkTest.h"

#include <memory>

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "serial/NetworkSerialLink.h"

namespace {

// fromHex skips characters that are not hex digits, so the strings below may use spaces to set
// commands apart.
QByteArray Hex(const char* text) {
    return QByteArray::fromHex(text);
}

// A device server of the test's own on 127.0.0.1 and a free port: it records what its latest
// client sent and sends what the test tells it.
struct Server {
    QTcpServer server;
    QPointer<QTcpSocket> client;
    // Grows over all reads and connections until a test clears it, so a command cut in two by TCP
    // can still be found whole.
    QByteArray received;
    int connections = 0;
    std::function<void(const QByteArray&)> onBytes; // for a server that answers by itself

    Server() {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            // Takes every connection that is waiting, since one signal may stand for several.
            while (QTcpSocket* next = server.nextPendingConnection()) {
                ++connections;
                client = next;
                QObject::connect(next, &QTcpSocket::readyRead, next, [this, next] {
                    const QByteArray bytes = next->readAll();
                    received += bytes;
                    if (onBytes)
                        onBytes(bytes);
                });
            }
        });
    }
    QString Address(const char* scheme) const {
        return QStringLiteral("%1://127.0.0.1:%2")
            .arg(QLatin1String(scheme))
            .arg(server.serverPort());
    }
    // The client must be set already. A raw open can succeed before the server has accepted the
    // connection, so the raw tests wait for server.client first. The flush hands the bytes to the
    // system without waiting for the event loop.
    void Send(const QByteArray& bytes) {
        client->write(bytes);
        client->flush();
    }
    // Answers the client's offers as an RFC 2217 server does: DO COM-PORT-OPTION, then the
    // purge's answer once the purge has come.
    void SpeakRfc2217() {
        // The whole of received is searched on each arrival, so doSent_ is needed to keep the DO
        // from being sent again.
        onBytes = [this](const QByteArray&) {
            if (received.contains(Hex("FFFB2C")) && !doSent_) {
                doSent_ = true;
                Send(Hex("FFFD2C"));
            }
            // The purge command is 7 bytes long. Moving the offset past each one found answers it
            // exactly once, even when several arrive in one read.
            while (received.indexOf(Hex("FFFA2C0C03FFF0"), purgedUpTo_) >= 0) {
                purgedUpTo_ = received.indexOf(Hex("FFFA2C0C03FFF0"), purgedUpTo_) + 7;
                Send(Hex("FFFA2C7003FFF0"));
            }
        };
    }

private:
    bool doSent_ = false;
    qsizetype purgedUpTo_ = 0;
};

// The link on one address of the port list, and the results of its opens as they come.
struct Rig {
    // Declared before the link, which is built from it: members are made in this order and
    // destroyed in reverse.
    PortRegistry registry;
    NetworkSerialLink link{registry};
    QObject context;
    QList<bool> results;
    int16_t n = 0;

    explicit Rig(const QString& address) { n = registry.AddDevice(address); }
    void StartOpen() {
        link.OpenPortThen(n, &context, [this](bool opened) { results.append(opened); });
    }
    // True only if exactly one result came and it was a success; a second callback by then would
    // make the lists differ.
    bool OpenNow() {
        results.clear();
        StartOpen();
        return QTest::qWaitFor([this] { return !results.isEmpty(); }, 10000) &&
               results == QList<bool>{true};
    }
    // Asks for a fresh list each time. An address that is not listed counts as not present.
    bool Present() {
        for (const PortEntry& entry : registry.ListSerialPorts())
            if (entry.Number == n)
                return entry.Present;
        return false;
    }
};

} // namespace

void NetworkSerialLinkTest::rawBytesPassAsTheyAre() {
    Server server;
    Rig rig(server.Address("tcp"));
    QVERIFY(rig.OpenNow());
    QVERIFY(rig.link.IsOpen());
    QCOMPARE(rig.link.LastOpenError().What, PortOpenError::Kind::None);
    QTRY_VERIFY(server.client);
    // The last byte is FF, which Telnet would double; on a raw connection it must go out single.
    QVERIFY(rig.link.WritePort(Hex("AAAA0305110016FF")));
    QTRY_COMPARE(server.received, Hex("AAAA0305110016FF"));
    server.Send(Hex("AAAA37FFFF00"));
    QTRY_COMPARE(rig.link.BytesWaiting(), 6);
    // Six bytes are waiting, so a minimum of 7 returns nothing and leaves them for the next read.
    QCOMPARE(rig.link.ReadWaiting(7), QByteArray());
    QCOMPARE(rig.link.ReadWaiting(6), Hex("AAAA37FFFF00"));
    QCOMPARE(rig.link.BytesWaiting(), 0);
}

void NetworkSerialLinkTest::connectionStaysForTheNextOpen() {
    Server server;
    Rig rig(server.Address("tcp"));
    QVERIFY(rig.OpenNow());
    QTRY_VERIFY(server.client);
    // ClosePort ends the use of the port, after which writes fail, but leaves the TCP connection
    // up.
    QVERIFY(rig.link.ClosePort());
    QVERIFY(!rig.link.IsOpen());
    QVERIFY(!rig.link.WritePort(Hex("AA")));
    QCOMPARE(rig.link.BytesWaiting(), 0);
    // The reopen takes the connection that is up, at once.
    rig.results.clear();
    rig.StartOpen();
    // Compared without waiting: the callback has to run inside StartOpen when the connection is
    // still there.
    QCOMPARE(rig.results, QList<bool>{true});
    QCOMPARE(rig.link.BytesWaiting(), 0);
    QVERIFY(rig.link.WritePort(Hex("AAAA")));
    QTRY_COMPARE(server.received, Hex("AAAA"));
    QCOMPARE(server.connections, 1);
}

void NetworkSerialLinkTest::rfc2217OpeningSetsTheLineAndPurges() {
    Server server;
    server.SpeakRfc2217();
    Rig rig(server.Address("rfc2217"));
    rig.StartOpen();
    QTRY_VERIFY(rig.results == QList<bool>{true});
    // The offers, and once the server said DO COM-PORT-OPTION: 4800 baud, 8 data bits, no
    // parity, one stop bit, the purge of both buffers.
    QCOMPARE(server.received, Hex("FFFB2C FFFB00 FFFD00 FFFB03 FFFD03"
                                  "FFFA2C01000012C0FFF0 FFFA2C0208FFF0 FFFA2C0301FFF0 "
                                  "FFFA2C0401FFF0 FFFA2C0C03FFF0"));
    QVERIFY(rig.Present());
}

void NetworkSerialLinkTest::rfc2217EscapesBothWays() {
    Server server;
    server.SpeakRfc2217();
    Rig rig(server.Address("rfc2217"));
    QVERIFY(rig.OpenNow());
    // Drops the recorded negotiation, so that the comparison below sees the write alone.
    server.received.clear();
    QVERIFY(rig.link.WritePort(Hex("AAAA05FF12FF")));
    // Telnet marks its commands with FF, so a data byte FF is sent twice: six bytes with two FFs
    // become eight.
    QTRY_COMPARE(server.received, Hex("AAAA05FFFF12FFFF"));
    // A server's own commands between the bytes are not the module's.
    server.Send(Hex("AAFFFF37 FFF1 FFFA2C6A10FFF0 FFFFFFFF"));
    // Of what was sent, AA, one FF for the first pair, 37 and two FFs for the last four bytes are
    // data. The command FFF1 and the block from FFFA to FFF0 vanish, which leaves five.
    QTRY_COMPARE(rig.link.BytesWaiting(), 5);
    QCOMPARE(rig.link.ReadWaiting(0), Hex("AAFF37FFFF"));
}

void NetworkSerialLinkTest::rfc2217ReopenPurgesWhatCameBefore() {
    Server server;
    server.SpeakRfc2217();
    Rig rig(server.Address("rfc2217"));
    QVERIFY(rig.OpenNow());
    QVERIFY(rig.link.ClosePort());
    // The server answers the purge of the reopen only after the bytes of a late answer.
    server.onBytes = {};
    server.received.clear();
    rig.results.clear();
    rig.StartOpen();
    // The reopen reports success without waiting for the purge's answer, which this server has not
    // sent.
    QCOMPARE(rig.results, QList<bool>{true});
    QVERIFY(rig.link.WritePort(Hex("AAAA")));
    // The purge goes out ahead of the first write.
    QTRY_COMPARE(server.received, Hex("FFFA2C0C03FFF0 AAAA"));
    // In two writes, so that the purge's answer may come cut in two.
    server.Send(Hex("0102FFFA2C70"));
    // The first part must have left the server before the second is written, or both could go out
    // as one.
    QTRY_COMPARE(server.client->bytesToWrite(), qint64(0));
    server.Send(Hex("03FFF0 AAAA37"));
    // 0102 came before the purge's answer and is thrown away; only the three bytes after it count.
    QTRY_COMPARE(rig.link.BytesWaiting(), 3);
    QCOMPARE(rig.link.ReadWaiting(0), Hex("AAAA37"));
    QCOMPARE(server.connections, 1);
}

void NetworkSerialLinkTest::failedOpensSayWhy_data() {
    QTest::addColumn<QString>("kind"); // how the server is made
    QTest::addColumn<QString>("reason");
    QTest::newRow("refused") << "refused"
                             << "refused";
    QTest::newRow("host not found") << "unknown host"
                                    << "not found";
    QTest::newRow("malformed address") << "malformed"
                                       << "outside 1..65535";
    QTest::newRow("RFC 2217 server that never answers")
        << "silent"
        << "did not answer the RFC 2217 negotiation within 2 s";
    QTest::newRow("raw server behind an rfc2217 address") << "refuses option"
                                                          << "does not take COM-PORT-OPTION";
    QTest::newRow("server that hangs up") << "hangs up"
                                          << "closed the connection";
    QTest::newRow("server that keeps its own baud rate") << "keeps 9600"
                                                         << "answered 9600";
}

void NetworkSerialLinkTest::failedOpensSayWhy() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    Server server;
    QString address = server.Address("rfc2217");
    // The kind "silent" needs no branch: without onBytes the server accepts the connection and
    // says nothing.
    if (kind == u"refused") {
        // The address is taken before the server closes, because serverPort() is 0 once it no
        // longer listens.
        address = server.Address("tcp");
        server.server.close();
    } else if (kind == u"unknown host") {
        // The .invalid domain is reserved, so no lookup can find this host.
        address = QStringLiteral("tcp://no-such-host.invalid:4001");
    } else if (kind == u"malformed") {
        // The registry takes this address as it stands; it is the open that refuses it, as 70000
        // is above 65535.
        address = QStringLiteral("tcp://127.0.0.1:70000");
    } else if (kind == u"refuses option") {
        server.onBytes = [&server](const QByteArray&) { server.Send(Hex("FFFE2C")); };
    } else if (kind == u"keeps 9600") {
        // Answers in two steps, the DO after the last offer and the settings after the purge. It
        // reports 00002580, which is 9600, in place of the 4800 asked for. Both steps match the
        // end of received, so they depend on the order in which the link sends its commands.
        server.onBytes = [&server](const QByteArray&) {
            if (server.received.endsWith(Hex("FFFB03FFFD03")))
                server.Send(Hex("FFFD2C"));
            if (server.received.endsWith(Hex("FFFA2C0C03FFF0")))
                server.Send(Hex("FFFA2C6500002580FFF0 FFFA2C6608FFF0 FFFA2C7003FFF0"));
        };
    } else if (kind == u"hangs up") {
        // Connected after the Server's own handler. Qt calls slots in the order of connection, so
        // client is already set when this one runs.
        QObject::connect(&server.server, &QTcpServer::newConnection, &server.server,
                         [&server] { server.client->disconnectFromHost(); });
    }
    Rig rig(address);
    rig.StartOpen();
    // Within the limit, whatever the failure.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.results.isEmpty(), NetworkSerialLink::kConnectLimitMs + 2000);
    // One failed open gives one callback, with no second report from the time limit.
    QCOMPARE(rig.results, QList<bool>{false});
    QVERIFY(!rig.link.IsOpen());
    const PortOpenError error = rig.link.LastOpenError();
    QCOMPARE(error.Device, address);
    QVERIFY2(error.Reason.contains(reason, Qt::CaseInsensitive), qPrintable(error.Reason));
    // These failures also make the registry list the address as not present.
    if (kind != u"malformed")
        QVERIFY(!rig.Present());
    if (kind == u"keeps 9600") {
        QCOMPARE(error.What, PortOpenError::Kind::SettingRefused);
        QCOMPARE(error.Refused, LineSetting::BaudRate);
    }
    QCOMPARE(rig.link.BytesWaiting(), 0);
}

void NetworkSerialLinkTest::closeLetsAnOpenOnItsWayGo() {
    Server server; // says nothing: the RFC 2217 open waits for its DO
    Rig rig(server.Address("rfc2217"));
    rig.StartOpen();
    QTRY_VERIFY(server.client);
    // Unlike a close after a finished open, this one has to drop the connection as well.
    QVERIFY(rig.link.ClosePort());
    QTRY_VERIFY(server.client->state() != QAbstractSocket::ConnectedState ||
                !server.client->isValid());
    // Waits past the connect limit, so that a timer left running would have reported by now. A
    // cancelled open calls back with neither true nor false.
    QTest::qWait(NetworkSerialLink::kConnectLimitMs + 200);
    QCOMPARE(rig.results, QList<bool>{});
}

void NetworkSerialLinkTest::droppedConnectionIsAVanishedPort() {
    Server server;
    Rig rig(server.Address("tcp"));
    QVERIFY(rig.OpenNow());
    QTRY_VERIFY(server.client);
    // Half an answer, then the server goes.
    server.Send(Hex("AAAA3705"));
    QTRY_COMPARE(rig.link.BytesWaiting(), 4);
    server.client->disconnectFromHost();
    // The loss alone closes the link; ClosePort has not been called yet.
    QTRY_VERIFY(!rig.link.IsOpen());
    QVERIFY(!rig.link.WritePort(Hex("AA")));
    // Bytes that arrived before the drop can still be read afterwards.
    QCOMPARE(rig.link.ReadWaiting(0), Hex("AAAA3705"));
    QCOMPARE(rig.link.LostError().Device, server.Address("tcp"));
    QVERIFY2(rig.link.LostError().Reason.contains(u"closed the connection"),
             qPrintable(rig.link.LostError().Reason));
    QVERIFY(!rig.Present());
    // The next open connects again.
    QVERIFY(rig.link.ClosePort());
    QVERIFY(rig.OpenNow());
    // A successful open clears the loss recorded earlier.
    QCOMPARE(rig.link.LostError().What, PortOpenError::Kind::None);
    QTRY_COMPARE(server.connections, 2);
    QVERIFY(rig.Present());
}

void NetworkSerialLinkTest::arrivalNoticeFromTheEventLoop() {
    Server server;
    Rig rig(server.Address("tcp"));
    int notices = 0;
    rig.link.SetArrivalNotice([&notices] { ++notices; });
    QVERIFY(rig.OpenNow());
    QTRY_VERIFY(server.client);
    server.Send(Hex("AAAA"));
    // Any number above zero will do, since TCP may deliver the two bytes in more than one piece.
    QTRY_VERIFY(notices > 0);
    QCOMPARE(rig.link.BytesWaiting(), 2);
    // An empty function removes the notice; bytes go on arriving without it.
    rig.link.SetArrivalNotice({});
    server.Send(Hex("37"));
    QTRY_COMPARE(rig.link.BytesWaiting(), 3);
    const int before = notices;
    // Gives a stray notice 20 ms of event loop to show itself before the counts are compared.
    QTest::qWait(20);
    QCOMPARE(notices, before);
}
