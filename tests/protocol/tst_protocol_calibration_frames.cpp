/*
 * Checks, byte for byte, how a module record becomes non-operate and calibration requests and how
 * an answer is written back into a record. Request tests alter a start-up record and call a
 * builder, which gives either a frame or a refusal that tells which value did not fit. Answer
 * tests go through ApplyNoOperateResponse, which takes both kinds of block, and compare the
 * record's whole image, so a stray write shows as well as a missing one. Block numbers run on
 * across both kinds: 5 to 8 are non-operate groups of four channels, 9 to 16 calibration groups of
 * two.
 */
#include <memory>

#include <QtTest>

#include "model/ModuleRecord.h"
#include "model/ModuleTable.h"
#include "model/RecordImage.h"
#include "protocol/CalibrationFrame.h"
#include "protocol/NoOperateFrame.h"
#include "tests/protocol/AnswerBytes.h"

// The data columns carry these enums through QVariant, which needs them known as meta-types. The
// macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(RefusedValue)
Q_DECLARE_METATYPE(AnswerFault)
Q_DECLARE_METATYPE(Rejection)

namespace {

// Returns a copy of the table's first record. The table itself is freed when the call ends, so a
// test can alter its record without touching another test's.
ModuleRecord StartUpRecord() {
    auto table = std::make_unique<ModuleTable>();
    table->InitialiseModules();
    return table->Modules[0];
}

// Every value of the four tables set, distinct per channel, so that any store shows.
ModuleRecord FilledRecord(uint8_t typeCode) {
    // Starts from the start-up state so that the fields not set here have defined values, which
    // the image comparisons rely on.
    ModuleRecord r = StartUpRecord();
    r.TypeCode = typeCode;
    // Differs from the card numbers in the answers of both answer tests (0, 1, 5, 7 and 0x21), so
    // it shows whether an answer's card number was taken over.
    r.CardNumber = 9;
    for (int c = 0; c < kChannelEntries; ++c) {
        ChannelRecord& ch = r.Channels[size_t(c)];
        for (int j = 0; j < kTableEntries; ++j) {
            // The four bases lie 100 apart, so a value written to the wrong table shows too:
            // channel index 6 holds 106, 206, 306 and 406. Within one table of a channel all
            // entries are equal.
            ch.NoOperateZero[size_t(j)] = 100 + c;
            ch.NoOperateGain[size_t(j)] = 200 + c;
            ch.CalibrationZero[size_t(j)] = 300 + c;
            ch.CalibrationGain[size_t(j)] = 400 + c;
        }
    }
    return r;
}

// The numeric values appear in the names of the card and group rows: "builder 2" there is
// CalibrationRead.
enum class Builder { NoOperateRead, NoOperateWrite, CalibrationRead, CalibrationWrite };

// Lets one data row choose the request function, so the same limits can be tried on all four. The
// group counts from zero, and an out-of-range one is passed on unchanged because the refusal is
// what some rows test.
BuiltRequest Build(Builder builder, const ModuleRecord& record, int group) {
    switch (builder) {
    case Builder::NoOperateRead:
        return NoOperateReadRequest(record, group);
    case Builder::NoOperateWrite:
        return NoOperateWriteRequest(record, group);
    case Builder::CalibrationRead:
        return CalibrationReadRequest(record, group);
    case Builder::CalibrationWrite:
        // Leaves the switch for the return below, so the function ends in a return on every path
        // while the switch still names each enumerator.
        break;
    }
    return CalibrationWriteRequest(record, group);
}

// Which table of a channel a row of a data table means.
enum class Table { None, NoOperateZero, NoOperateGain, CalibrationGain, CalibrationZero };

// Gives a reference, so callers assign through it to change the record in place. Channel and index
// count from zero and are not checked here. Table::None ends at the calibration gains like
// CalibrationGain, so a caller with no value to set must skip the call, as valuesThatStopARequest
// does.
int32_t& Entry(ModuleRecord& r, Table table, int channel, int index) {
    ChannelRecord& ch = r.Channels[size_t(channel)];
    switch (table) {
    case Table::NoOperateZero:
        return ch.NoOperateZero[size_t(index)];
    case Table::NoOperateGain:
        return ch.NoOperateGain[size_t(index)];
    case Table::CalibrationZero:
        return ch.CalibrationZero[size_t(index)];
    case Table::None:
    case Table::CalibrationGain:
        break;
    }
    return ch.CalibrationGain[size_t(index)];
}

} // namespace

// These two can only be declared here, after their definitions. The unnamed namespace does not
// hinder that, since its names are visible at global scope in the same translation unit.
Q_DECLARE_METATYPE(Builder)
Q_DECLARE_METATYPE(Table)

class CalibrationFramesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data: the data slot runs first and
    // the test then runs once per row. Renaming one without the other breaks the pair.
    void readRequests_data();
    void readRequests();
    void nonOperateWrite_data();
    void nonOperateWrite();
    void calibrationWrite_data();
    void calibrationWrite();
    void valuesThatStopARequest_data();
    void valuesThatStopARequest();
    void firstMisfitInFrameOrderIsReported();
    void refusalTexts_data();
    void refusalTexts();
    void acceptedAnswers_data();
    void acceptedAnswers();
    void rejectedAnswers_data();
    void rejectedAnswers();
};

// A read request counts three bytes after its length byte: card, code 0x11 and block. The last
// byte is the low byte of their sum, so 01 + 11 + 05 gives 17; the AA bytes and the length stay
// out of it.
void CalibrationFramesTest::readRequests_data() {
    QTest::addColumn<Builder>("builder");
    QTest::addColumn<int>("cardNumber");
    QTest::addColumn<int>("group");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("non-operate group 0, card 1")
        << Builder::NoOperateRead << 1 << 0 << Hex("AA AA 03 01 11 05 17");
    // The largest card number that fits its byte. FF + 11 + 08 is 0x118, of which only 18 travels,
    // so this row also covers a checksum that overflows.
    QTest::newRow("non-operate group 3, card 255")
        << Builder::NoOperateRead << 255 << 3 << Hex("AA AA 03 FF 11 08 18");
    // Calibration groups start at block 9, right after the last non-operate block.
    QTest::newRow("calibration group 0, card 16")
        << Builder::CalibrationRead << 16 << 0 << Hex("AA AA 03 10 11 09 2A");
    // The highest group: 9 + 7 is 16, written 10 in hex.
    QTest::newRow("calibration group 7, card 0")
        << Builder::CalibrationRead << 0 << 7 << Hex("AA AA 03 00 11 10 21");
}

void CalibrationFramesTest::readRequests() {
    QFETCH(Builder, builder);
    QFETCH(int, cardNumber);
    QFETCH(int, group);
    QFETCH(QByteArray, expected);
    ModuleRecord record = StartUpRecord();
    record.CardNumber = int16_t(cardNumber);
    const BuiltRequest request = Build(builder, record, group);
    QVERIFY(request.Built());
    // Comparing hex text instead of raw bytes makes a failed comparison readable; the other frame
    // tests do the same.
    QCOMPARE(request.Frame.toHex(' '), expected.toHex(' '));
}

// The length 0x33 is 51: card, code and block plus 48 data bytes, twelve for each of four
// channels. A channel's four zeros take one byte each, then its four gains two bytes each, low
// byte first, so 1000 (0x03E8) travels as E8 03. In the first row the bytes from the card number
// on add up to 0x495, hence the final 95.
void CalibrationFramesTest::nonOperateWrite_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("startUp");
    QTest::addColumn<QByteArray>("expected");
    // Channel 6: zeros 10, 20, 30, 40 and gains 1000, 0, 0, 1023; channel 7 gain 65535 in
    // index 2; channel 8 a zero of 44 in index 3. Values beyond index 3 and of other groups
    // stay out of the frame.
    QTest::newRow("group 1 write") << 0x12 << 1 << false
                                   << Hex("AA AA 33 02 12 06"
                                          "00 00 00 00 00 00 00 00 00 00 00 00"
                                          "0A 14 1E 28 E8 03 00 00 00 00 FF 03"
                                          "00 00 00 00 00 00 00 00 FF FF 00 00"
                                          "00 00 00 2C 00 00 00 00 00 00 00 00"
                                          "95");
    // The frame text view renders the same layout with a response code.
    QTest::newRow("start-up record, code 41") << 0x41 << 0 << true
                                              << Hex("AA AA 33 00 41 05"
                                                     "00 00 00 00 00 00 00 00 00 00 00 00"
                                                     "00 00 00 00 00 00 00 00 00 00 00 00"
                                                     "00 00 00 00 00 00 00 00 00 00 00 00"
                                                     "00 00 00 00 00 00 00 00 00 00 00 00"
                                                     "46");
}

// Calls the general frame function with the row's code, and for the write code also checks that
// NoOperateWriteRequest gives the same bytes.
void CalibrationFramesTest::nonOperateWrite() {
    QFETCH(int, code);
    QFETCH(int, group);
    QFETCH(bool, startUp);
    QFETCH(QByteArray, expected);
    ModuleRecord record = StartUpRecord();
    // The start-up row leaves the record alone: card 0 and zero values throughout, so its checksum
    // is just 41 + 05.
    if (!startUp) {
        record.CardNumber = 2;
        ChannelRecord& sixth = record.Channels[5];
        // Group 1 covers channel indexes 4 to 7, so index 5 is the second of its four twelve-byte
        // blocks. The fifth values, 77 and 88, lie past the four entries that travel.
        sixth.NoOperateZero = {10, 20, 30, 40, 77};
        sixth.NoOperateGain = {1000, 0, 0, 1023, 88};
        record.Channels[6].NoOperateGain[2] = 65535;
        record.Channels[7].NoOperateZero[3] = 44;
        // Indexes 3 and 8 are the direct neighbours of the group on either side; a group start
        // that is off by one channel would bring 99 or 7 into the frame.
        record.Channels[3].NoOperateZero[0] = 99;
        record.Channels[8].NoOperateGain[0] = 7;
        // A calibration value on a channel of this group: it would show if the builder read the
        // wrong table.
        record.Channels[5].CalibrationGain[0] = 15000;
    }
    const BuiltRequest request = NoOperateFrame(record, group, uint8_t(code));
    QVERIFY(request.Built());
    QCOMPARE(request.Frame.toHex(' '), expected.toHex(' '));
    if (code == 0x12)
        QCOMPARE(NoOperateWriteRequest(record, group).Frame.toHex(' '), expected.toHex(' '));
}

// Two layouts share the 48 data bytes. Type 2 sends four gains and four zeros per channel, two
// bytes each, which makes 32 bytes for two channels and leaves 16 zero bytes. Type 3 sends eleven
// gains per channel, 44 bytes, and leaves four. The type code alone picks the layout, so a record
// with the wrong type would put its values at other offsets.
void CalibrationFramesTest::calibrationWrite_data() {
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<int>("cardNumber");
    QTest::addColumn<int>("group");
    QTest::addColumn<QByteArray>("expected");
    // Channel 1: gains 15000 (150.00), 0, 0, 1 and zeros 25, 0, 0, 65535; channel 2: gain
    // 258 in index 1, zero 1000 in index 2. Gains 4..10 are set but are not this layout's.
    QTest::newRow("RX-930 group 0") << 2 << 1 << 0
                                    << Hex("AA AA 33 01 12 09"
                                           "98 3A 00 00 00 00 01 00 19 00 00 00 00 00 FF FF"
                                           "00 00 02 01 00 00 00 00 00 00 00 00 E8 03 00 00"
                                           "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                                           "F4");
    // Channel 3: gains 15000 in index 0 and 0x1234 in index 10; channel 4: 65535 in index 5
    // and 1 in index 10. The zeros are set but the RX-820 carries none.
    QTest::newRow("RX-820 group 1") << 3 << 3 << 1
                                    << Hex("AA AA 33 03 12 0A"
                                           "98 3A 00 00 00 00 00 00 00 00 00 00"
                                           "00 00 00 00 00 00 00 00 34 12"
                                           "00 00 00 00 00 00 00 00 00 00 FF FF"
                                           "00 00 00 00 00 00 00 00 01 00"
                                           "00 00 00 00"
                                           "36");
}

void CalibrationFramesTest::calibrationWrite() {
    QFETCH(int, typeCode);
    QFETCH(int, cardNumber);
    QFETCH(int, group);
    QFETCH(QByteArray, expected);
    ModuleRecord record = StartUpRecord();
    record.TypeCode = uint8_t(typeCode);
    record.CardNumber = int16_t(cardNumber);
    // Group g covers channel indexes 2g and 2g + 1, so the values go to indexes 0 and 1 for group
    // 0 and to 2 and 3 for group 1.
    if (group == 0) {
        record.Channels[0].CalibrationGain = {15000, 0,    0,    1,    4444, 4444,
                                              4444,  4444, 4444, 4444, 4444};
        // 65535 is the largest value that two bytes hold. It travels as FF FF, at the end of the
        // first channel's sixteen bytes.
        record.Channels[0].CalibrationZero = {25, 0, 0, 65535};
        record.Channels[1].CalibrationGain[1] = 258;
        record.Channels[1].CalibrationZero[2] = 1000;
    } else {
        record.Channels[2].CalibrationGain[0] = 15000;
        // The two bytes of 0x1234 differ, so a swapped byte order would show: the frame has 34 12.
        // Index 10 is the last gain of the channel.
        record.Channels[2].CalibrationGain[10] = 0x1234;
        record.Channels[2].CalibrationZero[0] = 500;
        record.Channels[3].CalibrationGain[5] = 65535;
        record.Channels[3].CalibrationGain[10] = 1;
        // Neither -1 nor 70000 fits two bytes. The request must still be built, which shows that
        // values outside the layout are not checked either.
        record.Channels[3].CalibrationZero = {-1, 70000, 1, 1};
    }
    const BuiltRequest request = CalibrationWriteRequest(record, group);
    QVERIFY(request.Built());
    QCOMPARE(request.Frame.toHex(' '), expected.toHex(' '));
}

// Each row puts at most one value into an otherwise start-up record and names the refusal it must
// cause, or none. The rows come in pairs around a limit, or set a bad value where the chosen frame
// does not carry it.
void CalibrationFramesTest::valuesThatStopARequest_data() {
    QTest::addColumn<Builder>("builder");
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<int>("cardNumber");
    QTest::addColumn<int>("group");
    QTest::addColumn<Table>("table");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    QTest::addColumn<RefusedValue>("refused");
    const auto noRead = Builder::NoOperateRead;
    const auto noWrite = Builder::NoOperateWrite;
    const auto calRead = Builder::CalibrationRead;
    const auto calWrite = Builder::CalibrationWrite;
    const auto none = RefusedValue::None;

    QTest::newRow("zero -1") << noWrite << 2 << 1 << 0 << Table::NoOperateZero << 1 << 2 << -1
                             << RefusedValue::NoOperateZero;
    // One byte travels: 256 would reach the module as 0.
    QTest::newRow("zero 256") << noWrite << 2 << 1 << 0 << Table::NoOperateZero << 1 << 2 << 256
                              << RefusedValue::NoOperateZero;
    // Channel index 3 is the last of group 0, so the check has to reach the end of the group.
    QTest::newRow("zero 300") << noWrite << 2 << 1 << 0 << Table::NoOperateZero << 3 << 0 << 300
                              << RefusedValue::NoOperateZero;
    // The upper limit itself still fits the byte and must pass.
    QTest::newRow("zero 255") << noWrite << 2 << 1 << 0 << Table::NoOperateZero << 1 << 2 << 255
                              << none;
    // Index 4 is the first entry past the four that travel, so a bad value there must not block
    // the request.
    QTest::newRow("zero -1 beyond index 3")
        << noWrite << 2 << 1 << 0 << Table::NoOperateZero << 1 << 4 << -1 << none;
    // Channel index 4 is the first of group 1. A bad value there must not stop group 0, or one bad
    // channel would block the groups it has no part in.
    QTest::newRow("zero -1 in another group")
        << noWrite << 2 << 1 << 0 << Table::NoOperateZero << 4 << 0 << -1 << none;
    // The last entry of the whole table: group 3, channel index 15, gain index 3. Gains have two
    // bytes, so their first misfit is 65536, not 256.
    QTest::newRow("gain 65536") << noWrite << 2 << 1 << 3 << Table::NoOperateGain << 15 << 3
                                << 65536 << RefusedValue::NoOperateGain;
    QTest::newRow("gain -5") << noWrite << 2 << 1 << 1 << Table::NoOperateGain << 4 << 0 << -5
                             << RefusedValue::NoOperateGain;
    // The same entry as in the row before, now at the largest value that fits.
    QTest::newRow("gain 65535") << noWrite << 2 << 1 << 1 << Table::NoOperateGain << 4 << 0 << 65535
                                << none;

    QTest::newRow("calibration gain 65536") << calWrite << 2 << 1 << 0 << Table::CalibrationGain
                                            << 0 << 1 << 65536 << RefusedValue::CalibrationGain;
    // Calibration zeros have two bytes, unlike the one-byte non-operate zeros, but a negative one
    // is refused just the same. Channel index 3 is the second of group 1.
    QTest::newRow("calibration zero -1") << calWrite << 2 << 1 << 1 << Table::CalibrationZero << 3
                                         << 3 << -1 << RefusedValue::CalibrationZero;
    // The same kind of value as in the row before, but type 3 has no zeros in its frame.
    QTest::newRow("RX-820 zero -1 not carried")
        << calWrite << 3 << 1 << 0 << Table::CalibrationZero << 0 << 0 << -1 << none;
    // 655.36 on the RX-820's gain 11.
    QTest::newRow("RX-820 gain 65536 in index 10")
        << calWrite << 3 << 1 << 7 << Table::CalibrationGain << 15 << 10 << 65536
        << RefusedValue::CalibrationGain;
    // The counterpart of the row before: the same value in the same place, but type 2 sends only
    // gain indexes 0 to 3, so it passes.
    QTest::newRow("RX-930 gain 65536 in index 10 not carried")
        << calWrite << 2 << 1 << 7 << Table::CalibrationGain << 15 << 10 << 65536 << none;

    // The card number and a negative group are limits common to the four builders. With
    // Table::None the channel, index and value columns are placeholders that the test does not
    // use.
    for (const auto builder : {noRead, noWrite, calRead, calWrite}) {
        const QByteArray name = QByteArray::number(int(builder));
        QTest::newRow(("card 256, builder " + name).constData())
            << builder << 2 << 256 << 0 << Table::None << 0 << 0 << 0 << RefusedValue::CardNumber;
        // The record keeps the card number in a signed type, so -1 is possible; cut down to a byte
        // it would become 255, which is a valid card.
        QTest::newRow(("card -1, builder " + name).constData())
            << builder << 2 << -1 << 0 << Table::None << 0 << 0 << 0 << RefusedValue::CardNumber;
        QTest::newRow(("card 255, builder " + name).constData())
            << builder << 2 << 255 << 0 << Table::None << 0 << 0 << 0 << none;
        QTest::newRow(("group -1, builder " + name).constData())
            << builder << 2 << 1 << -1 << Table::None << 0 << 0 << 0 << RefusedValue::Group;
    }
    // Four non-operate groups cover the sixteen channels, so 3 is the last. Group 4 would give
    // block 9, which already belongs to calibration group 0.
    QTest::newRow("non-operate group 4")
        << noRead << 2 << 1 << 4 << Table::None << 0 << 0 << 0 << RefusedValue::Group;
    QTest::newRow("non-operate write group 4")
        << noWrite << 2 << 1 << 4 << Table::None << 0 << 0 << 0 << RefusedValue::Group;
    // Calibration groups have two channels each, so there are eight and 7 is the last one.
    QTest::newRow("calibration group 8")
        << calRead << 2 << 1 << 8 << Table::None << 0 << 0 << 0 << RefusedValue::Group;
    QTest::newRow("calibration write group 8")
        << calWrite << 2 << 1 << 8 << Table::None << 0 << 0 << 0 << RefusedValue::Group;
}

void CalibrationFramesTest::valuesThatStopARequest() {
    QFETCH(Builder, builder);
    QFETCH(int, typeCode);
    QFETCH(int, cardNumber);
    QFETCH(int, group);
    QFETCH(Table, table);
    QFETCH(int, channel);
    QFETCH(int, index);
    QFETCH(int, value);
    QFETCH(RefusedValue, refused);
    ModuleRecord record = StartUpRecord();
    record.TypeCode = uint8_t(typeCode);
    // Both 256 and -1 fit int16_t, so the cast keeps them as they are and the refusal has to come
    // from the builder.
    record.CardNumber = int16_t(cardNumber);
    if (table != Table::None)
        Entry(record, table, channel, index) = value;

    const BuiltRequest request = Build(builder, record, group);
    // Compared first, so a wrong reason is reported as such before the frame and its details are
    // looked at.
    QCOMPARE(request.Refusal.Value, refused);
    if (refused == RefusedValue::None) {
        QVERIFY(!request.Frame.isEmpty());
        return;
    }
    // A refusal and a frame exclude each other: with a reason given, there must be no bytes that a
    // caller could send.
    QVERIFY(request.Frame.isEmpty());
    // Only rows that set a table value have a place to report. Channel and index are zero-based
    // here; RefusalText turns them into CH3 or Coef5.
    if (table != Table::None) {
        QCOMPARE(request.Refusal.Channel, channel);
        QCOMPARE(request.Refusal.Index, index);
        QCOMPARE(request.Refusal.Stored, int64_t(value));
    }
}

// The frame runs channel by channel, zeros before gains within each. The bad gain of channel index
// 0 therefore comes before the bad zero of channel index 1, although a check that went through all
// zeros first would report the zero.
void CalibrationFramesTest::firstMisfitInFrameOrderIsReported() {
    ModuleRecord record = StartUpRecord();
    record.Channels[1].NoOperateZero[0] = -1;
    record.Channels[0].NoOperateGain[3] = 70000;
    const RequestRefusal refusal = NoOperateWriteRequest(record, 0).Refusal;
    QCOMPARE(refusal.Value, RefusedValue::NoOperateGain);
    QCOMPARE(refusal.Channel, 0);
    QCOMPARE(refusal.Index, 3);
}

// Stored numbers are whole, and the text shows them in the user's unit: calibration gains divided
// by 100 (70000 becomes 700.00), calibration zeros by 10 (-25 becomes -2.5), and non-operate
// values as they are. The limits in the text are scaled the same way, 655.35 and 6553.5 for 65535.
void CalibrationFramesTest::refusalTexts_data() {
    QTest::addColumn<RefusedValue>("value");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stored");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("calibration gain, English")
        << RefusedValue::CalibrationGain << 2 << 4 << 70000 << UiLanguage::English
        << QStringLiteral("CH3, Gain Coef5: 700.00 does not fit 0.00 .. 655.35; nothing was sent.");
    QTest::newRow("calibration zero, English")
        << RefusedValue::CalibrationZero << 0 << 1 << -25 << UiLanguage::English
        << QStringLiteral("CH1, Zero Coef2: -2.5 does not fit 0.0 .. 6553.5; nothing was sent.");
    QTest::newRow("non-operate gain, Chinese")
        << RefusedValue::NoOperateGain << 15 << 3 << 65536 << UiLanguage::Chinese
        << QString::fromUtf8("CH16 增益调整4：65536 超出 0 .. 65535 的范围，没有发送。");
    // A negative non-operate zero has a wording of its own, while one above 255 gets the range, as
    // the next row shows.
    QTest::newRow("non-operate zero, English")
        << RefusedValue::NoOperateZero << 4 << 0 << -1 << UiLanguage::English
        << QStringLiteral("CH5, Zero Adjust1: -1 must not be negative; nothing was sent.");
    QTest::newRow("non-operate zero beyond its byte, English")
        << RefusedValue::NoOperateZero << 4 << 2 << 300 << UiLanguage::English
        << QStringLiteral("CH5, Zero Adjust3: 300 does not fit 0 .. 255; nothing was sent.");
    QTest::newRow("non-operate zero beyond its byte, Chinese")
        << RefusedValue::NoOperateZero << 15 << 0 << 256 << UiLanguage::Chinese
        << QString::fromUtf8("CH16 零点调整1：256 超出 0 .. 255 的范围，没有发送。");
    // The channel and index of this refusal are zero and do not appear in the text.
    QTest::newRow("card number, English")
        << RefusedValue::CardNumber << 0 << 0 << 300 << UiLanguage::English
        << QStringLiteral("The card number 300 does not fit 0 .. 255; nothing was sent.");
}

void CalibrationFramesTest::refusalTexts() {
    QFETCH(RefusedValue, value);
    QFETCH(int, channel);
    QFETCH(int, index);
    QFETCH(int, stored);
    QFETCH(UiLanguage, language);
    QFETCH(QString, text);
    QCOMPARE(RefusalText({value, channel, index, stored}, language), text);
}

// Each row lists the values that must end up in the record, for all channels of the block, zeros
// in the answer included. The first channel follows from the block number: block 6 is non-operate
// group 1, so 4; block 12 is calibration group 3, so 6.
void CalibrationFramesTest::acceptedAnswers_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<Table>("firstTable"); // the first table a channel's block carries
    QTest::addColumn<int>("firstChannel");
    QTest::addColumn<int>("cardNumber");
    // Per channel of the block, in its layout's order: zeros then gains (non-operate), gains
    // then zeros (calibration), eleven gains (RX-820).
    QTest::addColumn<QList<int>>("stored");

    // In the second channel the bytes 05 06 are read low byte first as 0x0605, which is 1541. In
    // the last channel FF gives 255 for a one-byte zero, but FF FF gives 65535 for a gain.
    QTest::newRow("non-operate block 6")
        << Answer("07 41 06"
                  "0A 14 1E 28 E8 03 00 00 00 00 FF 03"
                  "01 02 03 04 05 06 07 08 09 0A 0B 0C"
                  "00 00 00 00 00 00 00 00 00 00 00 00"
                  "FF FF FF FF FF FF FF FF FF FF FF FF")
        << 0x41 << 2 << Table::NoOperateZero << 4 << 7
        << QList<int>{10, 20,   30,   40,   1000, 0,   0,     1023,  1,     2,    3,
                      4,  1541, 2055, 2569, 3083, 0,   0,     0,     0,     0,    0,
                      0,  0,    255,  255,  255,  255, 65535, 65535, 65535, 65535};
    QTest::newRow("non-operate block 8, write answer")
        << Answer("00 42 08 01") << 0x42 << 2 << Table::NoOperateZero << 12 << 0
        << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Block 12 is channels 7 and 8; bytes past the two 16-byte blocks are not read.
    QTest::newRow("calibration block 12, RX-930")
        << Answer("21 41 0C"
                  "98 3A 01 00 02 00 03 00 19 00 FF FF 00 01 34 12"
                  "01 00 00 00 00 00 00 00 00 00 00 00 00 00 02 00"
                  "EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE")
        << 0x41 << 2 << Table::CalibrationGain << 6 << 0x21
        << QList<int>{15000, 1, 2, 3, 25, 65535, 256, 0x1234, 1, 0, 0, 0, 0, 0, 0, 2};
    // The same block as in the row before, but type 3 takes 22 bytes per channel, so the second
    // channel starts at 0A 00 and the four EE bytes at the end must not be stored.
    QTest::newRow("calibration block 12, RX-820")
        << Answer("21 41 0C"
                  "98 3A 01 00 02 00 03 00 04 00 05 00 06 00 07 00 08 00 09 00 FF FF"
                  "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 34 12"
                  "EE EE EE EE")
        << 0x41 << 3 << Table::CalibrationGain << 6 << 0x21
        << QList<int>{15000, 1, 2, 3, 4, 5, 6, 7, 8, 9, 65535,
                      10,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1234};
    QTest::newRow("calibration block 16, RX-720")
        << Answer("05 42 10 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                  "00 00 00 00 00 00 00 00 00 00 00 00 00 00 02 00")
        << 0x42 << 1 << Table::CalibrationGain << 14 << 5
        << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
}

void CalibrationFramesTest::acceptedAnswers() {
    QFETCH(QByteArray, answer);
    QFETCH(int, code);
    QFETCH(int, typeCode);
    QFETCH(Table, firstTable);
    QFETCH(int, firstChannel);
    QFETCH(int, cardNumber);
    QFETCH(QList<int>, stored);

    // Begins with a record full of known values, so entries the answer does not cover can be seen
    // to stay, and a zero from the answer visibly replaces something.
    ModuleRecord record = FilledRecord(uint8_t(typeCode));
    ModuleRecord expected = record;
    // An accepted answer also sets the record's card number from its own card byte; every row has
    // one other than the filled record's 9.
    expected.CardNumber = int16_t(cardNumber);
    // The order in which a channel block lists its values, as (table, count) pairs.
    QList<QPair<Table, int>> order;
    if (firstTable == Table::NoOperateZero)
        order = {{Table::NoOperateZero, 4}, {Table::NoOperateGain, 4}};
    else if (typeCode == 3)
        order = {{Table::CalibrationGain, 11}};
    else
        order = {{Table::CalibrationGain, 4}, {Table::CalibrationZero, 4}};
    // Eight values per channel for both four-plus-four layouts, eleven for type 3.
    int perChannel = 0;
    for (const auto& part : order)
        perChannel += part.second;
    // The loop below tests its end only between channels. A list that is not a whole number of
    // channels would be read past its end, so a mistyped row stops here.
    QCOMPARE(stored.size() % perChannel, 0);
    int at = 0;
    // Deals the list out channel by channel. For block 12 with type 2, values 0 to 3 become the
    // gains of channel index 6, values 4 to 7 its zeros, and values 8 to 15 go to index 7 in the
    // same way.
    for (int c = firstChannel; at < stored.size(); ++c)
        for (const auto& part : order)
            for (int j = 0; j < part.second; ++j)
                Entry(expected, part.first, c, j) = stored[at++];

    // The last argument is the code the answer must have: 0x41 after a read, 0x42 after a write.
    const AppliedAnswer applied = ApplyNoOperateResponse(record, answer, uint8_t(code));
    QCOMPARE(applied.Fault, AnswerFault::None);
    // The whole image: nothing but the listed values and the card number changed.
    QCOMPARE(RecordToImage(record).toHex(' '), RecordToImage(expected).toHex(' '));
}

// Three outcomes are kept apart. Rejected comes with the frame check that failed; OutsideTables
// and NotWhole come with no failed check, for answers whose frame is in order but whose block or
// length fits no table.
void CalibrationFramesTest::rejectedAnswers_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("code");
    QTest::addColumn<AnswerFault>("fault");
    QTest::addColumn<Rejection>("check");
    const auto none = Rejection::None;
    // Blocks 4 and 21 lie just outside the range the frame check lets through.
    QTest::newRow("block 4") << Answer("01 41 04 05") << 0x41 << AnswerFault::Rejected
                             << Rejection::BadBlock;
    QTest::newRow("block 21") << Answer("01 41 15 05") << 0x41 << AnswerFault::Rejected
                              << Rejection::BadBlock;
    // Blocks 17 to 20 pass the frame check, yet the calibration groups end at block 16, so there
    // is no channel to store to.
    QTest::newRow("block 17") << Answer("01 41 11 05") << 0x41 << AnswerFault::OutsideTables
                              << none;
    QTest::newRow("block 20") << Answer("01 41 14 05") << 0x41 << AnswerFault::OutsideTables
                              << none;
    QTest::newRow("code 42 to a read")
        << Answer("01 42 05 05") << 0x41 << AnswerFault::Rejected << Rejection::BadCode;
    // The checksum is right (01 + 41 + 05 is 47), so only the missing data can be the reason. A
    // header without data must not be taken for a block of zeros.
    QTest::newRow("N 3, block 5") << Hex("AA AA 03 01 41 05 47") << 0x41 << AnswerFault::NotWhole
                                  << none;
    // One byte short of the 51 that a full answer counts: three header bytes and 47 of data. The
    // checksum is right here as well.
    QTest::newRow("N 50, block 9") << Hex("AA AA 32 01 41 09") + QByteArray(47, '\0') + Hex("4B")
                                   << 0x41 << AnswerFault::NotWhole << none;
    // One byte more than a full answer, and this one already fails in the frame check, as TooLong,
    // not in the later length check.
    QTest::newRow("N 52") << Hex("AA AA 34 01 41 05") + QByteArray(49, '\0') + Hex("47") << 0x41
                          << AnswerFault::Rejected << Rejection::TooLong;
    QByteArray badSum = Answer("01 41 05 05");
    // Index 54 is the checksum: two AA bytes, the length byte and 51 counted bytes fill indexes 0
    // to 53. Adding one leaves the rest of the frame valid.
    badSum[54] = char(uint8_t(badSum[54]) + 1);
    QTest::newRow("bad checksum") << badSum << 0x41 << AnswerFault::Rejected
                                  << Rejection::BadChecksum;
}

void CalibrationFramesTest::rejectedAnswers() {
    QFETCH(QByteArray, answer);
    QFETCH(int, code);
    QFETCH(AnswerFault, fault);
    QFETCH(Rejection, check);
    // Types 2 and 3 have different calibration layouts, and an answer must be turned down with
    // either.
    for (const uint8_t typeCode : {uint8_t(2), uint8_t(3)}) {
        ModuleRecord record = FilledRecord(typeCode);
        const QByteArray before = RecordToImage(record);
        const AppliedAnswer applied = ApplyNoOperateResponse(record, answer, uint8_t(code));
        QCOMPARE(applied.Fault, fault);
        QCOMPARE(applied.Check, check);
        QVERIFY(!applied.Accepted());
        // A refused answer leaves no trace, not even its card number: the checks have to come
        // before the first store, or a half-applied block would remain.
        QCOMPARE(RecordToImage(record), before);
    }
}

// Supplies a main with a core application and no GUI. The class is declared in a source file, so
// its moc output has to be included below, after the class definition.
QTEST_GUILESS_MAIN(CalibrationFramesTest)
#include "tst_protocol_calibration_frames.moc"
