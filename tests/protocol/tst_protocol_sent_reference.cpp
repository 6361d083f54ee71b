// What a module holds as the program knows it: which settings of a record differ from it, how
// an accepted answer moves it, and how one edit is taken back over a record that has changed
// since.
#include <functional>

#include <QtTest>

#include "model/ModuleTable.h"
#include "model/RecordPatch.h"
#include "model/UnsentFields.h"
#include "protocol/ChannelFrame.h"
#include "protocol/Frame.h"
#include "protocol/SentReference.h"

using Edit = std::function<void(ModuleRecord&)>;
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(SentField)

namespace {

QByteArray Hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A 55-byte answer with its payload as given and the checksum summed here.
QByteArray Answer(const char* payloadHex) {
    const QByteArray payload = Hex(payloadHex).leftJustified(51, '\0', true);
    unsigned sum = 0;
    for (char c : payload)
        sum += static_cast<uint8_t>(c);
    return Hex("AA AA 33") + payload + char(sum & 0xFF);
}

ModuleRecord StartRecord() {
    ModuleTable table;
    table.InitialiseModules();
    ModuleRecord record = table.Modules[0];
    record.CardNumber = 5;
    return record;
}

SentField Info(InfoField field) {
    return {SentField::Kind::Info, -1, int(field)};
}

SentField Setting(int channel, ChannelSetting setting) {
    return {SentField::Kind::Channel, channel, int(setting)};
}

SentField Entry(SentField::Kind kind, int channel, int index) {
    return {kind, channel, index};
}

} // namespace

class SentReferenceTest : public QObject {
    Q_OBJECT
private slots:
    void oneEditIsOneUnsentField_data();
    void oneEditIsOneUnsentField();
    void readAnswerTakesItsGroupAndWhatItChanged();
    void sendAnswerTakesItsGroupAsItWas();
    void takenBackOverLaterChanges();
    void typingJoinsIntoOneEdit();
};

void SentReferenceTest::oneEditIsOneUnsentField_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<SentField>("field");
    using K = SentField::Kind;
    const auto row = [](const char* name, Edit edit, SentField field) {
        QTest::newRow(name) << edit << true << field;
    };
    const auto notSent = [](const char* name, Edit edit) {
        QTest::newRow(name) << edit << false << SentField{};
    };
    row(
        "serial number", [](ModuleRecord& r) { r.SerialNumber = 4711; },
        Info(InfoField::SerialNumber));
    row(
        "type code", [](ModuleRecord& r) { r.TypeCode = 4; }, Info(InfoField::TypeCode));
    row(
        "filter type", [](ModuleRecord& r) { r.FilterType = 3; }, Info(InfoField::FilterType));
    row(
        "gain type", [](ModuleRecord& r) { r.GainType = 5; }, Info(InfoField::GainType));
    row(
        "gain of channel 3", [](ModuleRecord& r) { r.Channels[2].Gain = 4; },
        Setting(2, ChannelSetting::Gain));
    row(
        "cut-off of channel 16", [](ModuleRecord& r) { r.Channels[15].CutOff = 222; },
        Setting(15, ChannelSetting::CutOff));
    row(
        "integral of channel 1", [](ModuleRecord& r) { r.Channels[0].Integral = 2; },
        Setting(0, ChannelSetting::Integral));
    row(
        "non-operate gain 4 of channel 5",
        [](ModuleRecord& r) { r.Channels[4].NoOperateGain[3] = 900; },
        Entry(K::NoOperateGain, 4, 3));
    row(
        "calibration gain 11 of channel 2",
        [](ModuleRecord& r) { r.Channels[1].CalibrationGain[10] = 150; },
        Entry(K::CalibrationGain, 1, 10));
    row(
        "calibration zero 1 of channel 8",
        [](ModuleRecord& r) { r.Channels[7].CalibrationZero[0] = -30; },
        Entry(K::CalibrationZero, 7, 0));
    // Where the module is, and what never leaves the program.
    notSent("card number", [](ModuleRecord& r) { r.CardNumber = 9; });
    notSent("port", [](ModuleRecord& r) { r.ComPort = 3; });
    notSent("gauge factor", [](ModuleRecord& r) { r.Channels[0].GaugeFactor = 2.5f; });
    notSent("measured object", [](ModuleRecord& r) { r.Channels[3].IsStrain = kFalse16; });
    notSent("non-operate zero of gain step 5",
            [](ModuleRecord& r) { r.Channels[0].NoOperateZero[4] = 12; });
    notSent("channel 17", [](ModuleRecord& r) { r.Channels[16].Gain = 3; });
}

void SentReferenceTest::oneEditIsOneUnsentField() {
    QFETCH(Edit, edit);
    QFETCH(bool, sent);
    QFETCH(SentField, field);
    const ModuleRecord reference = StartRecord();
    ModuleRecord record = reference;
    edit(record);
    const UnsentFields unsent(record, reference);
    QCOMPARE(unsent.Any(), sent);
    QCOMPARE(unsent.Count(), sent ? 1 : 0);
    if (sent)
        QVERIFY(unsent.Differs(field));
    QVERIFY(!UnsentFields(reference, reference).Any());
}

void SentReferenceTest::readAnswerTakesItsGroupAndWhatItChanged() {
    SentReference reference;
    ModuleRecord record = StartRecord();
    reference.TakeWhole(2, record);
    // Edits in the first group, in the second, and in a table that the answer keeps per gain.
    record.Channels[0].Balance = 300;
    record.Channels[1].NoOperateZero[0] = 7;
    record.Channels[4].Gain = 2;
    record.Channels[5].NoOperateZero[1] = 9;
    QCOMPARE(reference.Unsent(2, record).Count(), 4);
    const ModuleRecord before = record;
    // The module holds balance 200 on channel 1 and zero adjustment 5 on channel 2.
    const ChannelAnswer answer =
        ApplyChannelResponse(record,
                             Answer("05 41 01"
                                    " 00 C8 00 01 00 64 00 00 00 00 00 00"
                                    " 00 00 00 01 00 64 00 00 05 00 00 00"
                                    " 00 00 00 01 00 64 00 00 00 00 00 00"
                                    " 00 00 00 01 00 64 00 00 00 00 00 00"),
                             FrameCode::Read + FrameCode::ResponseOffset);
    QVERIFY(answer.Accepted());
    QCOMPARE(record.Channels[0].Balance, 200);
    QCOMPARE(record.Channels[1].NoOperateZero[0], 5);
    reference.TakeAnswer(2, before, record, RecordPart::OfBlock(1));

    const UnsentFields unsent = reference.Unsent(2, record);
    QVERIFY(!unsent.Channel(0, ChannelSetting::Balance));
    // The answer wrote the entry of the present gain: that is the module's now.
    QVERIFY(!unsent.NoOperate(1, false, 0));
    QVERIFY(unsent.Channel(4, ChannelSetting::Gain));
    QVERIFY(unsent.NoOperate(5, false, 1));
    QCOMPARE(unsent.Count(), 2);
    // Another slot's module is another module.
    QVERIFY(!reference.Unsent(3, reference.Of(3)).Any());
}

void SentReferenceTest::sendAnswerTakesItsGroupAsItWas() {
    SentReference reference;
    ModuleRecord record = StartRecord();
    reference.TakeWhole(0, record);
    record.Channels[0].Balance = 300; // group 1 (channels 1-4)
    record.Channels[4].Gain = 2;      // group 2 (channels 5-8)
    record.Channels[4].NoOperateGain[0] = 55;
    // The module took the second group and answered with what it was sent.
    reference.TakeAnswer(0, record, record, RecordPart::OfBlock(2));
    const UnsentFields unsent = reference.Unsent(0, record);
    QVERIFY(!unsent.Channel(4, ChannelSetting::Gain));
    QVERIFY(unsent.Channel(0, ChannelSetting::Balance));
    // The non-operate tables travel in their own blocks.
    QVERIFY(unsent.NoOperate(4, true, 0));
    QCOMPARE(unsent.Count(), 2);
    reference.TakeAnswer(0, record, record, RecordPart::OfBlock(6));
    QCOMPARE(reference.Unsent(0, record).Count(), 1);
}

void SentReferenceTest::takenBackOverLaterChanges() {
    const ModuleRecord before = StartRecord();
    ModuleRecord after = before;
    after.Channels[2].Gain = 4;
    after.Channels[2].MaxRange = 1250.0f;
    after.CardNumber = 9; // chosen at the same time, but an address is no setting
    const RecordPatch patch = RecordPatch::Between(before, after);
    QVERIFY(!patch.Empty());

    // Meanwhile another edit, another card number and another port.
    ModuleRecord record = after;
    record.Channels[0].Balance = 77;
    record.CardNumber = 12;
    record.ComPort = 4;
    patch.Undo(record);
    QCOMPARE(record.Channels[2].Gain, int16_t(0));
    QCOMPARE(record.Channels[2].MaxRange, 500000.0f);
    QCOMPARE(record.Channels[0].Balance, 77);
    QCOMPARE(record.CardNumber, int16_t(12));
    QCOMPARE(record.ComPort, int16_t(4));
    patch.Redo(record);
    QCOMPARE(record.Channels[2].Gain, int16_t(4));
    QCOMPARE(record.Channels[2].MaxRange, 1250.0f);
    QCOMPARE(record.Channels[0].Balance, 77);

    ModuleRecord addressOnly = before;
    addressOnly.CardNumber = 30;
    addressOnly.ComPort = 2;
    QVERIFY(RecordPatch::Between(before, addressOnly).Empty());
}

void SentReferenceTest::typingJoinsIntoOneEdit() {
    ModuleRecord first = StartRecord();
    first.SerialNumber = 0;
    ModuleRecord second = first;
    second.SerialNumber = 1;
    ModuleRecord third = second;
    third.SerialNumber = 12;
    RecordPatch typed = RecordPatch::Between(first, second);
    typed.Append(RecordPatch::Between(second, third));
    ModuleRecord record = third;
    typed.Undo(record);
    QCOMPARE(record.SerialNumber, 0);
    typed.Redo(record);
    QCOMPARE(record.SerialNumber, 12);
    // Typed back to where it began: nothing is left to take back.
    typed.Append(RecordPatch::Between(third, first));
    QVERIFY(typed.Empty());
}

QTEST_GUILESS_MAIN(SentReferenceTest)
#include "tst_protocol_sent_reference.moc"
