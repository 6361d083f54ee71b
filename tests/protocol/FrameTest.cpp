/*
 * Tests frames as plain bytes, without a link or an engine. Requests are built and compared with
 * their expected bytes, received bytes go through LocateFrame and CheckResponse to a reason for
 * rejection, and frames are rendered as text for the labels.
 */
#include "tests/protocol/FrameTest.h"

#include <QTest>

#include "protocol/Frame.h"
#include "protocol/InfoFrame.h"
#include "tests/protocol/ProtocolRig.h"

// Lets the enum be the type of a data column, and has to stand before the first addColumn that
// uses it.
Q_DECLARE_METATYPE(Rejection)

void FrameTest::buildsRequests_data() {
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("expected");
    // Byte 2 counts the bytes between itself and the checksum, here 3. The checksum is their sum:
    // 01 + 11 + 00 = 12 hex.
    QTest::newRow("read card 1") << InfoReadRequest(1) << Hex("AA AA 03 01 11 00 12");
    QTest::newRow("read card 5") << InfoReadRequest(5) << Hex("AA AA 03 05 11 00 16");
    QTest::newRow("read card 16") << InfoReadRequest(16) << Hex("AA AA 03 10 11 00 21");
    // FF + 10 + 00 is 10F hex, of which the low byte 0F is kept.
    QTest::newRow("beckon") << BeckonRequest() << Hex("AA AA 03 FF 10 00 0F");
    // The payload sums to 541: the checksum wraps.
    QTest::newRow("balance wraps")
        << BuildRequest(2, 0x14, 0, Hex("09 FF FF")) << Hex("AA AA 06 02 14 00 09 FF FF 1D");
}

void FrameTest::buildsRequests() {
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, expected);
    QCOMPARE(frame.toHex(' '), expected.toHex(' '));
}

void FrameTest::acceptance_data() {
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("rule");
    QTest::addColumn<Rejection>("reason");

    const QByteArray good = InfoAnswer(Hex("05 41 00"));
    const auto info = int(BlockRule::ModuleInformation);
    const auto balance = int(BlockRule::Balance);
    QTest::newRow("good") << good << 0x41 << info << Rejection::None;
    QTest::newRow("leading 00 13 dropped")
        << Hex("00 13") + good << 0x41 << info << Rejection::None;
    // Only the first AA is tried, although a good frame follows.
    QTest::newRow("55 AA 00 then good")
        << Hex("55 AA 00") + good << 0x41 << info << Rejection::BadStart;
    QTest::newRow("no AA at all") << Hex("00 13 55") << 0x41 << info << Rejection::NoFrame;
    // Byte 2 of 52 is refused before the checksum is looked at (this one is wrong too).
    QTest::newRow("N 52") << Hex("AA AA 34 05 41 00") + QByteArray(49, '\0') << 0x41 << info
                          << Rejection::TooLong;
    // The frame is complete and its checksum is right (02 + 44 = 46), so the length above 6 is the
    // one reason to refuse it.
    QTest::newRow("balance N 7") << Hex("AA AA 07 02 44 00 00 00 00 00 46") << 0x44 << balance
                                 << Rejection::TooLong;
    QTest::newRow("balance N 6") << Hex("AA AA 06 02 44 03 09 00 00 52") << 0x44 << balance
                                 << Rejection::None;
    QTest::newRow("54 of 55 bytes") << good.left(54) << 0x41 << info << Rejection::TooShort;
    QByteArray badSum = good;
    // Index 54 is the checksum, the last of the 55 bytes.
    badSum[54] = char(uint8_t(badSum[54]) + 1);
    QTest::newRow("checksum off by one") << badSum << 0x41 << info << Rejection::BadChecksum;
    QTest::newRow("echoed code 11")
        << InfoAnswer(Hex("05 11 00")) << 0x41 << info << Rejection::BadCode;
    QTest::newRow("block 1 for information")
        << InfoAnswer(Hex("05 41 01")) << 0x41 << info << Rejection::BadBlock;
    // In a balance answer byte 5 is a status, not a block number: 3 is accepted above, 10 is not.
    QTest::newRow("balance status 10")
        << Hex("AA AA 06 02 44 0A 00 00 00 50") << 0x44 << balance << Rejection::BadBlock;
}

void FrameTest::acceptance() {
    QFETCH(QByteArray, received);
    QFETCH(int, code);
    QFETCH(int, rule);
    QFETCH(Rejection, reason);
    const CheckedResponse r = CheckResponse(LocateFrame(received), uint8_t(code), BlockRule(rule));
    QCOMPARE(int(r.Reason), int(reason));
    // The checked response is indexed from the card byte, so the code is at index 1.
    if (reason == Rejection::None)
        QCOMPARE(r[1], uint8_t(code));
}

void FrameTest::rendersSevenBytes() {
    QCOMPARE(FrameText(Hex("AA AA 03 01 11 00 12")),
             QStringLiteral("AA  AA  03  01  11  00  12  "));
}

// 55 bytes make three lines of 16 and one of 7, without a line break after the last.
void FrameTest::rendersFiftyFiveBytesAsFourLines() {
    QByteArray frame;
    for (int i = 0; i < 55; ++i)
        frame.append(char(i));
    const QString text = FrameText(frame);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("00  01  02  03  04  05  06  07  08  09  0A  0B  0C  0D  0E  "
                                      "0F  "));
    QCOMPARE(lines[1].left(8), QStringLiteral("10  11  "));
    QCOMPARE(lines[2].right(8), QStringLiteral("2E  2F  "));
    QCOMPARE(lines[3], QStringLiteral("30  31  32  33  34  35  36  "));
}
