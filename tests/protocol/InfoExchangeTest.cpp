/*
 * Tests the information exchange from the record to the frame and back: reading, writing,
 * beckoning and changing the card number. Some tests hand an answer straight to ApplyInfoResponse
 * and check the record, while others run a command over the rig's link and compare the bytes
 * written. A common thread is that an answer which is rejected or passed over must leave the
 * record as it was. Tests that look at the request alone end with AbortAll instead of waiting for
 * the time-out.
 */
#include "tests/protocol/InfoExchangeTest.h"

#include <QTest>

#include "model/RecordImage.h"
#include "tests/protocol/ProtocolRig.h"

namespace {

// Removes blanks around the stored text, so that a name can be compared without regard to any
// padding in its field.
QString Trimmed(const TextField& field) {
    return TextFieldToString(field).trimmed();
}

// The example record: card 3, serial 1234, type 3, version 2, option codes 1 .. 9.
void SetExampleRecord(ModuleRecord& r) {
    // Callers that send have to add port 1 to the rig. The option codes run from 1 to 9 without
    // repeats, so two fields swapped in the frame would show up.
    r.ComPort = 1;
    r.CardNumber = 3;
    r.SerialNumber = 1234;
    r.TypeCode = 3;
    r.Version = 2;
    r.ExcitationType = 1;
    r.BalanceType = 2;
    r.ACType = 3;
    r.GainType = 4;
    r.FilterType = 5;
    r.HoldType = 6;
    r.ZeroType = 7;
    r.AdjustType = 8;
    r.IntegralType = 9;
    r.InfoReserved.fill(0);
}

// The write is addressed to FF, not to card 3. The 03 after block 00 is the number that the module
// is to take, followed by serial number, type, version, the nine option codes and 34 reserved
// bytes. The bytes from FF on add up to 540, and 540 - 512 = 28, which is the checksum 1C.
const char* kExampleWrite = "AA AA 33 FF 12 00 03 D2 04 03 02 01 02 03 04 05 06 07 08 09"
                            " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                            " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 1C";

// The example's write with another card number to take (payload 3) and its checksum.
QByteArray ExampleWriteTaking(const char* card, const char* checksum) {
    // The checksum moves with the card number: 16 instead of 3 adds 13, so 1C becomes 29. With 255
    // the sum is 792, and 792 - 768 = 24, or 18 hex.
    return Hex("AA AA 33 FF 12 00") + Hex(card) +
           Hex("D2 04 03 02 01 02 03 04 05 06 07 08 09"
               " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
               " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00") +
           Hex(checksum);
}

} // namespace

void InfoExchangeTest::writeFrameOfTheExample() {
    ProtocolRig rig;
    rig.AddPort(1);
    SetExampleRecord(rig.table.Current());
    rig.commands.ModuleInfoSend(rig.Current());
    QCOMPARE(rig.link.Written.size(), 1);
    QCOMPARE(rig.link.Written[0].second.toHex(' '), Hex(kExampleWrite).toHex(' '));
    const QString label = rig.window.Label(LabelId::lblModuleString);
    // 55 bytes at 16 to a line give four lines, hence three breaks.
    QCOMPARE(label.count(QStringLiteral("\r\n")), 3);
    QVERIFY(label.startsWith(QStringLiteral("AA  AA  33  FF  12  00  03  D2  04  ")));
    QVERIFY(label.endsWith(QStringLiteral("00  00  1C  ")));
    // Nothing answers this write, so the open exchange is ended here.
    rig.engine.AbortAll();
}

// Each row gives the type code in the answer and the model, the channel count and the group tab
// that follow from it.
void InfoExchangeTest::answerIdentifiesModel_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QList<int>>("groupTabs");
    QTest::newRow("7 RX-720M") << 7 << "RX-720M" << 8 << QList<int>{2};
    QTest::newRow("0 RX-710") << 0 << "RX-710" << 4 << QList<int>{1};
    QTest::newRow("4 RX-830") << 4 << "RX-830" << 16 << QList<int>{4};
    // An unknown code keeps the model and the tabs but still stores the codes.
    QTest::newRow("12 unknown") << 12 << "RX-930" << 16 << QList<int>{};
}

void InfoExchangeTest::answerIdentifiesModel() {
    QFETCH(int, type);
    QFETCH(QString, model);
    QFETCH(int, channels);
    QFETCH(QList<int>, groupTabs);
    ProtocolRig rig;
    // The option codes are sent in falling order, 9 to 1, and InfoAnswer fills the rest of the
    // frame. The model sets defaults of its own, so the check at the end shows that the codes sent
    // are applied after them.
    QByteArray payload = Hex("05 41 00 00 D2 04");
    payload += char(type);
    payload += Hex("02 09 08 07 06 05 04 03 02 01");
    QVERIFY(rig.commands.Info().ApplyInfoResponse(InfoAnswer(payload), 0x41));
    const ModuleRecord& r = rig.table.Current();
    QCOMPARE(Trimmed(r.ModelName), model);
    QCOMPARE(int(r.ChannelCount), channels);
    QCOMPARE(rig.window.GroupTabs, groupTabs);
    QCOMPARE(int(r.TypeCode), type);
    QCOMPARE(int(r.Version), 2);
    // The module's own option codes replace the model's defaults.
    const QList<int> options{r.ExcitationType, r.BalanceType, r.ACType,
                             r.GainType,       r.FilterType,  r.HoldType,
                             r.ZeroType,       r.AdjustType,  r.IntegralType};
    // The parentheses keep the macro from taking the commas in the list as separators between its
    // arguments.
    QCOMPARE(options, (QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

void InfoExchangeTest::serialBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("serial");
    QTest::newRow("D2 04") << Hex("D2 04") << 1234;
    // The highest value shows that the two bytes are read as unsigned: the result is 65535 and not
    // -1.
    QTest::newRow("FF FF") << Hex("FF FF") << 65535;
}

void InfoExchangeTest::serialBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, serial);
    ProtocolRig rig;
    QVERIFY(rig.commands.Info().ApplyInfoResponse(InfoAnswer(Hex("05 41 00 00") + bytes), 0x41));
    QCOMPARE(rig.table.Current().SerialNumber, serial);
}

// The answer is sound except for block 1 where 0 is expected. Comparing the image of the whole
// record shows that no field was changed before the rejection.
void InfoExchangeTest::blockOneIsRejected() {
    ProtocolRig rig;
    const QByteArray before = RecordToImage(rig.table.Current());
    QVERIFY(!rig.commands.Info().ApplyInfoResponse(InfoAnswer(Hex("05 41 01 00 D2 04 07")), 0x41));
    QCOMPARE(RecordToImage(rig.table.Current()), before);
    QVERIFY(rig.window.GroupTabs.isEmpty());
}

// The reserved bytes have to survive a read so that a later write can send them back. An answer
// sets 35 entries: the 34 bytes it carries and a zero behind them.
void InfoExchangeTest::passThroughBytes() {
    ProtocolRig rig;
    ModuleRecord& r = rig.table.Current();
    // Both entries start with other values, which tells the one that is cleared (34) from the one
    // that is left alone (35).
    r.InfoReserved[34] = 0x77;
    r.InfoReserved[35] = 0x66;
    QByteArray payload = Hex("05 41 00 00 D2 04 02 00") + QByteArray(9, '\x01');
    for (int i = 0; i < 34; ++i)
        payload += char(0xA0 + i);
    QVERIFY(rig.commands.Info().ApplyInfoResponse(InfoAnswer(payload), 0x41));
    QCOMPARE(int(r.InfoReserved[0]), 0xA0);
    // The last of the 34 bytes: A0 + 33 = C1 hex.
    QCOMPARE(int(r.InfoReserved[33]), 0xC1);
    QCOMPARE(int(r.InfoReserved[34]), 0);
    QCOMPARE(int(r.InfoReserved[35]), 0x66);
}

void InfoExchangeTest::otherCardAnswersRead() {
    ProtocolRig rig(ExchangeTiming::Fast());
    rig.AddPort(1);
    rig.table.Current().ComPort = 1;
    rig.table.Current().CardNumber = 5;
    const QByteArray before = RecordToImage(rig.table.Current());
    rig.AnswerEveryWrite(InfoAnswer(Hex("09 41 00 00 D2 04 03 01")));
    rig.commands.ModuleInfoReceive(rig.Current());
    QVERIFY(!WaitForExchange(rig.engine));
    QCOMPARE(rig.link.Written[0].second.toHex(' '), Hex("AA AA 03 05 11 00 16").toHex(' '));
    // Card 9's answer is not the answer of card 5: it is passed over, and card 5 stays silent.
    QCOMPARE(rig.engine.LastEnd(), ExchangeEnd::TimedOut);
    QCOMPARE(rig.window.MessageTexts(), QStringList{"No respond."});
    QCOMPARE(RecordToImage(rig.table.Current()), before);
    QCOMPARE(rig.window.Label(LabelId::lblModuleReturnString), QString());
    QCOMPARE(rig.window.InfoPanelFills, 0);
    // The answer passed over and the time-out each leave an entry of their own, so a trace shows
    // that another card did speak.
    QCOMPARE(rig.window.Frames.size(), 3);
    QCOMPARE(int(rig.window.Frames[1].Verdict), int(FrameVerdict::IgnoredCard));
    QCOMPARE(int(rig.window.Frames[2].Verdict), int(FrameVerdict::TimedOut));
}

// A beckon is sent to FF, so whichever card answers is the right one. The record starts with card
// 2 and takes over number 7 along with everything else from the answer.
void InfoExchangeTest::beckonTakesWholeModule() {
    ProtocolRig rig;
    rig.AddPort(1);
    rig.table.Current().ComPort = 1;
    rig.table.Current().CardNumber = 2;
    rig.AnswerEveryWrite(InfoAnswer(Hex("07 40 00 00 34 12 01 05 01 02 01 02 01 01 01 01 01")));
    rig.commands.Beckon(rig.Current());
    QVERIFY(WaitForExchange(rig.engine));
    QCOMPARE(rig.link.Written[0].second.toHex(' '), Hex("AA AA 03 FF 10 00 0F").toHex(' '));
    const ModuleRecord& r = rig.table.Current();
    QCOMPARE(r.CardNumber, int16_t(7));
    QCOMPARE(Trimmed(r.ModelName), QStringLiteral("RX-720"));
    QCOMPARE(int(r.ChannelCount), 8);
    QCOMPARE(int(r.TypeCode), 1);
    QCOMPARE(r.SerialNumber, 0x1234);
    QCOMPARE(int(r.GainType), 2);
    QCOMPARE(rig.window.InfoPanelFills, 1);
    // The byte after block 00 is given as 00 in the answer above, but the label shows 07 there,
    // the number of the card that answered.
    QVERIFY(rig.window.Label(LabelId::lblModuleReturnString)
                .startsWith(QStringLiteral("AA  AA  33  07  40  00  07  34  12  01  05  ")));
}

// The preview writes to the same label that shows the frame sent, so it has to hold back while a
// response is on display and work again afterwards.
void InfoExchangeTest::previewWaitsWhileShowingResponse() {
    ProtocolRig rig;
    SetExampleRecord(rig.table.Current());
    rig.AddPort(1);
    rig.table.Current().ComPort = 1;
    // An edit that arrives while an answer is being handled (here: while its rejection is
    // shown) leaves the send label as it is.
    rig.AnswerEveryWrite(InfoAnswer(Hex("03 11 00")));
    QVERIFY(rig.commands.Info().StartInfoRead());
    // Called while the rejection message is up, which is when ShowingResponse is true. A check
    // that fails in here leaves the lambda alone, and the test goes on.
    rig.window.OnMessage = [&](const RecordingWindow::Message&) {
        QVERIFY(rig.engine.ShowingResponse());
        rig.window.Labels[LabelId::lblModuleString] = QStringLiteral("before");
        rig.window.ShowInfoPreview();
        QCOMPARE(rig.window.Label(LabelId::lblModuleString), QStringLiteral("before"));
    };
    QVERIFY(!WaitForExchange(rig.engine));
    QCOMPARE(rig.window.Label(LabelId::lblModuleString), QStringLiteral("before"));
    // Removed before the next steps, because its checks hold only while a response is being shown.
    rig.window.OnMessage = nullptr;
    QVERIFY(!rig.engine.ShowingResponse());
    rig.window.ShowInfoPreview();
    QVERIFY(rig.window.Label(LabelId::lblModuleString)
                .startsWith(QStringLiteral("AA  AA  33  FF  12  00  03  D2  04  03  02  ")));
    QVERIFY(rig.window.Label(LabelId::lblModuleString).endsWith(QStringLiteral("1C  ")));
    QCOMPARE(rig.window.Label(LabelId::lblModuleReturnString), QString());
}

// A number above 16 brings an extra question, which comes before the usual one. Cancelling either
// of them must send nothing. 16 itself is still within the search and is not questioned.
void InfoExchangeTest::cardNumberChange_data() {
    QTest::addColumn<int>("card"); // the number chosen; -1: none, the record's own
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QByteArray>("written"); // empty: nothing sent
    const QString only = QStringLiteral("Only one module.");
    const QString above17 = QStringLiteral(
        "Card number 17 is above 16: a search will not find the module there. Change it?");
    const int ok = int(MessageAnswer::Ok);
    const int cancel = int(MessageAnswer::Cancel);
    QTest::newRow("cancel") << -1 << QList<int>{cancel} << QStringList{only} << QByteArray();
    QTest::newRow("ok") << -1 << QList<int>{ok} << QStringList{only} << Hex(kExampleWrite);
    QTest::newRow("own number 3") << 3 << QList<int>{ok} << QStringList{only} << Hex(kExampleWrite);
    QTest::newRow("to 16: searched, not asked")
        << 16 << QList<int>{ok} << QStringList{only} << ExampleWriteTaking("10", "29");
    QTest::newRow("to 17, ok, ok")
        << 17 << QList<int>{ok, ok} << QStringList{above17, only} << ExampleWriteTaking("11", "2A");
    QTest::newRow("to 17, cancel")
        << 17 << QList<int>{cancel} << QStringList{above17} << QByteArray();
    QTest::newRow("to 17, ok, cancel")
        << 17 << QList<int>{ok, cancel} << QStringList{above17, only} << QByteArray();
    QTest::newRow("to 255, ok, ok")
        << 255 << QList<int>{ok, ok}
        << QStringList{QStringLiteral("Card number 255 is above 16: a search will not find the "
                                      "module there. Change it?"),
                       only}
        << ExampleWriteTaking("FF", "18");
}

void InfoExchangeTest::cardNumberChange() {
    QFETCH(int, card);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, questions);
    QFETCH(QByteArray, written);
    ProtocolRig rig;
    rig.AddPort(1);
    SetExampleRecord(rig.table.Current());
    // The answers are queued in advance, because the questions are asked and answered inside the
    // call below.
    for (int answer : answers)
        rig.window.Answers.append(MessageAnswer(answer));
    rig.commands.ChangeCardNumber(rig.Current(),
                                  card >= 0 ? std::optional<int>(card) : std::nullopt);
    QStringList asked;
    for (const auto& message : rig.window.Messages) {
        asked.append(message.Text);
        QCOMPARE(message.Title, QStringLiteral("Module Setup"));
        QCOMPARE(int(message.Buttons), int(MessageButtons::OkCancel));
    }
    QCOMPARE(asked, questions);
    QCOMPARE(rig.link.Written.size(), written.isEmpty() ? 0 : 1);
    // After a cancel the port must not even have been opened.
    QCOMPARE(rig.link.OpenAttempts(), written.isEmpty() ? 0 : 1);
    if (!written.isEmpty())
        QCOMPARE(rig.link.Written[0].second.toHex(' '), written.toHex(' '));
    // The record still answers to its own number until the module says otherwise.
    QCOMPARE(int(rig.table.Current().CardNumber), 3);
    rig.engine.AbortAll();
}

// Code 42 answers the write, 12 + 30 hex. The rejected row differs from the accepted one in its
// block byte alone, 01 instead of 00.
void InfoExchangeTest::cardNumberFollowsTheAnswer_data() {
    QTest::addColumn<QByteArray>("answer"); // empty: none
    QTest::addColumn<int>("card");
    QTest::newRow("answered from 17")
        << InfoAnswer(Hex("11 42 00 00 D2 04 03 02 01 02 03 04 05 06 07 08 09")) << 17;
    QTest::newRow("rejected answer")
        << InfoAnswer(Hex("11 42 01 00 D2 04 03 02 01 02 03 04 05 06 07 08 09")) << 3;
    QTest::newRow("no answer") << QByteArray() << 3;
}

// The card number change sends the number chosen; the record takes it from the module's answer
// alone, so a change that failed leaves every other command addressed to the module as it is.
void InfoExchangeTest::cardNumberFollowsTheAnswer() {
    QFETCH(QByteArray, answer);
    QFETCH(int, card);
    ProtocolRig rig(ExchangeTiming::Fast());
    rig.AddPort(1);
    SetExampleRecord(rig.table.Current());
    if (!answer.isEmpty())
        rig.AnswerEveryWrite(answer);
    // Two answers are needed, since 17 is above 16 and brings both questions.
    rig.window.Answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    rig.commands.ChangeCardNumber(rig.Current(), 17);
    rig.Finish();
    QCOMPARE(rig.link.Written.size(), 1);
    QCOMPARE(int(rig.table.Current().CardNumber), card);
    // A further read shows which number the record now uses: byte 3 of its request is the card
    // addressed, 17 after an accepted answer and 3 otherwise.
    rig.commands.ModuleInfoReceive(rig.Current());
    QCOMPARE(rig.link.Written.size(), 2);
    QCOMPARE(uint8_t(rig.link.Written[1].second[3]), uint8_t(card));
    rig.engine.AbortAll();
}
