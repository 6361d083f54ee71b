/*
 * Checks that channel settings survive the trip between a module record and the 55-byte frames of
 * the serial protocol, in both directions. Records are turned into read and write requests and
 * compared with hand-written bytes, or must be refused with a fault. Hand-built answers go the
 * other way: an accepted one fills the record and files adjustments by gain, and a rejected one
 * must leave the record's image unchanged. The last test sends a write and then a read to an
 * emulated module and stores both replies. Each test starts from a fresh start-up record, so the
 * tests share no changing state.
 */
#include <QtTest>

#include "model/ModuleTable.h"
#include "model/RecordImage.h"
#include "protocol/ChannelFrame.h"
#include "protocol/RequestAddress.h"
#include "sim/ModuleEmulator.h"

// QTest data columns and QFETCH pass values through Qt's meta-type system, so each enum used as a
// column type is declared here, at global scope as the macro requires.
Q_DECLARE_METATYPE(ChannelRequestFault)
Q_DECLARE_METATYPE(ChannelAnswerFault)
Q_DECLARE_METATYPE(Rejection)

namespace {

QByteArray Hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A response frame around the given payload (address, code, block, data), with N and the
// checksum counted here, independently of the code under test.
QByteArray Answer(const QByteArray& payload) {
    // The sum covers the payload alone, not the AA AA head or N, and is cut to its low 8 bits. For
    // 07 41 02 it is 4A, so the whole frame is AA AA 03 07 41 02 4A.
    unsigned sum = 0;
    for (char c : payload)
        sum += uint8_t(c);
    // N is a single byte, so the payload must stay within 255 bytes. A full group has 3 header
    // bytes and 4 x 12 data bytes, which makes N = 51 (33 hex).
    return Hex("AA AA") + char(uint8_t(payload.size())) + payload + char(sum & 0xFF);
}

// Returns a copy, since the table is gone when the function ends. A caller can change its record
// without touching the one another test gets.
ModuleRecord StartUpRecord() {
    ModuleTable table;
    table.InitialiseModules();
    return table.Modules[0];
}

// Channels 9..12 (record indexes 8..11) with every field different from its neighbours and
// the bytes the write must carry for them.
ModuleRecord DistinctGroup2() {
    // Starting from the start-up values leaves the other groups valid, so only group 2 differs
    // from a fresh record.
    ModuleRecord r = StartUpRecord();
    r.CardNumber = 0x21;
    // Takes plain ints so that values wider than their wire field, such as 0x106 or 0x1F, can be
    // put into the record; the narrowing under test then happens when the frame is built.
    auto set = [&](int c, int excitation, int balance, int coupling, int integral, int gain,
                   int cutOff, int hold, int zero, int gainAdjust, int extra) {
        ChannelRecord& ch = r.Channels[size_t(c)];
        ch.Excitation = int16_t(excitation);
        ch.Balance = balance;
        ch.Coupling = int16_t(coupling);
        ch.Integral = int16_t(integral);
        ch.Gain = int16_t(gain);
        ch.CutOff = cutOff;
        ch.HoldDivision = int16_t(hold);
        ch.ZeroAdjust = zero;
        ch.GainAdjust = gainAdjust;
        ch.ChannelExtra[0] = int16_t(extra);
    };
    set(8, 3, 1000, 1, 2, 7, 0x1234, 5, 44, 0xABCD, 0x5A);
    // Excitation and the extra byte travel as their low 8 bits, coupling and integral as nibbles.
    set(9, 0x106, 65535, 0x1F, 0x13, 255, 65535, 255, 255, 0, -2);
    set(10, 0, 0, 0, 1, 0, 1, 0, 0, 256, 0);
    set(11, 1, 258, 1, 0, 3, 100, 2, 17, 500, 0x80);
    return r;
}

// After the head come N, address 21, code 12 and block 3, which is group 2 counted from one. Each
// 12-byte channel block holds excitation, balance, a shared nibble byte, gain, cut-off, hold
// division, zero adjustment, gain adjustment and the extra byte; two-byte values go low byte
// first, so 1000 is E8 03. Integral is the high nibble and coupling the low one: 0x13 and 0x1F on
// channel 10 give 3F. The bytes from the address on add up to 3543, or DD7 hex, hence checksum D7.
constexpr const char* kDistinctGroup2Write = "AA AA 33 21 12 03"
                                             " 03 E8 03 21 07 34 12 05 2C CD AB 5A"
                                             " 06 FF FF 3F FF FF FF FF FF 00 00 FE"
                                             " 00 00 00 10 00 01 00 00 00 00 01 00"
                                             " 01 02 01 01 03 64 00 02 11 F4 01 80"
                                             " D7";

// Four channel blocks of a response: block 2 with channels 5..8 each telling its own values.
const QByteArray& Group1Blocks() {
    // The static array outlives the call, so the returned reference stays valid. No head, header
    // or checksum is included; callers add those through Answer, which lets them pair the same
    // blocks with other codes and block numbers.
    static const QByteArray blocks = Hex("01 E8 03 21 02 64 00 01 2C F4 01 07"
                                         "00 FF FF 10 03 10 27 00 11 00 01 08"
                                         "01 00 00 01 0F 01 00 03 FF FF FF 09"
                                         "00 34 12 10 10 02 00 04 00 05 00 0A");
    return blocks;
}

} // namespace

// QTest runs each private slot as a test. A slot whose name ends in _data is not a test itself: it
// fills the table for the slot of the same name, which then runs once per row.
class TestChannelFrames : public QObject {
    Q_OBJECT

private slots:
    // The expected bytes are written out in full instead of being computed, so an error in layout,
    // byte order or checksum cannot cancel itself out.
    void requests_data() {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("expected");
        ModuleRecord card1 = StartUpRecord();
        card1.CardNumber = 1;
        QTest::newRow("read group 0 of card 1")
            << ChannelReadRequest(card1, 0).Frame << Hex("AA AA 03 01 11 01 13");
        QTest::newRow("read group 3 of card 1")
            << ChannelReadRequest(card1, 3).Frame << Hex("AA AA 03 01 11 04 16");
        ModuleRecord broadcast = StartUpRecord();
        broadcast.CardNumber = 255;
        // The only read row whose sum overflows a byte: FF + 11 + 02 is 112 hex, of which 12 is
        // sent.
        QTest::newRow("read group 1 of the broadcast address")
            << ChannelReadRequest(broadcast, 1).Frame << Hex("AA AA 03 FF 11 02 12");
        // A start-up channel is not all zero: coupling 1 and cut-off 100 (64 hex) add 101 per
        // channel. With 12 + 01 from the header the sum is 423, which leaves A7.
        QTest::newRow("write group 0 at start-up values")
            << ChannelWriteRequest(StartUpRecord(), 0).Frame
            << Hex("AA AA 33 00 12 01"
                   " 00 00 00 01 00 64 00 00 00 00 00 00"
                   " 00 00 00 01 00 64 00 00 00 00 00 00"
                   " 00 00 00 01 00 64 00 00 00 00 00 00"
                   " 00 00 00 01 00 64 00 00 00 00 00 00"
                   " A7");
        QTest::newRow("write group 2 with every field distinct")
            << ChannelWriteRequest(DistinctGroup2(), 2).Frame << Hex(kDistinctGroup2Write);
        // The return labels show the record in the write layout under the response code.
        QByteArray asAnswer = Hex(kDistinctGroup2Write);
        // Byte 4 is the code, behind the two head bytes, N and the address. Changing it from 12 to
        // 42 raises the sum by 30 hex, so the checksum in byte 54, the last one, has to follow.
        asAnswer[4] = char(0x42);
        asAnswer[54] = char(0x07); // D7 + 30 wraps to 07
        QTest::newRow("group frame under code 42")
            << ChannelGroupFrame(DistinctGroup2(), 2, 0x42).Frame << asAnswer;
    }
    void requests() {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, expected);
        // Comparing hex text makes a failure print readable bytes.
        QCOMPARE(frame.toHex(' '), expected.toHex(' '));
    }

    // The rows sit at the borders of each wire field: one byte for gain, hold division, zero
    // adjustment and card number, two bytes for balance, cut-off and gain adjustment. Negative
    // values must be refused too, since cutting them to size would turn -1 into 255 or 65535.
    void valuesThatStopARequest_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<ChannelRequestFault>("fault");
        using F = ChannelRequestFault;
        QTest::newRow("gain 256") << "Gain" << 256 << F::GainOutOfRange;
        QTest::newRow("gain -1") << "Gain" << -1 << F::GainOutOfRange;
        QTest::newRow("cut-off 70000") << "CutOff" << 70000 << F::CutOffOutOfRange;
        QTest::newRow("cut-off -1") << "CutOff" << -1 << F::CutOffOutOfRange;
        QTest::newRow("balance 65536") << "Balance" << 65536 << F::BalanceOutOfRange;
        QTest::newRow("balance -1") << "Balance" << -1 << F::BalanceOutOfRange;
        QTest::newRow("hold 256") << "HoldDivision" << 256 << F::HoldDivisionOutOfRange;
        QTest::newRow("hold -1") << "HoldDivision" << -1 << F::HoldDivisionOutOfRange;
        QTest::newRow("zero adjust -1") << "ZeroAdjust" << -1 << F::ZeroAdjustNegative;
        // One byte of it travels: 300 would reach the module as 44.
        QTest::newRow("zero adjust 256") << "ZeroAdjust" << 256 << F::ZeroAdjustOutOfRange;
        QTest::newRow("zero adjust 300") << "ZeroAdjust" << 300 << F::ZeroAdjustOutOfRange;
        QTest::newRow("zero adjust 70000") << "ZeroAdjust" << 70000 << F::ZeroAdjustOutOfRange;
        QTest::newRow("gain adjust 65536") << "GainAdjust" << 65536 << F::GainAdjustOutOfRange;
        QTest::newRow("gain adjust -1") << "GainAdjust" << -1 << F::GainAdjustOutOfRange;
        QTest::newRow("card number 256") << "CardNumber" << 256 << F::CardNumberOutOfRange;
        QTest::newRow("card number -1") << "CardNumber" << -1 << F::CardNumberOutOfRange;
        // The largest values that fit go out.
        QTest::newRow("balance 65535") << "Balance" << 65535 << F::None;
        QTest::newRow("zero adjust 255") << "ZeroAdjust" << 255 << F::None;
        QTest::newRow("card number 255") << "CardNumber" << 255 << F::None;
    }
    void valuesThatStopARequest() {
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(ChannelRequestFault, fault);
        // The last channel of group 1 (channel 8) carries the value.
        ModuleRecord r = StartUpRecord();
        ChannelRecord& ch = r.Channels[7];
        // A name that matches none of the branches ends up in the card number, so a new field
        // needs its own branch here as well as its rows.
        if (field == "Gain")
            ch.Gain = int16_t(value);
        else if (field == "CutOff")
            ch.CutOff = value;
        else if (field == "Balance")
            ch.Balance = value;
        else if (field == "HoldDivision")
            ch.HoldDivision = int16_t(value);
        else if (field == "ZeroAdjust")
            ch.ZeroAdjust = value;
        else if (field == "GainAdjust")
            ch.GainAdjust = value;
        else
            r.CardNumber = int16_t(value);

        const ChannelRequest write = ChannelWriteRequest(r, 1);
        QCOMPARE(write.Fault, fault);
        // Value reports the offending number as it stood in the record, before any narrowing, and
        // is 0 for a request that is fine.
        QCOMPARE(write.Value, fault == ChannelRequestFault::None ? 0 : value);
        // A frame exists exactly when there is no fault, so a refused request leaves nothing that
        // could be sent by mistake.
        QCOMPARE(write.Frame.isEmpty(), fault != ChannelRequestFault::None);
        if (fault == ChannelRequestFault::None) {
            // 2 head bytes, N, 51 payload bytes and the checksum.
            QCOMPARE(write.Frame.size(), 55);
        } else if (field != "CardNumber") {
            // Channel is the zero-based record index, so channel 8 is reported as 7; the fault
            // texts add one for the reader.
            QCOMPARE(write.Channel, 7);
            // The other groups do not carry channel 8.
            QVERIFY(ChannelWriteRequest(r, 0).Ok());
        }
        // A read carries no channel values; only the card number can stop it.
        const ChannelRequest read = ChannelReadRequest(r, 1);
        QCOMPARE(read.Ok(), field != "CardNumber" || fault == ChannelRequestFault::None);
        // The address is empty under the same condition that stops a read: a card number outside 0
        // to 255.
        QCOMPARE(RequestAddress(r).has_value(),
                 field != "CardNumber" || fault == ChannelRequestFault::None);
    }

    // Groups run from 0 to 3, so these are the nearest values on either side. The start-up record
    // is valid otherwise, which leaves the group as the only reason for a fault.
    void groupOutsideTheModule_data() {
        QTest::addColumn<int>("group");
        QTest::newRow("-1") << -1;
        QTest::newRow("4") << 4;
    }
    void groupOutsideTheModule() {
        QFETCH(int, group);
        QCOMPARE(ChannelReadRequest(StartUpRecord(), group).Fault,
                 ChannelRequestFault::NoSuchGroup);
        QCOMPARE(ChannelWriteRequest(StartUpRecord(), group).Fault,
                 ChannelRequestFault::NoSuchGroup);
    }

    void faultTexts() {
        ModuleRecord r = StartUpRecord();
        r.Channels[1].Gain = 256;
        const ChannelRequest gain = ChannelWriteRequest(r, 0);
        QCOMPARE(
            ChannelRequestFaultText(gain, UiLanguage::English),
            QStringLiteral(
                "Channel 2: the gain index 256 does not lie within 0 .. 255; nothing was sent."));
        QCOMPARE(ChannelRequestFaultText(gain, UiLanguage::Chinese),
                 QString::fromUtf8("通道2的放大倍数序号256超出0到255，请求没有发送。"));
        // Gain returns to a valid value so that the zero adjustment is the only fault left in
        // group 0; with two, the text would depend on which is found first.
        r.Channels[1].Gain = 0;
        r.Channels[2].ZeroAdjust = 300;
        const ChannelRequest zero = ChannelWriteRequest(r, 0);
        QCOMPARE(ChannelRequestFaultText(zero, UiLanguage::English),
                 QStringLiteral("Channel 3: the zero adjustment 300 does not lie within 0 .. 255; "
                                "nothing was sent."));
        QCOMPARE(ChannelRequestFaultText(zero, UiLanguage::Chinese),
                 QString::fromUtf8("通道3的零点调整值300超出0到255，请求没有发送。"));
        // The zero adjustment of 300 is still in the record, but a read does not look at channel
        // values, so the card number is what gets reported.
        r.CardNumber = 300;
        QCOMPARE(
            ChannelRequestFaultText(ChannelReadRequest(r, 0), UiLanguage::English),
            QStringLiteral("The card number 300 does not lie within 0 .. 255; nothing was sent."));
        // A request without a fault has no text, so callers can test for an empty string.
        QCOMPARE(
            ChannelRequestFaultText(ChannelReadRequest(StartUpRecord(), 0), UiLanguage::English),
            QString());
    }

    void storesAnAcceptedAnswer() {
        ModuleRecord r = StartUpRecord();
        // 99 is a marker: if the answer did not number its channels, the check for 4 to 7 below
        // would fail instead of passing on the start-up numbers.
        for (int c = 4; c < 8; ++c)
            r.Channels[size_t(c)].ChannelNo = 99;
        const ChannelAnswer answer =
            ApplyChannelResponse(r, Answer(Hex("07 41 02") + Group1Blocks()), 0x41);
        QVERIFY(answer.Accepted());
        // Block 2 is group 1, which lands in record indexes 4 to 7.
        QCOMPARE(answer.Block, 2);
        QCOMPARE(r.CardNumber, int16_t(7));

        struct Expected {
            int excitation, balance, coupling, integral, gain, cutOff, hold, zero, gainAdjust,
                extra;
        };
        // Read off Group1Blocks by hand. In the second row, for instance, the nibble byte 10 gives
        // coupling 0 and integral 1, 10 27 gives cut-off 10000, and 00 01 gives gain adjustment
        // 256.
        const Expected expected[4] = {
            {1, 1000, 1, 2, 2, 100, 1, 44, 500, 7},
            {0, 65535, 0, 1, 3, 10000, 0, 17, 256, 8},
            {1, 0, 1, 0, 15, 1, 3, 255, 65535, 9},
            {0, 0x1234, 0, 1, 16, 2, 4, 0, 5, 10},
        };
        for (int k = 0; k < 4; ++k) {
            const ChannelRecord& ch = r.Channels[size_t(4 + k)];
            const Expected& e = expected[k];
            QCOMPARE(ch.ChannelNo, int16_t(4 + k));
            QCOMPARE(ch.Excitation, int16_t(e.excitation));
            QCOMPARE(ch.Balance, e.balance);
            QCOMPARE(ch.Coupling, int16_t(e.coupling));
            QCOMPARE(ch.Integral, int16_t(e.integral));
            QCOMPARE(ch.Gain, int16_t(e.gain));
            QCOMPARE(ch.CutOff, e.cutOff);
            QCOMPARE(ch.HoldDivision, int16_t(e.hold));
            QCOMPARE(ch.ZeroAdjust, e.zero);
            QCOMPARE(ch.GainAdjust, e.gainAdjust);
            QCOMPARE(ch.ChannelExtra[0], int16_t(e.extra));
        }
        // The other groups are not part of the answer.
        QCOMPARE(r.Channels[3].ChannelNo, int16_t(3));
        // Channels 4 and 9 border the block on both sides, so storing one place too early or too
        // late would show.
        QCOMPARE(r.Channels[8].Gain, int16_t(0));
    }

    // Block 0 carries data about the module in place of channel blocks, so the same call has to
    // store it elsewhere and leave the channels as they are. The serial number is low byte first:
    // D2 04 is 04D2 hex, or 1234.
    void blockZeroStoresModuleInformation() {
        ModuleRecord r = StartUpRecord();
        r.Channels[2].Gain = 2;
        r.Channels[2].ZeroAdjust = 17;
        const TextField name = r.ModelName;
        const int16_t channels = r.ChannelCount;
        // Card 7 answers with serial 1234, type 1, version 2 and option codes 1..9.
        QByteArray payload = Hex("07 41 00 07 D2 04 01 02 01 02 03 04 05 06 07 08 09");
        // Zeros fill the payload up to 51 bytes, which gives the frame the same 55 bytes as a
        // group answer.
        payload = payload.leftJustified(51, '\0');
        const ChannelAnswer answer = ApplyChannelResponse(r, Answer(payload), 0x41);
        QVERIFY(answer.Accepted());
        QCOMPARE(answer.Block, 0);
        QCOMPARE(r.CardNumber, int16_t(7));
        QCOMPARE(r.SerialNumber, 1234);
        QCOMPARE(r.TypeCode, uint8_t(1));
        QCOMPARE(r.Version, uint8_t(2));
        QCOMPARE(r.ExcitationType, uint8_t(1));
        QCOMPARE(r.IntegralType, uint8_t(9));
        // Neither the model nor the channels change; the adjustments are still kept per gain.
        QCOMPARE(r.ModelName, name);
        QCOMPARE(r.ChannelCount, channels);
        QCOMPARE(r.Channels[2].Gain, int16_t(2));
        // Slot 2 belongs to gain 2. Accepting the answer files the adjustments even though no
        // channel value arrived with it.
        QCOMPARE(r.Channels[2].NoOperateZero[2], 17);
    }

    // Two kinds of refusal are told apart. Fault Frame means the frame check failed, and the
    // Rejection says why; PartialGroup means the frame itself was sound, hence Rejection None, but
    // held fewer than four channel blocks. Answer computes a matching N and checksum for every
    // row, so each one fails for just the reason in its name.
    void rejectedAnswers_data() {
        QTest::addColumn<QByteArray>("candidate");
        QTest::addColumn<int>("code");
        QTest::addColumn<ChannelAnswerFault>("fault");
        QTest::addColumn<Rejection>("frameRejection");
        using F = ChannelAnswerFault;
        const QByteArray blocks = Group1Blocks();
        QTest::newRow("block 5") << Answer(Hex("07 41 05") + blocks) << 0x41 << F::Frame
                                 << Rejection::BadBlock;
        // Code 41 answers a read (11) and 42 answers a write (12), so a good read answer must not
        // pass as the reply to a write.
        QTest::newRow("code 41 to a write")
            << Answer(Hex("07 41 02") + blocks) << 0x42 << F::Frame << Rejection::BadCode;
        QTest::newRow("echoed request code")
            << Answer(Hex("07 11 02") + blocks) << 0x41 << F::Frame << Rejection::BadCode;
        // Three channels with a good checksum: N = 39.
        QTest::newRow("short N") << Answer(Hex("07 41 02") + blocks.left(36)) << 0x41
                                 << F::PartialGroup << Rejection::None;
        QTest::newRow("header only")
            << Answer(Hex("07 41 02")) << 0x41 << F::PartialGroup << Rejection::None;
        // Only the checksum byte is cut off; N still promises 51 payload bytes, so the frame
        // counts as unfinished.
        QTest::newRow("54 of 55 bytes")
            << Answer(Hex("07 41 02") + blocks).left(54) << 0x41 << F::Frame << Rejection::TooShort;
        QByteArray badSum = Answer(Hex("07 41 02") + blocks);
        // Flipping one bit makes the checksum wrong whatever its value was.
        badSum[54] = char(uint8_t(badSum[54]) ^ 1);
        QTest::newRow("checksum") << badSum << 0x41 << F::Frame << Rejection::BadChecksum;
    }
    void rejectedAnswers() {
        QFETCH(QByteArray, candidate);
        QFETCH(int, code);
        QFETCH(ChannelAnswerFault, fault);
        QFETCH(Rejection, frameRejection);
        ModuleRecord r = StartUpRecord();
        r.CardNumber = 3;
        r.Channels[5].Gain = 1;
        r.Channels[5].ZeroAdjust = 9; // would be kept under gain 1 by an accepted answer
        // The image is taken before the call and compared afterwards, which covers far more than
        // single field checks would. Card number 3 differs from the 7 in the candidates, so an
        // address stored too early would be noticed.
        const QByteArray before = RecordToImage(r);
        const ChannelAnswer answer = ApplyChannelResponse(r, candidate, uint8_t(code));
        QCOMPARE(answer.Fault, fault);
        QCOMPARE(answer.FrameRejection, frameRejection);
        QVERIFY(!answer.Accepted());
        QCOMPARE(RecordToImage(r), before);
    }

    // Shows where keeping stops: channel 8 and gain 15 are still kept, while channel 9 and gain 16
    // are not. Gain 16 matters because the arrays do have a slot 16, which must stay untouched,
    // and gain -1 must not be used as an index.
    void keepsAdjustmentsPerGain_data() {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("gain");
        QTest::addColumn<bool>("kept");
        QTest::newRow("channel 3 gain 2") << 2 << 2 << true;
        QTest::newRow("channel 8 gain 15") << 7 << 15 << true;
        QTest::newRow("channel 1 gain 16") << 0 << 16 << false;
        QTest::newRow("channel 2 gain -1") << 1 << -1 << false;
        QTest::newRow("channel 9 is never kept") << 8 << 2 << false;
        QTest::newRow("channel 12 is never kept") << 11 << 2 << false;
    }
    void keepsAdjustmentsPerGain() {
        QFETCH(int, channel);
        QFETCH(int, gain);
        QFETCH(bool, kept);
        ModuleRecord r = StartUpRecord();
        ChannelRecord& ch = r.Channels[size_t(channel)];
        ch.Gain = int16_t(gain);
        ch.ZeroAdjust = 17;
        ch.GainAdjust = 500;
        KeepAdjustPerGain(r);
        // Walks through all 17 slots, so a value filed under the wrong gain is caught as well as a
        // missing one. In the rows that keep nothing, each slot must still be 0.
        for (int i = 0; i < 17; ++i) {
            const bool here = kept && i == gain;
            QCOMPARE(ch.NoOperateZero[size_t(i)], here ? 17 : 0);
            QCOMPARE(ch.NoOperateGain[size_t(i)], here ? 500 : 0);
        }
    }

    void acceptedAnswerKeepsAdjustments() {
        // Channel 3 answers gain 2, zero adjustment 17 and gain adjustment 500; channel 6, outside
        // the block, is kept under its own gain as well.
        ModuleRecord r = StartUpRecord();
        r.Channels[5].Gain = 1;
        r.Channels[5].ZeroAdjust = 9;
        r.Channels[5].GainAdjust = 33;
        r.Channels[11].Gain = 3;
        r.Channels[11].ZeroAdjust = 5;
        const QByteArray blocks = Hex("00 00 00 01 00 64 00 00 00 00 00 00"
                                      "00 00 00 01 00 64 00 00 00 00 00 00"
                                      "00 00 00 01 02 64 00 00 11 F4 01 00"
                                      "00 00 00 01 00 64 00 00 00 00 00 00");
        // The new values must be in the record before they are filed: channel 3 has gain 2 and
        // zero adjustment 17 only through this answer, and slot 2 has to show them.
        QVERIFY(ApplyChannelResponse(r, Answer(Hex("01 42 01") + blocks), 0x42).Accepted());
        QCOMPARE(r.Channels[2].NoOperateZero[2], 17);
        QCOMPARE(r.Channels[2].NoOperateGain[2], 500);
        QCOMPARE(r.Channels[5].NoOperateZero[1], 9);
        QCOMPARE(r.Channels[5].NoOperateGain[1], 33);
        // Channel 12 had gain 3 and zero adjustment 5, yet its slot stays 0, because the channels
        // from 9 on are not kept.
        QCOMPARE(r.Channels[11].NoOperateZero[3], 0);
    }

    // The emulated module takes the write and answers with what it now holds; storing that
    // answer gives back every value the frame could carry.
    void roundTripThroughTheEmulator() {
        const ModuleRecord sent = DistinctGroup2();
        // 0x21 is the card number in DistinctGroup2 and thus the address in both requests.
        ModuleEmulator module(0x21, 4);
        const ChannelRequest write = ChannelWriteRequest(sent, 2);
        QVERIFY(write.Ok());
        const std::optional<QByteArray> reply = module.Answer(write.Frame);
        QVERIFY(reply.has_value());
        ModuleRecord back = StartUpRecord();
        QVERIFY(ApplyChannelResponse(back, *reply, 0x42).Accepted());
        QCOMPARE(back.CardNumber, int16_t(0x21));
        // Building the frame again from the stored record must give the reply byte for byte, which
        // shows that storing lost nothing the frame held.
        QCOMPARE(ChannelGroupFrame(back, 2, 0x42).Frame.toHex(' '), reply->toHex(' '));

        // The read has to follow the write on the same emulator, since it asks for the values the
        // write left there. Only the card number of the sent record matters here.
        const ChannelRequest read = ChannelReadRequest(sent, 2);
        const std::optional<QByteArray> readReply = module.Answer(read.Frame);
        QVERIFY(readReply.has_value());
        ModuleRecord again = StartUpRecord();
        QVERIFY(ApplyChannelResponse(again, *readReply, 0x41).Accepted());
        for (int c = 8; c < 12; ++c)
            QCOMPARE(again.Channels[size_t(c)].GainAdjust, back.Channels[size_t(c)].GainAdjust);
        QCOMPARE(again.Channels[8].ZeroAdjust, 44);
        // The record sent had coupling 0x1F and integral 0x13. Only a nibble of each travels, so
        // 15 and 3 come back rather than the original values.
        QCOMPARE(again.Channels[9].Coupling, int16_t(15));
        QCOMPARE(again.Channels[9].Integral, int16_t(3));
    }
};

// Creates a main function with a QCoreApplication, so the test runs without a display. The moc
// file included after it is needed because the class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestChannelFrames)
#include "tst_protocol_channel_frames.moc"
