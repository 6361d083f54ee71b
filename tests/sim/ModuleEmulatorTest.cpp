/*
 * Feeds request frames to a ModuleEmulator and checks the frame it returns, or that it returns
 * none. The data-driven tests build a fresh module for each row, so rows do not depend on one
 * another; the other tests send several requests to one module to see what it keeps. Expected
 * frames are written out from the start values listed below, with two-byte numbers low byte first.
 * Answer is a plain call, so neither a port nor timing is involved.
 */
#include "ModuleEmulatorTest.h"

#include <QTest>

#include "sim/ModuleEmulator.h"

namespace {

QByteArray Hex(const char* text) {
    return QByteArray::fromHex(text);
}

// Start values of the emulated modules, channel c counted from 0:
//   serial 2000 + 111 x type + card, version 10 + type, pass-through bytes 00 .. 21;
//   channel: excitation c mod (entries of its list), balance 300 + 40c, coupling c mod 2,
//   integral c mod 3 (when the model has one), gain c mod (gain list), cut-off 100 + 10c
//   (filter code 1), hold c mod 4, zero 10 + c, gain adjust 500 + 16c, extra byte c;
//   non-operate zero[j] 20 + 10c + j, gain[j] 400 + 30c + 3j, but at the present gain g
//   zero[g] = zero and gain[g] = gain adjust;
//   calibration gain[j] 10000 + 100c + j, zero[j] 200 + 10c + j (RX-820: eleven gains).
const char kInfoCard5Rx710[] =
    "AAAA33054100"
    "05"
    "D507"
    "00"
    "0A"
    "020101010201010100"
    "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F2021"
    "6C";

} // namespace

void ModuleEmulatorTest::answersRequests_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");

    QTest::newRow("information read") << 5 << 0 << Hex("AAAA0305110016") << Hex(kInfoCard5Rx710);
    // Asked through FF, the module answers under its own number 07. Its serial 4608 is 0846 hex,
    // or 2118 = 2000 + 111 x 1 + 7.
    QTest::newRow("beckon") << 7 << 1 << Hex("AAAA03FF10000F")
                            << Hex("AAAA33074000"
                                   "07"
                                   "4608"
                                   "01"
                                   "0B"
                                   "020101020101010201"
                                   "000102030405060708090A0B0C0D0E0F10111213141516171819"
                                   "1A1B1C1D1E1F2021"
                                   "E5");
    // A group is four channels of 12 bytes. The second starts with 01 5401: excitation 1, then
    // 0154 hex, the balance 340 = 300 + 40 x 1.
    QTest::newRow("channels 1-4") << 1 << 0 << Hex("AAAA0301110113")
                                  << Hex("AAAA33014101"
                                         "002C0100000000000AF40100"
                                         "01540101010100010B040201"
                                         "027C0100020200020C140202"
                                         "03A40101030000030D240203"
                                         "69");
    // Coupling and integral share a byte, with the integral in the upper half. Channel 6 has c =
    // 5: coupling 5 mod 2 = 1 and integral 5 mod 3 = 2 give 21, and the cut-off 100 + 10 x 5 = 150
    // appears as 9600.
    QTest::newRow("channels 5-8 with integral") << 1 << 1 << Hex("AAAA0301110214")
                                                << Hex("AAAA33014102"
                                                       "00CC0110008C00000E340204"
                                                       "01F40121019600010F440205"
                                                       "021C020002A0000210540206"
                                                       "0344021103AA000311640207"
                                                       "B6");
    // Each channel has four zeros of one byte, then four gains of two. Channel 2 has c = 1 and
    // present gain 1, so zero[1] is 0B (11) where the formula gives 31, and gain[1] is 0402 (516)
    // where it gives 433.
    QTest::newRow("non-operate 1-4") << 1 << 0 << Hex("AAAA0301110517")
                                     << Hex("AAAA33014105"
                                            "0A151617"
                                            "F401930196019901"
                                            "1E0B2021"
                                            "AE010402B401B701"
                                            "28290C2B"
                                            "CC01CF011402D501"
                                            "3233340D"
                                            "EA01ED01F0012402"
                                            "80");
    QTest::newRow("calibration 1, 2") << 1 << 0 << Hex("AAAA030111091B")
                                      << Hex("AAAA33014109"
                                             "1027112712271327"
                                             "C800C900CA00CB00"
                                             "7427752776277727"
                                             "D200D300D400D500"
                                             "00000000000000000000000000000000"
                                             "13");
    // Eleven two-byte gains for each of two channels take 44 of the 48 data bytes. This leaves no
    // room for zero values, and four empty bytes fill the frame.
    QTest::newRow("RX-820 calibration 1, 2") << 0 << 3 << Hex("AAAA030011091A")
                                             << Hex("AAAA33004109"
                                                    "1027112712271327142715271627172718271927"
                                                    "1A27"
                                                    "7427752776277727782779277A277B277C277D27"
                                                    "7E27"
                                                    "00000000"
                                                    "BE");
    // Calibration blocks start at 9 and hold two channels each, so channels 15 and 16 are in block
    // 9 + 7 = 16, or 10 hex, the last one. The first gain, 2C88 hex, is 11400 = 10000 + 100 x 14.
    QTest::newRow("RX-820 calibration 15, 16") << 0 << 3 << Hex("AAAA0300111021")
                                               << Hex("AAAA33004110"
                                                      "882C892C8A2C8B2C8C2C8D2C8E2C8F2C902C912C"
                                                      "922C"
                                                      "EC2CED2CEE2CEF2CF02CF12CF22CF32CF42CF52C"
                                                      "F62C"
                                                      "00000000"
                                                      "83");
    // A write is answered with its own data. The code rises from 12 to 42, so the checksum rises
    // by the same 30 hex, from A7 to D7.
    QTest::newRow("channel write") << 0 << 0
                                   << Hex("AAAA33001201"
                                          "000000010064000000000000000000010064000000000000"
                                          "000000010064000000000000000000010064000000000000"
                                          "A7")
                                   << Hex("AAAA33004201"
                                          "000000010064000000000000000000010064000000000000"
                                          "000000010064000000000000000000010064000000000000"
                                          "D7");
    QTest::newRow("non-operate write") << 1 << 1
                                       << Hex("AAAA33011206"
                                              "0A141E28E80300000000FF03"
                                              "000000000000000000000000000000000000000000000000"
                                              "000000000000000000000000"
                                              "6A")
                                       << Hex("AAAA33014206"
                                              "0A141E28E80300000000FF03"
                                              "000000000000000000000000000000000000000000000000"
                                              "000000000000000000000000"
                                              "9A");
    QTest::newRow("information write to every module")
        << 5 << 0
        << Hex("AAAA33FF1200"
               "03D2040302010203040506070809"
               "00000000000000000000000000000000000000000000000000000000000000000000"
               "1C")
        << Hex("AAAA33034200"
               "03D2040302010203040506070809"
               "00000000000000000000000000000000000000000000000000000000000000000000"
               "50");
    QTest::newRow("balance") << 2 << 3 << Hex("AAAA06021400090580A4")
                             << Hex("AAAA06024400090580D4");
}

void ModuleEmulatorTest::answersRequests() {
    QFETCH(int, card);
    QFETCH(int, type);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    // Braces are needed: in parentheses, uint8_t(card) and uint8_t(type) would read as parameters
    // and the line would declare a function.
    ModuleEmulator module{uint8_t(card), uint8_t(type)};
    const std::optional<QByteArray> got = module.Answer(request);
    QVERIFY(got.has_value());
    QCOMPARE(got->toHex(' ').toUpper(), answer.toHex(' ').toUpper());
}

void ModuleEmulatorTest::ignoresRequests_data() {
    QTest::addColumn<QByteArray>("request");
    // Each row breaks the one rule it names. The checksum is right wherever the row is not about
    // it, so a refusal cannot come from the sum by accident. In the second row 05 + 11 + 00 is 16,
    // not 17.
    QTest::newRow("other card") << Hex("AAAA0306110017");
    QTest::newRow("bad checksum") << Hex("AAAA0305110017");
    QTest::newRow("unknown code") << Hex("AAAA0305130018");
    // Block 11 hex is 17, one past the last; the sum 05 + 11 + 11 = 27 is right.
    QTest::newRow("block 17") << Hex("AAAA0305111127");
    // Length 4 leaves one data byte after card, code and block, where a block write carries 48.
    QTest::newRow("short write") << Hex("AAAA040512010018");
    QTest::newRow("cut off") << Hex("AAAA03051100");
    QTest::newRow("no start") << Hex("AA000305110016");
    QTest::newRow("balance to a block") << Hex("AAAA06051401090580A8");
}

void ModuleEmulatorTest::ignoresRequests() {
    QFETCH(QByteArray, request);
    ModuleEmulator module(5, 0);
    QVERIFY(!module.Answer(request).has_value());
}

void ModuleEmulatorTest::keepsWrittenChannels() {
    ModuleEmulator module(0, 0);
    QVERIFY(module.Answer(Hex("AAAA33001201"
                              "000000010064000000000000000000010064000000000000"
                              "000000010064000000000000000000010064000000000000"
                              "A7")));
    const std::optional<QByteArray> read = module.Answer(Hex("AAAA0300110112"));
    QVERIFY(read);
    QCOMPARE(*read, Hex("AAAA33004101"
                        "000000010064000000000000000000010064000000000000"
                        "000000010064000000000000000000010064000000000000"
                        "D6"));
    // Other groups keep their start values: channels 5-8 begin with excitation 0, balance 460.
    const std::optional<QByteArray> other = module.Answer(Hex("AAAA0300110213"));
    QVERIFY(other);
    QCOMPARE(other->mid(6, 3), Hex("00CC01"));
}

void ModuleEmulatorTest::writtenInformationChangesCardNumber() {
    ModuleEmulator module(5, 0);
    QVERIFY(module.Answer(Hex("AAAA33FF1200"
                              "03D2040302010203040506070809"
                              "0000000000000000000000000000000000000000000000000000000000000000"
                              "0000"
                              "1C")));
    // The new number holds from the next request on: card 5 is silent at once and card 3 answers.
    QCOMPARE(module.CardNumber(), uint8_t(3));
    QVERIFY(!module.Answer(Hex("AAAA0305110016")));
    const std::optional<QByteArray> read = module.Answer(Hex("AAAA0303110014"));
    QVERIFY(read);
    QCOMPARE(*read, Hex("AAAA33034100"
                        "03D2040302010203040506070809"
                        "00000000000000000000000000000000000000000000000000000000000000000000"
                        "4F"));
}

void ModuleEmulatorTest::balanceChangesMaskedChannels() {
    // Channels 1, 3 and 16 asked; the 8-channel RX-820 balances 1 and 3 to 500 + 20k + run.
    ModuleEmulator module(2, 3);
    // In the mask, 05 has bits 0 and 2 set for channels 1 and 3, and 80 is bit 7 of the next byte,
    // for channel 16.
    QVERIFY(module.Answer(Hex("AAAA06021400090580A4")));
    QCOMPARE(module.BalanceRuns(), 1);
    const std::optional<QByteArray> read = module.Answer(Hex("AAAA0302110114"));
    QVERIFY(read);
    // On run 1 channel 1 gets 500 + 0 + 1 = 501, sent as F501, and channel 3 gets 500 + 40 + 1 =
    // 541, sent as 1D02. Channel 2 was not asked and keeps 340.
    QCOMPARE(*read, Hex("AAAA33024101"
                        "00F50100006400000AF40100"
                        "01540111016E00010B040201"
                        "021D0220027800020C140202"
                        "03A40101038200030D240203"
                        "CE"));
    // Index 15 is channel 16. It still has its start value 300 + 40 x 15 = 900, so its mask bit
    // had no effect on this 8-channel model.
    QCOMPARE(module.BalanceOf(15), uint16_t(900));
}
