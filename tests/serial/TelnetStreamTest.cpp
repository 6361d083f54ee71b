/*
 * Checks both directions of the Telnet layer on plain byte strings, with no port or connection.
 * What the client sends is compared byte for byte with the expected commands. What a server sends
 * goes through a TelnetReader, whose Feed splits it into module bytes, replies to send back and
 * COM-port commands. The reader keeps its state from one Feed to the next, so each test makes its
 * own and feeds it in order.
 */
#include "TelnetStreamTest.h"

#include <QTest>

#include "serial/TelnetStream.h"

namespace {

// fromHex skips characters that are not hex digits, so the spaces in the literals below only set
// commands apart.
QByteArray Hex(const char* text) {
    return QByteArray::fromHex(text);
}

} // namespace

void TelnetStreamTest::whatTheClientSends() {
    // Each of the three FF bytes is doubled and the rest pass unchanged: 8 bytes become 11.
    QCOMPARE(Telnet::EscapeData(Hex("AAAA05FF12FFFF00")), Hex("AAAA05FFFF12FFFFFFFF00"));
    // WILL COM-PORT-OPTION, WILL and DO BINARY, WILL and DO SUPPRESS-GO-AHEAD.
    QCOMPARE(Telnet::ClientOffers(), Hex("FFFB2C FFFB00 FFFD00 FFFB03 FFFD03"));
    // 4800 baud as four bytes, most significant first; 8 data bits; parity none (1); one stop
    // bit (1).
    QCOMPARE(Telnet::LineSettings(4800),
             Hex("FFFA2C01000012C0FFF0 FFFA2C0208FFF0 FFFA2C0301FFF0 FFFA2C0401FFF0"));
    QCOMPARE(Telnet::PurgeBuffers(), Hex("FFFA2C0C03FFF0"));
    // A value byte of 0xFF inside a command is doubled as in the data.
    QCOMPARE(Telnet::ComPortCommand(1, Hex("0000FFFF")), Hex("FFFA2C010000FFFFFFFFFFF0"));
}

void TelnetStreamTest::readerSplitsDataFromCommands_data() {
    QTest::addColumn<QByteArray>("incoming");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("plain data") << Hex("AAAA3705") << Hex("AAAA3705") << QByteArray();
    QTest::newRow("IAC IAC is one 0xFF") << Hex("AAFFFF41FFFF") << Hex("AAFF41FF") << QByteArray();
    QTest::newRow("NOP and GA carry nothing")
        << Hex("AAFFF1BBFFF9CC") << Hex("AABBCC") << QByteArray();
    QTest::newRow("what the client offered needs no answer")
        << Hex("FFFD2CFFFD00FFFB00FFFB03AA") << Hex("AA") << QByteArray();
    // DO is answered with WONT and WILL with DONT: FFFD01 gives FFFC01, FFFB01 gives FFFE01.
    QTest::newRow("anything else asked is declined")
        << Hex("FFFD01FFFB01FFFD18AA") << Hex("AA") << Hex("FFFC01FFFE01FFFC18");
    QTest::newRow("refusals are not answered")
        << Hex("FFFE2CFFFC00") << QByteArray() << QByteArray();
    QTest::newRow("a server's notice of the line state")
        << Hex("AAFFFA2C6A10FFF0BB") << Hex("AABB") << QByteArray();
    // The doubled FF is a value byte, so the command runs on until FFF0 and the two zeros do not
    // leak into the data.
    QTest::newRow("IAC IAC inside a subnegotiation")
        << Hex("FFFA2C65FFFF0000FFF0AA") << Hex("AA") << QByteArray();
    // FFFD05 both ends the open command and counts as a request of its own, hence the refusal
    // FFFC05.
    QTest::newRow("a subnegotiation ended by another command")
        << Hex("FFFA2C6A10FFFD05AA") << Hex("AA") << Hex("FFFC05");
}

void TelnetStreamTest::readerSplitsDataFromCommands() {
    QFETCH(QByteArray, incoming);
    TelnetReader reader;
    const TelnetReader::Result result = reader.Feed(incoming);
    QTEST(result.Data, "data");
    QTEST(result.Reply, "reply");
}

void TelnetStreamTest::commandsCutBetweenDeliveries() {
    // Every byte alone: the reader's state carries over.
    const QByteArray incoming = Hex("AAFF FFAA FFFD2C FFFA2C70 03FFF0 BBFFFD01CC");
    TelnetReader reader;
    QByteArray data;
    QByteArray reply;
    QList<QByteArray> comPort;
    for (const char byte : incoming) {
        const TelnetReader::Result result = reader.Feed(QByteArray(1, byte));
        data += result.Data;
        reply += result.Reply;
        for (const auto& command : result.ComPort)
            comPort.append(command.Command);
    }
    QCOMPARE(data, Hex("AAFFAABBCC"));
    QCOMPARE(reply, Hex("FFFC01"));
    QCOMPARE(comPort, QList<QByteArray>{Hex("7003")});
}

void TelnetStreamTest::purgeAnswerMarksItsPlaceInTheData() {
    TelnetReader reader;
    const TelnetReader::Result result = reader.Feed(Hex("1122 FFFA2C7003FFF0 AAAA"));
    QCOMPARE(result.Data, Hex("1122AAAA"));
    QCOMPARE(result.ComPort.size(), 1);
    QCOMPARE(result.ComPort[0].Command, Hex("7003"));
    // The purge answer stood after 11 22, so a caller can tell those two bytes from the AAAA that
    // followed it.
    QCOMPARE(result.ComPort[0].DataBefore, qsizetype(2));
    const QList<TelnetReader::Option> none;
    QCOMPARE(result.Options, none);
}

void TelnetStreamTest::endlessSubnegotiationIsCut() {
    TelnetReader reader;
    const QByteArray start = Hex("FFFA2C6A");
    // Far more than the reader keeps. The excess is dropped, but only FFF0 ends the command, after
    // which AA is data again.
    reader.Feed(start + QByteArray(100000, '\x10'));
    const TelnetReader::Result result = reader.Feed(Hex("FFF0AA"));
    QCOMPARE(result.Data, Hex("AA"));
    QCOMPARE(result.ComPort.size(), 1);
    QCOMPARE(result.ComPort[0].Command.size(), TelnetReader::kMaxSubnegotiation - 1);
}
