/*
 * Tests the functions that decide what an edit in the channel grid does to a ModuleRecord. The
 * path of a pick is ChannelListFor for the entries, StoredListPosition for the one to highlight
 * and CommitListChoice for the change and its side effects. Typed text goes through TextBoxAccepts
 * and the number parsers, then StoreWholeNumber or StoreReferenceValue writes it. Cut-off
 * frequencies are turned into divisors by CutOffOfferFor and CutOffForOption. Rows are counted
 * from 1 in CommitListChoice and from 0 in the storing functions, so watch the index when adding a
 * case.
 */
#include <QtTest>

#include "model/ChannelCutOffChoice.h"
#include "model/ModuleTable.h"
#include "ui/channel/ChannelListChoices.h"
#include "ui/channel/ChannelTypedValues.h"

// The rules behind the channel grid's editors, without widgets.

namespace {

// Short names that keep the data tables readable.
constexpr UiLanguage kChinese = UiLanguage::Chinese;
constexpr UiLanguage kEnglishTexts = UiLanguage::English;

// Gives each test a fresh copy of the first module at its start-up values, so that changes cannot
// leak from one data row into the next.
ModuleRecord StartUpRecord() {
    ModuleTable table;
    table.InitialiseModules();
    return table.Modules[0];
}

// Sets one option code by name, so that the tables read as the option codes they test.
void SetCode(ModuleRecord& record, const QString& name, int code) {
    // A name that matches nothing leaves the record as it is. The rows for columns without an
    // option code rely on that and pass an empty name.
    const uint8_t value = uint8_t(code);
    if (name == "Excitation")
        record.ExcitationType = value;
    else if (name == "AC")
        record.ACType = value;
    else if (name == "Gain")
        record.GainType = value;
    else if (name == "Filter")
        record.FilterType = value;
    else if (name == "Hold")
        record.HoldType = value;
    else if (name == "Integral")
        record.IntegralType = value;
}

// Trims the text field, so that the tests can compare with the bare unit.
QString UnitOf(const ChannelRecord& channel) {
    return TextFieldToString(channel.Unit).trimmed();
}

} // namespace

// Each pair of slots is a table and the test that runs once per row of it. The functions under
// test take the record as an argument, so no state is carried between the slots.
class ChannelGridLogicTest : public QObject {
    Q_OBJECT
private slots:
    void listChoices_data();
    void listChoices();
    void storedPosition_data();
    void storedPosition();
    void cutOffPickReachesTheGroup_data();
    void cutOffPickReachesTheGroup();
    void currentSourceKeepsAcCoupling_data();
    void currentSourceKeepsAcCoupling();
    void gainPickReloadsTheAdjustments_data();
    void gainPickReloadsTheAdjustments();
    void objectTypePickSetsTheUnit();
    void textBoxLimits_data();
    void textBoxLimits();
    void wholeNumberOf_data();
    void wholeNumberOf();
    void clippedWholeNumberOf_data();
    void clippedWholeNumberOf();
    void typedAdjustmentGoesToItsEntry_data();
    void typedAdjustmentGoesToItsEntry();
    void typedRangeChoosesTheGain_data();
    void typedRangeChoosesTheGain();
    void cutOffOffer_data();
    void cutOffOffer();
    void cutOffForOption_data();
    void cutOffForOption();
};

// The order of the entries is part of the rule, because the position in the list is the value that
// is stored. Entry 0 is "Open" in the list of excitation code 1 but "4mA" in that of code 3.
// Captions are compared exactly, including the blank at the end of "Gain: ".
void ChannelGridLogicTest::listChoices_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("value");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QStringList>("items"); // empty: no list
    QTest::addColumn<QString>("caption");
    QTest::newRow("excitation 1 zh")
        << 1 << "Excitation" << 1 << kChinese << QStringList{"断开", "4mA恒流源"} << "激励设置：";
    QTest::newRow("excitation 1 en")
        << 1 << "Excitation" << 1 << kEnglishTexts << QStringList{"Open", "4mA"} << "Excitation:";
    QTest::newRow("excitation 2") << 1 << "Excitation" << 2 << kEnglishTexts
                                  << QStringList{"10.0V", "5.0V", "2.5V", "1.25V"} << "Excitation:";
    QTest::newRow("excitation 3 en")
        << 1 << "Excitation" << 3 << kEnglishTexts
        << QStringList{"4mA", "100uA", "10.0V", "5.0V", "2.5V", "1.25V", "Open"} << "Excitation:";
    QTest::newRow("excitation 3 zh")
        << 1 << "Excitation" << 3 << kChinese
        << QStringList{"4mA", "100uA", "10.0V", "5.0V", "2.5V", "1.25V", "断开"} << "激励设置：";
    // One past the highest excitation code with a list. Codes like this give no list at all rather
    // than an empty one.
    QTest::newRow("excitation 4") << 1 << "Excitation" << 4 << kEnglishTexts << QStringList{} << "";
    QTest::newRow("coupling en") << 4 << "AC" << 1 << kEnglishTexts
                                 << QStringList{"DC Coupling", "AC Coupling"} << "AC Coupling:";
    QTest::newRow("coupling zh") << 4 << "AC" << 1 << kChinese << QStringList{"DC耦合", "AC耦合"}
                                 << "AC耦合设置：";
    QTest::newRow("coupling code 2") << 4 << "AC" << 2 << kEnglishTexts << QStringList{} << "";
    QTest::newRow("gain 5") << 5 << "Gain" << 5 << kChinese
                            << QStringList{"500", "1000", "2500", "5000"} << "增益设置：";
    QTest::newRow("gain 7 en") << 5 << "Gain" << 7 << kEnglishTexts
                               << QStringList{"1",   "2",   "5",    "10",   "20",   "50",   "100",
                                              "200", "500", "1000", "2000", "5000", "10000"}
                               << "Gain: ";
    QTest::newRow("gain 8") << 5 << "Gain" << 8 << kEnglishTexts << QStringList{} << "";
    QTest::newRow("cut-off list en") << 6 << "Filter" << 2 << kEnglishTexts
                                     << QStringList{"Bypass", "10Hz", "1KHz"} << "Cut off F: ";
    QTest::newRow("cut-off list zh") << 6 << "Filter" << 2 << kChinese
                                     << QStringList{"直通", "10Hz", "1KHz"} << "截止频率设置：";
    // With divisors the frequency is not chosen from a list, so the same column offers entries for
    // filter code 2 and none for code 1.
    QTest::newRow("cut-off divisors") << 6 << "Filter" << 1 << kEnglishTexts << QStringList{} << "";
    QTest::newRow("hold") << 7 << "Hold" << 1 << kEnglishTexts
                          << QStringList{"1", "2", "4", "8", "16", "32", "64", "128"}
                          << "fre. division:";
    QTest::newRow("integral en") << 10 << "Integral" << 1 << kEnglishTexts
                                 << QStringList{"No", "One integral", "two integral"}
                                 << "Integral: ";
    QTest::newRow("integral zh") << 10 << "Integral" << 1 << kChinese
                                 << QStringList{"无", "一次积分", "二次积分"} << "积分设置：";
    QTest::newRow("bridge en") << 11 << "" << 0 << kEnglishTexts
                               << QStringList{"Full", "1/2", "1/4"} << "Bridge Type:";
    QTest::newRow("bridge zh") << 11 << "" << 0 << kChinese << QStringList{"全桥", "半桥", "1/4桥"}
                               << "通道桥型设置：";
    QTest::newRow("object en") << 16 << "" << 0 << kEnglishTexts
                               << QStringList{"Strain", "Pressure"} << "Object type: ";
    QTest::newRow("object zh") << 16 << "" << 0 << kChinese << QStringList{"应变", "压力"}
                               << "通道测量对象类型：";
    // The balance column takes a typed number, so it has no list.
    QTest::newRow("balance") << 2 << "" << 0 << kEnglishTexts << QStringList{} << "";
}

void ChannelGridLogicTest::listChoices() {
    QFETCH(int, column);
    QFETCH(QString, code);
    QFETCH(int, value);
    QFETCH(UiLanguage, language);
    QFETCH(QStringList, items);
    QFETCH(QString, caption);
    ModuleRecord record = StartUpRecord();
    SetCode(record, code, value);
    const std::optional<ChannelListChoice> choice = ChannelListFor(record, column, language);
    // An empty item list in the table stands for "no list", so the presence of the result is
    // checked before it is read.
    QCOMPARE(choice.has_value(), !items.isEmpty());
    if (!choice)
        return;
    QCOMPARE(choice->Items, items);
    QCOMPARE(choice->Caption.In(language), caption);
}

// What is highlighted when the stored value has no entry. Most lists fall back to the last one,
// for negative values too: hold -1 and hold 9 both give 7. The long excitation list, the cut-off
// list and the bridge list fall back to entry 0 instead. Corrected tells whether the position
// differs from what was stored.
void ChannelGridLogicTest::storedPosition_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("corrected");
    QTest::newRow("hold 3") << 7 << "Hold" << 1 << 3 << 3 << false;
    QTest::newRow("hold 9 becomes 7") << 7 << "Hold" << 1 << 9 << 7 << true;
    QTest::newRow("hold -1") << 7 << "Hold" << 1 << -1 << 7 << true;
    QTest::newRow("excitation 2: 5") << 1 << "Excitation" << 2 << 5 << 3 << true;
    QTest::newRow("excitation 3: 9 opens") << 1 << "Excitation" << 3 << 9 << 0 << true;
    QTest::newRow("excitation 3: 6") << 1 << "Excitation" << 3 << 6 << 6 << false;
    QTest::newRow("excitation 1: 2") << 1 << "Excitation" << 1 << 2 << 1 << true;
    QTest::newRow("coupling 4") << 4 << "AC" << 1 << 4 << 1 << true;
    QTest::newRow("gain 4: 10") << 5 << "Gain" << 4 << 10 << 10 << false;
    QTest::newRow("gain 4: 11") << 5 << "Gain" << 4 << 11 << 10 << true;
    QTest::newRow("gain 2: -2") << 5 << "Gain" << 2 << -2 << 3 << true;
    QTest::newRow("cut-off list 3 bypasses") << 6 << "Filter" << 2 << 3 << 0 << true;
    // 100 is the start-up divisor, which has no meaning as a position in a list of three entries.
    QTest::newRow("cut-off list 100") << 6 << "Filter" << 2 << 100 << 0 << true;
    QTest::newRow("integral 5") << 10 << "Integral" << 1 << 5 << 2 << true;
    QTest::newRow("bridge 2") << 11 << "" << 0 << 2 << 2 << false;
    QTest::newRow("bridge 7 is full") << 11 << "" << 0 << 7 << 0 << true;
    QTest::newRow("bridge -1 is full") << 11 << "" << 0 << -1 << 0 << true;
}

void ChannelGridLogicTest::storedPosition() {
    QFETCH(int, column);
    QFETCH(QString, code);
    QFETCH(int, value);
    QFETCH(int, stored);
    QFETCH(int, position);
    QFETCH(bool, corrected);
    ModuleRecord record = StartUpRecord();
    SetCode(record, code, value);
    // Writes the raw value without a range check, which is how an out-of-range value gets into the
    // record. The 2 is an index from 0, so this is channel 3.
    StoreListField(record, column, 2, stored);
    const std::optional<ChannelListChoice> choice =
        ChannelListFor(record, column, UiLanguage::English);
    // QVERIFY leaves the test when it fails, so the next line does not read an empty optional.
    QVERIFY(choice);
    // The length of the list sets the valid range, so it must come from the same record and column
    // as the stored value. Gain -2 ends at 3 because the list of gain code 2 has four entries.
    const ListPosition shown = StoredListPosition(record, column, 2, int(choice->Items.size()));
    QCOMPARE(shown.Position, position);
    QCOMPARE(shown.Corrected, corrected);
}

// On the RX-930 neighbouring channels share a cut-off, so a pick widens to whole groups: row 5
// becomes 4..6 and row 8 becomes 7..8. A selection widens at both ends, 2..10 to 1..11. The
// RX-930M sets each channel by itself.
void ChannelGridLogicTest::cutOffPickReachesTheGroup_data() {
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("reachedFirst");
    QTest::addColumn<int>("reachedLast");
    QTest::newRow("RX-930 row 5") << 2 << 5 << 5 << 4 << 6;
    QTest::newRow("RX-930 row 8") << 2 << 8 << 8 << 7 << 8;
    QTest::newRow("RX-930 row 1") << 2 << 1 << 1 << 1 << 3;
    QTest::newRow("RX-930 rows 2..10") << 2 << 2 << 10 << 1 << 11;
    QTest::newRow("RX-930 row 16") << 2 << 16 << 16 << 15 << 16;
    QTest::newRow("RX-930M row 5 alone") << 8 << 5 << 5 << 5 << 5;
}

void ChannelGridLogicTest::cutOffPickReachesTheGroup() {
    QFETCH(int, typeCode);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, reachedFirst);
    QFETCH(int, reachedLast);
    ModuleRecord record = StartUpRecord();
    record.TypeCode = uint8_t(typeCode);
    record.FilterType = 2;
    // Rows are counted from 1 and both ends belong to the span. The returned span tells the caller
    // which rows really changed, which may be more than were selected.
    const RowSpan reached = CommitListChoice(record, 6, {first, last}, 1);
    QCOMPARE(reached, (RowSpan{reachedFirst, reachedLast}));
    for (int r = 1; r <= 16; ++r) {
        // 100 is the start-up value, so a row outside the reached span must still hold it.
        const int expected = r >= reachedFirst && r <= reachedLast ? 1 : 100;
        QCOMPARE(record.Channels[size_t(r - 1)].CutOff, expected);
    }
}

// The 4 mA source of excitation code 1 needs AC coupling. Picking it switches the coupling over,
// and picking DC while it is on gives AC again. The rule depends on the option code, not just on
// the position.
void ChannelGridLogicTest::currentSourceKeepsAcCoupling_data() {
    QTest::addColumn<int>("excitationType");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("excitation");
    QTest::addColumn<int>("coupling");
    QTest::newRow("4 mA picked") << 1 << 1 << 1 << 1 << 1;
    QTest::newRow("open picked") << 1 << 1 << 0 << 0 << 0;
    QTest::newRow("DC with 4 mA stays AC") << 1 << 4 << 0 << 1 << 1;
    // Only the two-entry excitation list has the current source at position 1.
    QTest::newRow("5.0V picked") << 2 << 1 << 1 << 1 << 0;
    QTest::newRow("100uA picked") << 3 << 1 << 1 << 1 << 0;
}

void ChannelGridLogicTest::currentSourceKeepsAcCoupling() {
    QFETCH(int, excitationType);
    QFETCH(int, column);
    QFETCH(int, position);
    QFETCH(int, excitation);
    QFETCH(int, coupling);
    ModuleRecord record = StartUpRecord();
    record.ExcitationType = uint8_t(excitationType);
    ChannelRecord& channel = record.Channels[3];
    // Starting from DC means that a coupling of 1 at the end can only come from the commit.
    channel.Coupling = 0;
    // A coupling pick needs the source switched on beforehand; an excitation pick starts from 0,
    // so that the pick itself makes the change.
    channel.Excitation = column == 4 ? 1 : 0;
    // Row 4 is Channels[3], the record changed above.
    CommitListChoice(record, column, {4, 4}, position);
    QCOMPARE(int(channel.Excitation), excitation);
    QCOMPARE(int(channel.Coupling), coupling);
}

// A new gain brings its own adjustments with it. The RX-710 keeps a table entry per gain, so
// picking gain 2 loads entry 2 (7 and 70). The RX-720 and RX-830 use entry 0 whatever the gain (5
// and 50).
void ChannelGridLogicTest::gainPickReloadsTheAdjustments_data() {
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<int>("zero");
    QTest::addColumn<int>("gain");
    QTest::newRow("RX-710: the entry of the new gain") << 0 << 7 << 70;
    QTest::newRow("RX-720: entry 0") << 1 << 5 << 50;
    QTest::newRow("RX-830: entry 0") << 4 << 5 << 50;
}

void ChannelGridLogicTest::gainPickReloadsTheAdjustments() {
    QFETCH(int, typeCode);
    QFETCH(int, zero);
    QFETCH(int, gain);
    ModuleRecord record = StartUpRecord();
    record.TypeCode = uint8_t(typeCode);
    ChannelRecord& channel = record.Channels[1];
    // Different numbers in every entry show which one was loaded, and 99 and 999 show whether the
    // old adjustments were replaced at all.
    channel.NoOperateZero = {5, 6, 7, 8};
    channel.NoOperateGain = {50, 60, 70, 80};
    channel.ZeroAdjust = 99;
    channel.GainAdjust = 999;
    CommitListChoice(record, 5, {2, 2}, 2);
    QCOMPARE(int(channel.Gain), 2);
    QCOMPARE(channel.ZeroAdjust, zero);
    QCOMPARE(channel.GainAdjust, gain);
    // The neighbouring channel was not in the selection and keeps its 0.
    QCOMPARE(record.Channels[0].ZeroAdjust, 0);
}

// IsStrain holds -1 for true and 0 for false, so compare it with those values and not with 1. The
// unit follows the pick: "V" for pressure and "με" for strain. The second pick returns channel 3
// alone to strain, which shows that the change works both ways.
void ChannelGridLogicTest::objectTypePickSetsTheUnit() {
    ModuleRecord record = StartUpRecord();
    CommitListChoice(record, 16, {2, 3}, 1);
    QCOMPARE(record.Channels[1].IsStrain, int16_t(0));
    QCOMPARE(UnitOf(record.Channels[2]), QStringLiteral("V"));
    QCOMPARE(record.Channels[0].IsStrain, int16_t(-1));
    CommitListChoice(record, 16, {3, 3}, 0);
    QCOMPARE(record.Channels[2].IsStrain, int16_t(-1));
    QCOMPARE(UnitOf(record.Channels[2]), QStringLiteral("με"));
}

// The balance limit depends on both the model and the version. At version 41 it is 4095 for the
// RX-720 but 255 for the RX-920; at version 40 the rows show 1023 accepted and 1024 refused. The
// adjustments have fixed ranges, 0..255 for zero and 0..1023 for gain. The reference values may be
// fractions, and the negative sensitivity is refused.
void ChannelGridLogicTest::textBoxLimits_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("balance 4095 RX-720 v41") << 2 << 1 << 41 << "4095" << true;
    QTest::newRow("balance 4096 RX-720 v41") << 2 << 1 << 41 << "4096" << false;
    QTest::newRow("balance 4095 RX-920 v41") << 2 << 6 << 41 << "4095" << false;
    QTest::newRow("balance 255 RX-920 v41") << 2 << 6 << 41 << "255" << true;
    QTest::newRow("balance 1023 RX-920 v40") << 2 << 6 << 40 << "1023" << true;
    QTest::newRow("balance 1024 RX-720 v40") << 2 << 1 << 40 << "1024" << false;
    QTest::newRow("balance 12.7 rounds to 13") << 2 << 1 << 40 << "12.7" << true;
    QTest::newRow("zero adjust 255") << 8 << 1 << 0 << "255" << true;
    QTest::newRow("zero adjust 300") << 8 << 1 << 0 << "300" << false;
    QTest::newRow("zero adjust -1") << 8 << 1 << 0 << "-1" << false;
    QTest::newRow("gain adjust 1023") << 9 << 1 << 0 << "1023" << true;
    QTest::newRow("gain adjust 1024") << 9 << 1 << 0 << "1024" << false;
    // A number too large for 32 bits must be refused, not wrapped round to something that would
    // pass the limit.
    QTest::newRow("gain adjust beyond 32 bits") << 9 << 1 << 0 << "99999999999" << false;
    QTest::newRow("gauge factor 2.5") << 12 << 3 << 0 << "2.5" << true;
    QTest::newRow("gauge factor 0") << 12 << 3 << 0 << "0" << true;
    QTest::newRow("sensitivity -0.5") << 13 << 3 << 0 << "-0.5" << false;
    // The leading number takes digits and one point only: "1e38" is 1.
    QTest::newRow("range 1e38") << 14 << 3 << 0 << ("1" + QString(38, QLatin1Char('0'))) << true;
    // 10 to the power 39 is above the largest float, about 3.4 times 10 to the power 38, so it
    // could not be stored in the field.
    QTest::newRow("range beyond a float")
        << 14 << 3 << 0 << ("1" + QString(39, QLatin1Char('0'))) << false;
}

void ChannelGridLogicTest::textBoxLimits() {
    QFETCH(int, column);
    QFETCH(int, typeCode);
    QFETCH(int, version);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    ModuleRecord record = StartUpRecord();
    // Both values feed the balance limit, so they have to be set before the question is asked.
    record.TypeCode = uint8_t(typeCode);
    record.Version = uint8_t(version);
    QCOMPARE(TextBoxAccepts(record, column, text), accepted);
}

// Halves round away from zero: 12.5 gives 13 and -2.5 gives -3. Text without a number counts as 0
// and is valid. The result is empty only when the number does not fit 32 bits, so callers must
// tell "no number" from "too large" by this difference.
void ChannelGridLogicTest::wholeNumberOf_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("12.7") << "12.7" << true << 13;
    QTest::newRow("12.5") << "12.5" << true << 13;
    QTest::newRow("-2.5") << "-2.5" << true << -3;
    QTest::newRow("no number") << "abc" << true << 0;
    QTest::newRow("empty") << "" << true << 0;
    QTest::newRow("smallest") << "-2147483648" << true << int(INT32_MIN);
    QTest::newRow("beyond 32 bits") << "3000000000" << false << 0;
    QTest::newRow("1e10") << QStringLiteral("10000000000") << false << 0;
}

void ChannelGridLogicTest::wholeNumberOf() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::optional<int32_t> number = WholeNumberOf(text);
    QCOMPARE(number.has_value(), valid);
    // The value column means nothing for an invalid row, and reading an empty optional would be
    // undefined.
    if (valid)
        QCOMPARE(*number, value);
}

// Clips at the top only. Anything above the limit becomes the limit, even a number too large for
// 32 bits, but a negative number is passed on unchanged, so the caller has to deal with it. Below
// the 32-bit range there is no result.
void ChannelGridLogicTest::clippedWholeNumberOf_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("within") << "4095" << 4095 << true << 4095;
    QTest::newRow("above") << "4096" << 4095 << true << 4095;
    // Rounding comes first: 255.5 becomes 256 and is then clipped to 255. Clipping before rounding
    // could let 256 through.
    QTest::newRow("rounded up past the limit") << "255.5" << 255 << true << 255;
    QTest::newRow("just past 32 bits") << "2147483648" << 1023 << true << 1023;
    QTest::newRow("far past 32 bits") << "99999999999" << 255 << true << 255;
    // 400 digits are beyond the range of a double as well, and must still end at the limit.
    QTest::newRow("400 digits") << QString(400, QLatin1Char('9')) << 4095 << true << 4095;
    QTest::newRow("negative taken") << "-5" << 255 << true << -5;
    QTest::newRow("smallest") << "-2147483648" << 255 << true << int(INT32_MIN);
    QTest::newRow("below 32 bits") << "-2147483649" << 255 << false << 0;
}

void ChannelGridLogicTest::clippedWholeNumberOf() {
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::optional<int32_t> clipped = ClippedWholeNumberOf(text, limit);
    QCOMPARE(clipped.has_value(), valid);
    if (valid)
        QCOMPARE(*clipped, value);
}

// A typed adjustment is also kept in the table from which a later gain pick reloads it. The RX-710
// files it under the current gain, the RX-720 under entry 0. A gain outside the table, such as 40
// or -1, must not write to any entry.
void ChannelGridLogicTest::typedAdjustmentGoesToItsEntry_data() {
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("entry"); // -1: no entry changes
    QTest::newRow("zero RX-720 gain 2: entry 0") << 1 << 2 << 8 << 0;
    QTest::newRow("zero RX-710 gain 2: entry 2") << 0 << 2 << 8 << 2;
    QTest::newRow("gain adjust RX-720 gain 2: entry 0") << 1 << 2 << 9 << 0;
    QTest::newRow("gain adjust RX-710 gain 2: entry 2") << 0 << 2 << 9 << 2;
    QTest::newRow("zero RX-710 gain 40: none") << 0 << 40 << 8 << -1;
    QTest::newRow("zero RX-710 gain -1: none") << 0 << -1 << 8 << -1;
}

void ChannelGridLogicTest::typedAdjustmentGoesToItsEntry() {
    QFETCH(int, typeCode);
    QFETCH(int, gain);
    QFETCH(int, column);
    QFETCH(int, entry);
    ModuleRecord record = StartUpRecord();
    record.TypeCode = uint8_t(typeCode);
    ChannelRecord& channel = record.Channels[2];
    channel.Gain = int16_t(gain);
    // The 2 is an index from 0 and names the same channel as Channels[2] above.
    StoreWholeNumber(record, column, 2, 77);
    // The value in use is set in every case, even when no table entry takes it.
    QCOMPARE(column == 8 ? channel.ZeroAdjust : channel.GainAdjust, 77);
    const auto& table = column == 8 ? channel.NoOperateZero : channel.NoOperateGain;
    // Checks all entries, not just the expected one, to catch a write to the wrong place. An entry
    // of -1 matches no index, so then all must still be 0.
    for (int i = 0; i < kTableEntries; ++i)
        QCOMPARE(table[size_t(i)], i == entry ? 77 : 0);
    // The other table must not change: a zero adjustment may not end up among the gain
    // adjustments, or the reverse.
    const auto& other = column == 8 ? channel.NoOperateGain : channel.NoOperateZero;
    for (int i = 0; i < kTableEntries; ++i)
        QCOMPARE(other[size_t(i)], 0);
}

void ChannelGridLogicTest::typedRangeChoosesTheGain_data() {
    QTest::addColumn<int>("bridge");
    QTest::addColumn<int>("gain");
    // Gains 500, 1000, 2500, 5000 at 10 V with gauge factor 2: a range of 300 needs 1000 on a
    // full bridge, 5000 on a quarter bridge.
    QTest::newRow("full bridge") << 0 << 1;
    // The results are positions in the gain list of code 5, where 1 stands for 1000 and 3 for
    // 5000.
    QTest::newRow("quarter bridge") << 2 << 3;
}

void ChannelGridLogicTest::typedRangeChoosesTheGain() {
    QFETCH(int, bridge);
    QFETCH(int, gain);
    ModuleRecord record = StartUpRecord();
    record.GainType = 5;
    // Code 2 is the list of four voltages, in which the position 0 set below is 10.0V.
    record.ExcitationType = 2;
    ChannelRecord& channel = record.Channels[0];
    channel.Excitation = 0;
    channel.BridgeType = bridge;
    // The typed range is kept as it is, not replaced by the range that the chosen gain really
    // gives. The gain changes as a side effect.
    StoreReferenceValue(record, 14, 0, 300.0f);
    QCOMPARE(channel.MaxRange, 300.0f);
    QCOMPARE(int(channel.Gain), gain);
    // Gauge factor and sensitivity each go to their own field.
    StoreReferenceValue(record, 12, 0, 2.5f);
    QCOMPARE(channel.GaugeFactor, 2.5f);
    StoreReferenceValue(record, 13, 0, 1.5f);
    QCOMPARE(channel.Sensitivity, 1.5f);
}

// A typed frequency is answered with the two nearest settings, at one divisor and at the next.
// Filter codes 1 and 3 divide 100000 by even numbers: 7000 Hz gives 14.28, so the offers are 14
// (7142.86 Hz) and 16 (6250 Hz), and Code is 14. Code 4 divides 150000 by whole numbers: 1000 Hz
// gives 150, and the next is 151 (993.38 Hz).
void ChannelGridLogicTest::cutOffOffer_data() {
    QTest::addColumn<double>("frequency");
    QTest::addColumn<int>("filterType");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<int>("code"); // 0: no valid offer
    QTest::newRow("1000 continuous") << 1000.0 << 1 << kEnglishTexts << "1000.00000"
                                     << "980.39216" << 100;
    QTest::newRow("5000 continuous") << 5000.0 << 1 << kEnglishTexts << "5000.00000"
                                     << "4545.45455" << 20;
    QTest::newRow("7000 continuous") << 7000.0 << 1 << kEnglishTexts << "7142.85714"
                                     << "6250.00000" << 14;
    // 65534 is the largest divisor, so there is no lower frequency to offer and both captions show
    // the same one.
    QTest::newRow("lowest continuous") << 1.52593 << 1 << kEnglishTexts << "1.52593"
                                       << "1.52593" << 65534;
    QTest::newRow("10000 continuous") << 10000.0 << 1 << kEnglishTexts << "10000.00000"
                                      << "8333.33333" << 10;
    QTest::newRow("50000 continuous en") << 50000.0 << 1 << kEnglishTexts << "Overflow"
                                         << "Overflow" << 0;
    QTest::newRow("50000 continuous zh") << 50000.0 << 1 << kChinese << "超过最大值"
                                         << "超过最大值" << 0;
    QTest::newRow("1.5 continuous en") << 1.5 << 1 << kEnglishTexts << "Too low"
                                       << "Too low" << 0;
    // A frequency of 0 must end as too low, not in a division by zero.
    QTest::newRow("no number zh") << 0.0 << 1 << kChinese << "低于最小值"
                                  << "低于最小值" << 0;
    // The same base as code 1 but with a higher top: 50000 Hz is an overflow there and divisor 2
    // here.
    QTest::newRow("50000 of 50k") << 50000.0 << 3 << kEnglishTexts << "50000.00000"
                                  << "25000.00000" << 2;
    QTest::newRow("60000 of 50k") << 60000.0 << 3 << kEnglishTexts << "Overflow"
                                  << "Overflow" << 0;
    QTest::newRow("1000 of 30k") << 1000.0 << 4 << kEnglishTexts << "1000.00000"
                                 << "993.37748" << 150;
    QTest::newRow("30000 of 30k") << 30000.0 << 4 << kEnglishTexts << "30000.00000"
                                  << "25000.00000" << 5;
    QTest::newRow("lowest of 30k") << 2.28889 << 4 << kEnglishTexts << "2.28889"
                                   << "2.28889" << 65534;
    QTest::newRow("2 of 30k") << 2.0 << 4 << kEnglishTexts << "Too low"
                              << "Too low" << 0;
    QTest::newRow("40000 of 30k") << 40000.0 << 4 << kEnglishTexts << "Overflow"
                                  << "Overflow" << 0;
}

void ChannelGridLogicTest::cutOffOffer() {
    QFETCH(double, frequency);
    QFETCH(int, filterType);
    QFETCH(UiLanguage, language);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(int, code);
    const CutOffOffer offer = CutOffOfferFor(frequency, filterType, language);
    QCOMPARE(offer.Captions[0], upper);
    QCOMPARE(offer.Captions[1], lower);
    // The table uses code 0 for an invalid offer, and the offer itself must also carry 0 then.
    // Both captions hold the message instead of a frequency.
    QCOMPARE(offer.Valid, code != 0);
    QCOMPARE(offer.Code, code);
}

// Turns the chosen option back into a divisor and has to agree with the captions of cutOffOffer.
// Option 0 keeps the code. Option 1 goes one step on: by 2 for filter codes 1 and 3 (14 becomes
// 16), by 1 for code 4 (150 becomes 151). At 65534 it stays put, so the divisor does not run past
// its largest value.
void ChannelGridLogicTest::cutOffForOption_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("filterType");
    QTest::addColumn<int>("cutOff");
    QTest::newRow("100k option 0") << 100 << 0 << 1 << 100;
    QTest::newRow("100k option 1") << 100 << 1 << 1 << 102;
    QTest::newRow("50k option 1") << 14 << 1 << 3 << 16;
    QTest::newRow("150k option 1 is the next divisor") << 150 << 1 << 4 << 151;
    QTest::newRow("150k option 0") << 150 << 0 << 4 << 150;
    QTest::newRow("lowest 100k option 1") << 65534 << 1 << 1 << 65534;
    QTest::newRow("lowest 150k option 1") << 65534 << 1 << 4 << 65534;
}

void ChannelGridLogicTest::cutOffForOption() {
    QFETCH(int, code);
    QFETCH(int, option);
    QFETCH(int, filterType);
    QFETCH(int, cutOff);
    QCOMPARE(CutOffForOption(code, option, filterType), cutOff);
}

// Runs without a GUI application, so these tests need no display. A test that creates a widget or
// a pixmap does not belong in this class.
QTEST_GUILESS_MAIN(ChannelGridLogicTest)
#include "tst_ui_channel_grid_logic.moc"
