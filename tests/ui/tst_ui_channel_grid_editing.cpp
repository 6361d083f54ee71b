/*
 * Exercises cell editing from the input event to the stored channel: a drop-down list, a text box,
 * two cut-off options, tick pictures, and modal boxes for a selection of several rows. A test sets
 * up the rig's record, calls Rebuild so that the grid shows it, and checks Ready before it sends
 * input. It then compares channel fields, cell texts and often the frame preview, which must
 * agree. Modal boxes block the input that opens them, so their answers are queued in the script
 * beforehand. Where a record changes without a Rebuild, the grid is meant to be out of date.
 */
#include <QInputDialog>
#include <QPushButton>
#include <QtTest>

#include "dialogs/FrequencyDialog.h"
#include "model/RecordImage.h"
#include "tests/ui/ChannelGridRig.h"
#include "tests/ui/WindowTestSupport.h"

// The editors of the channel grid driven the way a user drives them: clicks, drags, double
// clicks and keys on the real window, offscreen.

namespace {

// An RX-720 (8 channels) whose balance, gain and cut-off columns are shown.
void MakeRx720(ModuleRecord& record) {
    // The caller has to call Rebuild afterwards. Several tests overwrite the type code or the
    // filter type and keep the rest. Gain type 2 gives the list 1, 2, 5, 10, so the stored gains 0
    // to 3 are indexes into it; filter type 1 divides 100000 Hz by the stored cut-off, so 100
    // shows as 1000 Hz.
    record.TypeCode = 1;
    record.ChannelCount = 8;
    record.BalanceType = 1;
    record.GainType = 2;
    record.FilterType = 1;
}

// Queues the answer and returns; the step runs later, while the input box is open, which is why
// the answer is captured by value. Call it before the drag that opens the box. A failing check
// inside leaves the step and not the test.
void AnswerInputBox(ModalScript& script, const QString& answer, bool accept = true) {
    script.Then([answer, accept](QWidget* modal) {
        auto* box = qobject_cast<QInputDialog*>(modal);
        QVERIFY(box);
        QCOMPARE(box->objectName(), QStringLiteral("InputBox"));
        if (!accept) {
            box->reject();
            return;
        }
        box->setTextValue(answer);
        box->accept();
    });
}

// The item the list shows, picked from its drop-down as the grid's F4 opens it.
void PickShownItem(ChannelGridRig& rig) {
    // Return confirms the item that is already current. A QComboBox reports such a choice as
    // activated although its index does not change, and this is the case the callers need: the
    // list already shows the corrected item, and the pick has to store it.
    rig.Grid().setFocus(Qt::TabFocusReason);
    QTest::keyClick(&rig.View(), Qt::Key_F4);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QWidget* popup = QApplication::activePopupWidget();
    // The key has to go to the widget inside the popup that handles keys; the popup itself is the
    // fallback when none of its children has the focus.
    QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Return);
    // Waits for the popup to close, so that the caller's checks see the grid after the pick.
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Goes over the channels in use, so an expected list needs 8 entries for the RX-720 set-up and 16
// for the rig's unchanged record. Rows and channels count from 1 here.
QList<int> CutOffs(ChannelGridRig& rig) {
    QList<int> values;
    for (int r = 1; r <= ChannelsInUse(rig.Record()); ++r)
        values << rig.Channel(r).CutOff;
    return values;
}

} // namespace

// Each test builds its own ChannelGridRig, so records, open editors and queued answers do not
// carry over from one test to the next.
class ChannelGridEditingTest : public QObject {
    Q_OBJECT
private slots:
    void listPickStoresOneChannel();
    void listPickOnSelectedRows();
    void rx830PickSetsEveryChannel();
    void rx930CutOffListReachesTheGroup();
    void currentSourceKeepsAcCoupling();
    void correctionShowsInCellAndPreview();
    void openingTheListStoresNothing_data();
    void openingTheListStoresNothing();
    void currentSourceOnlyWhenPicked();
    void doubleClickStepsThroughTheList();
    void listLeftForAnotherColumnStoresNothing();
    void listOfAnotherModuleStoresNothing();
    void listLeftForAnotherRowStoresNothing();
    void rebuildEmptiesEveryEditor_data();
    void rebuildEmptiesEveryEditor();
    void rowsBeyondTheChannelsAreSkipped();
    void ticksToggleTheBalanceMask();
    void rx830RangeOpensOnlyByDoubleClick();
    void typedRangeStaysUntilTheNextCalculation_data();
    void typedRangeStaysUntilTheNextCalculation();
    void typedBalanceWithLimitAndEnter_data();
    void typedBalanceWithLimitAndEnter();
    void refusalWaitsForTheKeyToBeHandled_data();
    void refusalWaitsForTheKeyToBeHandled();
    void escapeDropsTheTypedValue();
    void leavingByClickStores();
    void keyFilters_data();
    void keyFilters();
    void rebuildDropsAnOpenBox();
    void cutOffOptions();
    void cutOffUnchangedKeepsTheDivisor();
    void cutOffLimitTextIsRefused();
    void cutOffOnRx930SetsTheGroup();
    void cutOffOf30kFilterStoresTheNextDivisor();
    void inputBoxForSeveralRows_data();
    void inputBoxForSeveralRows();
    void inputBoxEmptyOrCancelledCollapses();
    void inputBoxRefusesWhatTheTextBoxRefuses_data();
    void inputBoxRefusesWhatTheTextBoxRefuses();
    void referenceValuesForSeveralRows();
    void frequencyDialogForSeveralRows();
    void frequencyDialogCancel();
    void frequencyDialogOf30kFilterStaysShown_data();
    void frequencyDialogOf30kFilterStaysShown();
};

void ChannelGridEditingTest::listPickStoresOneChannel() {
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    rig.Rebuild();
    QVERIFY(rig.Ready());
    // This is the range a fresh channel shows. It stays until a choice in the row makes the grid
    // calculate it again, which is how the other tests recognise rows that were not touched.
    QCOMPARE(rig.Grid().CellText(3, 14), QStringLiteral("500000"));
    rig.Click(3, 5);
    QVERIFY(rig.List().isVisible());
    QCOMPARE(rig.Caption().text(), QStringLiteral("Gain: "));
    QCOMPARE(rig.List().count(), 4);
    QCOMPARE(rig.List().currentIndex(), 0);
    // The state remembers the cell the list was filled for. Later tests rely on it: a pick counts
    // only while the grid still stands on that cell.
    QCOMPARE(rig.Controller().State().EditRow, 3);
    QCOMPARE(rig.Controller().State().EditCol, 5);

    // End jumps to the last of the four items, index 3. The channel stores the index and the cell
    // shows its text, 10.
    QTest::keyClick(&rig.List(), Qt::Key_End);
    QCOMPARE(int(rig.Channel(3).Gain), 3);
    QCOMPARE(int(rig.Channel(2).Gain), 0);
    QCOMPARE(rig.Grid().CellText(3, 5), QStringLiteral("10"));
    // The range follows the gain: the open excitation gives none.
    QCOMPARE(rig.Channel(3).MaxRange, 0.0f);
    QCOMPARE(rig.Grid().CellText(3, 14), QStringLiteral("0"));
    // After six bytes of header come twelve bytes for each of four channels. In the third block
    // the fifth byte is the gain, 03, followed by the cut-off, 64 hex = 100. The last byte is the
    // low byte of the sum from 12 hex on: 12 + 01 + 4 × 65 + 03 = 1AA, so AA.
    QCOMPARE(HexOf(rig.Preview(0)), QStringLiteral("AAAA33001201"
                                                   "000000010064000000000000"
                                                   "000000010064000000000000"
                                                   "000000010364000000000000"
                                                   "000000010064000000000000"
                                                   "AA"));
    VERIFY_AGREES(rig);
}

// The drag runs upwards, so Row is 5 and RowEnd is 2: code that stores into the selection has to
// order the two first. The second Down must reach the same four rows as the first, so a pick may
// not collapse the selection.
void ChannelGridEditingTest::listPickOnSelectedRows() {
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.Drag(5, 2, 5);
    QCOMPARE(rig.Grid().Row(), 5);
    QCOMPARE(rig.Grid().RowEnd(), 2);
    QTest::keyClick(&rig.List(), Qt::Key_Down);
    QTest::keyClick(&rig.List(), Qt::Key_Down);
    for (int r = 1; r <= 8; ++r)
        QCOMPARE(int(rig.Channel(r).Gain), r >= 2 && r <= 5 ? 2 : 0);
    QCOMPARE(rig.Grid().CellText(2, 5), QStringLiteral("5"));
    VERIFY_AGREES(rig);
    // A block over several columns is reduced to the clicked cell.
    QTest::mousePress(rig.View().viewport(), Qt::LeftButton, {}, rig.CentreOf(1, 4));
    // The press was on row 1, column 4 and the release is one column further right. The selection
    // shrinks to the pressed cell, since one editor cannot serve two columns.
    QTest::mouseMove(rig.View().viewport(), rig.CentreOf(3, 5));
    QTest::mouseRelease(rig.View().viewport(), Qt::LeftButton, {}, rig.CentreOf(3, 5));
    QCOMPARE(rig.Grid().RowEnd(), 1);
    QCOMPARE(rig.Grid().ColEnd(), 4);
}

// With type code 4 the gain is common to the module: a pick in row 3 goes to all 16 channels, and
// the grid then selects rows 1 to 16. The first Down already causes this, so the other three are
// handled with the enlarged selection and must still step through the list from 0 to 4.
void ChannelGridEditingTest::rx830PickSetsEveryChannel() {
    ChannelGridRig rig(kEnglish);
    ModuleRecord& record = rig.Record();
    record.TypeCode = 4;
    record.GainType = 4;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.Click(3, 5);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(&rig.List(), Qt::Key_Down);
    for (int r = 1; r <= 16; ++r) {
        QCOMPARE(int(rig.Channel(r).Gain), 4);
        QCOMPARE(rig.Grid().CellText(r, 5), QStringLiteral("100"));
    }
    QCOMPARE(rig.Grid().Row(), 1);
    QCOMPARE(rig.Grid().RowEnd(), 16);
    VERIFY_AGREES(rig);
}

// Channels share their cut-off in groups on this model, so a pick in row 5 also changes rows 4 and
// 6. With filter type 2 the field holds a list index instead of a divisor; the loop sets it to 0
// because the default of 100 is no index of this list.
void ChannelGridEditingTest::rx930CutOffListReachesTheGroup() {
    ChannelGridRig rig(kEnglish);
    ModuleRecord& record = rig.Record();
    record.FilterType = 2;
    for (int r = 1; r <= 16; ++r)
        rig.Channel(r).CutOff = 0;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.Click(5, 6);
    QCOMPARE(rig.Caption().text(), QStringLiteral("Cut off F: "));
    QTest::keyClick(&rig.List(), Qt::Key_Down);
    QCOMPARE(CutOffs(rig), QList<int>({0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    for (int r = 4; r <= 6; ++r)
        QCOMPARE(rig.Grid().CellText(r, 6), QStringLiteral("10Hz"));
    QCOMPARE(rig.Grid().CellText(3, 6), QStringLiteral("Bypass"));
    VERIFY_AGREES(rig);
}

void ChannelGridEditingTest::currentSourceKeepsAcCoupling() {
    ChannelGridRig rig(kSimplified);
    rig.Channel(2).Coupling = 0;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    QCOMPARE(rig.Grid().CellText(2, 4), QStringLiteral("DC耦合"));
    rig.Click(2, 1);
    QCOMPARE(rig.Caption().text(), QStringLiteral("激励设置："));
    // Down selects the 4 mA source, and storing it also switches the coupling of the channel to
    // AC. One pick thus changes two columns, and both cells must be drawn again.
    QTest::keyClick(&rig.List(), Qt::Key_Down);
    QCOMPARE(rig.List().currentText(), QStringLiteral("4mA恒流源"));
    QCOMPARE(int(rig.Channel(2).Coupling), 1);
    QCOMPARE(rig.Grid().CellText(2, 4), QStringLiteral("AC耦合"));
    rig.Click(2, 4);
    // While the current source is on, DC is not accepted: the list shows DC, but the channel and
    // the cell keep AC. The text of the list is therefore no proof of what is stored.
    QTest::keyClick(&rig.List(), Qt::Key_Home);
    QCOMPARE(rig.List().currentText(), QStringLiteral("DC耦合"));
    QCOMPARE(int(rig.Channel(2).Coupling), 1);
    QCOMPARE(rig.Grid().CellText(2, 4), QStringLiteral("AC耦合"));
    VERIFY_AGREES(rig);
}

void ChannelGridEditingTest::correctionShowsInCellAndPreview() {
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    // Gain 9 has no entry in a list of four, so the cell shows Unknown and the list falls back on
    // its last item.
    rig.Channel(2).Gain = 9;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    QCOMPARE(rig.Grid().CellText(2, 5), QStringLiteral("Unknown"));
    // Opening the list shows the item the value is corrected to, and stores nothing.
    rig.Click(2, 5);
    QCOMPARE(int(rig.Channel(2).Gain), 9);
    QCOMPARE(rig.List().currentText(), QStringLiteral("10"));
    QCOMPARE(rig.Grid().CellText(2, 5), QStringLiteral("Unknown"));
    VERIFY_AGREES(rig);
    // Picking that item stores it.
    PickShownItem(rig);
    QCOMPARE(int(rig.Channel(2).Gain), 3);
    QCOMPARE(rig.Grid().CellText(2, 5), QStringLiteral("10"));
    VERIFY_AGREES(rig);
}

// The fallback differs by column and is not plain clamping. Excitation 7 of type 2 goes to the
// last item, 3, excitation 9 of type 3 goes to item 0, and a gain of -1 goes to the last item
// instead of the first.
void ChannelGridEditingTest::openingTheListStoresNothing_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("code"); // the column's option code
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("listed"); // the item the list opens on
    QTest::addColumn<int>("picked");     // the value that picking it stores
    QTest::newRow("excitation 2 beyond 3") << 1 << 2 << 7 << "1.25V" << 3;
    QTest::newRow("excitation 3 beyond 6") << 1 << 3 << 9 << "4mA" << 0;
    QTest::newRow("coupling beyond 1") << 4 << 1 << 4 << "AC Coupling" << 1;
    QTest::newRow("gain negative") << 5 << 2 << -1 << "10" << 3;
}

void ChannelGridEditingTest::openingTheListStoresNothing() {
    QFETCH(int, col);
    QFETCH(int, code);
    QFETCH(int, stored);
    QFETCH(QString, listed);
    QFETCH(int, picked);
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    ModuleRecord& record = rig.Record();
    // Returns a reference to the field that belongs to the column, so the same expression sets the
    // bad value and reads the picked one later. Columns other than 1 and 4 mean the gain.
    const auto field = [&]() -> int16_t& {
        ChannelRecord& channel = rig.Channel(3);
        return col == 1 ? channel.Excitation : col == 4 ? channel.Coupling : channel.Gain;
    };
    (col == 1 ? record.ExcitationType : col == 4 ? record.ACType : record.GainType) = uint8_t(code);
    field() = int16_t(stored);
    rig.Rebuild();
    QVERIFY(rig.Ready());
    // The image covers the record as a whole, so a change to another field or another channel by
    // the mere click would show as well.
    const QByteArray image = RecordToImage(record);
    const QString preview = rig.Preview(0);

    rig.Click(3, col);
    QVERIFY(rig.List().isVisible());
    QCOMPARE(rig.List().currentText(), listed);
    QCOMPARE(RecordToImage(record), image);
    QCOMPARE(rig.Preview(0), preview);
    QCOMPARE(rig.Grid().CellText(3, col), QStringLiteral("Unknown"));

    PickShownItem(rig);
    QCOMPARE(int(field()), picked);
    QCOMPARE(rig.Grid().CellText(3, col), listed);
    VERIFY_AGREES(rig);
}

// Under excitation type 1 a value beyond the list shows as the 4 mA source: a click leaves the
// channel as it was, with DC coupling, so that a send writes what the module held; a pick
// switches the source on, with AC coupling.
void ChannelGridEditingTest::currentSourceOnlyWhenPicked() {
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    rig.Record().ExcitationType = 1;
    rig.Record().ACType = 1;
    rig.Channel(2).Excitation = 5;
    rig.Channel(2).Coupling = 0;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    // The second block starts with excitation 05 and has 00 as its coupling, the fourth byte; the
    // other blocks have 01 there. This frame must be the same before and after the click.
    const QString unchanged = QStringLiteral("AAAA33001201"
                                             "000000010064000000000000"
                                             "050000000064000000000000"
                                             "000000010064000000000000"
                                             "000000010064000000000000"
                                             "AB");
    QCOMPARE(HexOf(rig.Preview(0)), unchanged);
    rig.Click(2, 1);
    QCOMPARE(rig.List().currentText(), QStringLiteral("4mA"));
    QCOMPARE(int(rig.Channel(2).Excitation), 5);
    QCOMPARE(int(rig.Channel(2).Coupling), 0);
    QCOMPARE(rig.Grid().CellText(2, 1), QStringLiteral("Unknown"));
    QCOMPARE(rig.Grid().CellText(2, 4), QStringLiteral("DC Coupling"));
    QCOMPARE(HexOf(rig.Preview(0)), unchanged);

    PickShownItem(rig);
    QCOMPARE(int(rig.Channel(2).Excitation), 1);
    QCOMPARE(int(rig.Channel(2).Coupling), 1);
    QCOMPARE(rig.Grid().CellText(2, 1), QStringLiteral("4mA"));
    QCOMPARE(rig.Grid().CellText(2, 4), QStringLiteral("AC Coupling"));
    // The pick changes excitation 05 to 01 and coupling 00 to 01. The sum falls by 4 and rises by
    // 1, so the last byte goes from AB to A8.
    QCOMPARE(HexOf(rig.Preview(0)), QStringLiteral("AAAA33001201"
                                                   "000000010064000000000000"
                                                   "010000010064000000000000"
                                                   "000000010064000000000000"
                                                   "000000010064000000000000"
                                                   "A8"));
    VERIFY_AGREES(rig);
}

// A double click moves to the next item and wraps at the end: gain 3 is the last of four, so the
// first one gives 0 and the second one 1.
void ChannelGridEditingTest::doubleClickStepsThroughTheList() {
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    rig.Channel(1).Gain = 3;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.DoubleClick(1, 5);
    QCOMPARE(int(rig.Channel(1).Gain), 0);
    QCOMPARE(rig.Grid().CellText(1, 5), QStringLiteral("1"));
    rig.DoubleClick(1, 5);
    QCOMPARE(int(rig.Channel(1).Gain), 1);
    QCOMPARE(rig.Grid().CellText(1, 5), QStringLiteral("2"));
    VERIFY_AGREES(rig);
}

void ChannelGridEditingTest::listLeftForAnotherColumnStoresNothing() {
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    rig.Record().FilterType = 2;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.Click(2, 5);
    // A copy and not a reference, so it keeps the old values for the comparison. Its Channels
    // array counts from 0, so row 2 is Channels[1].
    const ModuleRecord before = rig.Record();
    const QString preview = rig.Preview(0);
    // The keyboard moves the grid to the cut-off column; the gain list stays open.
    QTest::keyClick(&rig.View(), Qt::Key_Right);
    QCOMPARE(rig.Grid().Col(), 6);
    QVERIFY(rig.List().isVisible());
    // End selects index 3 of the gain list while the grid stands on the cut-off column. If only
    // the grid's position counted, 3 would be stored as a cut-off; since list and cell do not
    // match, neither field may change.
    QTest::keyClick(&rig.List(), Qt::Key_End);
    QCOMPARE(rig.Channel(2).CutOff, before.Channels[1].CutOff);
    QCOMPARE(rig.Channel(2).Gain, before.Channels[1].Gain);
    QCOMPARE(rig.Preview(0), preview);
    // Double-clicking there steps the cut-off list only once it was filled for that column.
    rig.Channel(2).CutOff = 0;
    // The double click fills the list for column 6 first and then steps it from 0 to 1. The gain
    // must stay, although the list held gains a moment before.
    rig.DoubleClick(2, 6);
    QCOMPARE(rig.Channel(2).CutOff, 1);
    QCOMPARE(rig.Channel(2).Gain, before.Channels[1].Gain);
}

// Both modules have a row 2 and a column 5, so the position of the cell alone does not tell that a
// list was filled for the other module. Without a further guard, End would store the last index of
// the wrong list.
void ChannelGridEditingTest::listOfAnotherModuleStoresNothing() {
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.Click(2, 5);
    // Another module with another gain list becomes current; the list still shows the first's.
    rig.table.Modules[1] = rig.Record();
    rig.table.Modules[1].GainType = 5;
    rig.table.CurrentModule = 1;
    rig.Rebuild();
    QTest::keyClick(&rig.List(), Qt::Key_End);
    for (int r = 1; r <= 8; ++r)
        QCOMPARE(int(rig.Channel(r).Gain), 0);
    VERIFY_AGREES(rig);
}

void ChannelGridEditingTest::listLeftForAnotherRowStoresNothing() {
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.Click(3, 5);
    // The keyboard moves the grid to the next row; the list filled for row 3 stays open.
    QTest::keyClick(&rig.View(), Qt::Key_Down);
    QCOMPARE(rig.Grid().Row(), 4);
    QVERIFY(rig.List().isVisible());
    // The grid is on row 4 and the list belongs to row 3, so the choice must reach neither of
    // them.
    QTest::keyClick(&rig.List(), Qt::Key_End);
    for (int r = 1; r <= 8; ++r)
        QCOMPARE(int(rig.Channel(r).Gain), 0);
    // Filled for row 4, it stores there.
    rig.Click(4, 5);
    QTest::keyClick(&rig.List(), Qt::Key_End);
    QCOMPARE(int(rig.Channel(4).Gain), 3);
    QCOMPARE(int(rig.Channel(3).Gain), 0);
    VERIFY_AGREES(rig);
}

// Covers the three kinds of editor, since each is emptied separately. Columns 2 and 6 need a
// double click to open the text box; column 6 also brings the two options.
void ChannelGridEditingTest::rebuildEmptiesEveryEditor_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("gain list") << 5 << false;
    QTest::newRow("balance text box") << 2 << true;
    QTest::newRow("cut-off text box and options") << 6 << true;
}

// A grid rebuilt under an open editor, the record now a four-channel module (another module
// tab, a file opened): every editor is hidden and empty, and nothing reaches any channel.
void ChannelGridEditingTest::rebuildEmptiesEveryEditor() {
    QFETCH(int, column);
    QFETCH(bool, doubleClick);
    ChannelGridRig rig(kEnglish);
    rig.Record().BalanceType = 1;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    if (doubleClick) {
        // Row 16 is used because the module that becomes current has no such row: a late store
        // would write past its channels in use.
        rig.DoubleClick(16, column);
        QVERIFY(rig.Box().isVisible());
        QTest::keyClicks(&rig.Box(), QStringLiteral("55"));
    } else {
        rig.Click(16, column);
        QVERIFY(rig.List().isVisible());
    }
    rig.table.Modules[1] = rig.Record();
    rig.table.Modules[1].TypeCode = 0;
    rig.table.Modules[1].ChannelCount = 4;
    rig.table.CurrentModule = 1;
    rig.Rebuild();
    // Taken after the Rebuild, so the comparison below is about the keys and clicks that follow
    // it.
    const ModuleRecord before = rig.Record();

    QVERIFY(rig.List().isHidden());
    QCOMPARE(rig.List().count(), 0);
    QVERIFY(rig.Box().isHidden());
    QCOMPARE(rig.Box().text(), QString());
    for (int i = 0; i < 2; ++i) {
        QVERIFY(rig.Option(i).isHidden());
        QCOMPARE(rig.Option(i).text(), QString());
    }
    // Whatever still reaches the editors stores nothing.
    QTest::keyClick(&rig.List(), Qt::Key_End);
    QTest::keyClick(&rig.Box(), Qt::Key_Return);
    // click() triggers the button even while it is hidden, so hiding the options is not enough;
    // they must also have lost their cell.
    rig.Option(1).click();
    QCOMPARE(RecordToImage(rig.Record()).toHex(), RecordToImage(before).toHex());
    // Four channel rows and the heading row.
    QCOMPARE(rig.Grid().Rows(), 5);
    VERIFY_AGREES(rig);
}

// The channel count of the record decides what is stored, and not the number of rows drawn. Of the
// dragged rows 3 to 10, channels 3 and 4 change; a click on row 12 stores nothing at all.
void ChannelGridEditingTest::rowsBeyondTheChannelsAreSkipped() {
    ChannelGridRig rig(kEnglish);
    rig.Rebuild();
    QVERIFY(rig.Ready());
    // An answer says the module has four channels; the grid still has sixteen rows.
    rig.Record().ChannelCount = 4;
    rig.Drag(3, 10, 5);
    QTest::keyClick(&rig.List(), Qt::Key_End);
    for (int r = 1; r <= 16; ++r)
        QCOMPARE(int(rig.Channel(r).Gain), r == 3 || r == 4 ? 3 : 0);
    rig.Click(12, 5);
    QTest::keyClick(&rig.List(), Qt::Key_Down);
    QCOMPARE(int(rig.Channel(12).Gain), 0);
}

void ChannelGridEditingTest::ticksToggleTheBalanceMask() {
    ChannelGridRig rig(kEnglish);
    rig.Record().TypeCode = 4;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    const QString preview = rig.Preview(0);
    // Row 2 serves as the pattern of a ticked cell, because row 1 is about to change. The pictures
    // are compared as images, since QPixmap has no comparison by content.
    const QPixmap ticked = rig.Grid().CellPicture(2, 3);
    // A drag over four rows toggles the row where it starts and no other. Row 1 is bit 0 of the
    // mask, so -1, with all bits set, becomes ~1, and a second click brings -1 back.
    rig.Drag(1, 4, 3);
    QCOMPARE(rig.table.BalanceMask[0], int32_t(~1));
    QVERIFY(rig.Grid().CellPicture(1, 3).toImage() != ticked.toImage());
    QCOMPARE(rig.Grid().CellPicture(2, 3).toImage(), ticked.toImage());
    rig.Click(1, 3);
    QCOMPARE(rig.table.BalanceMask[0], -1);
    QCOMPARE(rig.Grid().CellPicture(1, 3).toImage(), ticked.toImage());
    // The ticks live in the table's mask and not in the record, so the frame preview must not
    // change.
    QCOMPARE(rig.Preview(0), preview);
}

void ChannelGridEditingTest::rx830RangeOpensOnlyByDoubleClick() {
    ChannelGridRig rig(kEnglish);
    ModuleRecord& record = rig.Record();
    record.TypeCode = 4;
    record.GainType = 5;
    record.ExcitationType = 2; // Excitation 0 is 10.0V
    rig.Rebuild();
    QVERIFY(rig.Ready());
    // A single click must open neither the text box nor a modal box; without this check an
    // accidental click could lead to a changed gain.
    rig.Click(2, 14);
    QVERIFY(rig.Box().isHidden());
    QVERIFY(rig.script.seen.isEmpty());
    rig.DoubleClick(2, 14);
    QVERIFY(rig.Box().isVisible());
    QCOMPARE(rig.Box().text(), QStringLiteral("500000"));
    QCOMPARE(rig.Box().selectedText(), QStringLiteral("500000"));
    // The old range is selected when the box opens, so the first digit replaces 500000 instead of
    // being added to it.
    QTest::keyClicks(&rig.Box(), QStringLiteral("300"));
    QTest::keyClick(&rig.Box(), Qt::Key_Return);
    QVERIFY(rig.Box().isHidden());
    // 1000 is the highest gain whose range still reaches 300; the cell keeps the range typed.
    QCOMPARE(int(rig.Channel(2).Gain), 1);
    QCOMPARE(rig.Grid().CellText(2, 5), QStringLiteral("1000"));
    QCOMPARE(rig.Grid().CellText(2, 14), QStringLiteral("300"));
    QCOMPARE(rig.Channel(2).MaxRange, 300.0f);
    VERIFY_AGREES(rig);
}

// The hex column is the range as a little-endian 32-bit float: 300 is 43960000 and lies in the
// file as 00009643, and 7.5 is 40f00000 and lies there as 0000f040. In the quarter bridge row even
// gain 5000 reaches 4 × 100 = 400, so 300 chooses it.
void ChannelGridEditingTest::typedRangeStaysUntilTheNextCalculation_data() {
    QTest::addColumn<bool>("strain");
    QTest::addColumn<int>("bridgeType");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("gain");
    QTest::addColumn<float>("range");
    QTest::addColumn<QString>("savedRange"); // MaxRange of channel 2 in the file, as hex
    QTest::addColumn<QString>("rangeOfGain500");
    // Gains 500, 1000, 2500, 5000 at 10 V with gauge factor 2: ranges 1000, 500, 200, 100 for
    // the full bridge, four times that for the quarter bridge.
    QTest::newRow("strain, full bridge") << true << 0 << "300"
                                         << "1000" << 300.0f << "00009643"
                                         << "4000";
    QTest::newRow("strain, quarter bridge") << true << 2 << "300"
                                            << "5000" << 300.0f << "00009643"
                                            << "4000";
    // Sensitivity 2 at 10 V: 10, 20, 50, 100 V.
    QTest::newRow("pressure") << false << 0 << "7.5"
                              << "5000" << 7.5f << "0000f040"
                              << "10.000";
}

// A range typed into one range cell chooses the gain and stays, in the cell and in MaxRange (so
// in the file too), until a later choice recalculates the range from the gain.
void ChannelGridEditingTest::typedRangeStaysUntilTheNextCalculation() {
    QFETCH(bool, strain);
    QFETCH(int, bridgeType);
    QFETCH(QString, typed);
    QFETCH(QString, gain);
    QFETCH(float, range);
    QFETCH(QString, savedRange);
    QFETCH(QString, rangeOfGain500);
    ChannelGridRig rig(kEnglish);
    ModuleRecord& record = rig.Record();
    record.TypeCode = 3;
    record.ChannelCount = 8;
    record.GainType = 5;
    record.ExcitationType = 2; // Excitation 0 is 10.0V
    // The field holds -1 for true and 0 for false.
    rig.Channel(2).IsStrain = strain ? -1 : 0;
    rig.Channel(2).BridgeType = bridgeType;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.DoubleClick(2, 14);
    QVERIFY(rig.Box().isVisible());
    QTest::keyClicks(&rig.Box(), typed);
    QTest::keyClick(&rig.Box(), Qt::Key_Return);
    QVERIFY(rig.Box().isHidden());
    QCOMPARE(rig.Grid().CellText(2, 5), gain);
    QCOMPARE(rig.Grid().CellText(2, 14), typed);
    QCOMPARE(rig.Channel(2).MaxRange, range);
    // The other rows are left as they were.
    QCOMPARE(rig.Grid().CellText(3, 14), QStringLiteral("500000"));
    QCOMPARE(rig.Channel(3).MaxRange, 500000.0f);

    // Saving shows that the typed range is in the record itself and not just in the cell's text.
    QVERIFY(rig.window.Config().SaveConfig());
    QFile saved(rig.window.Config().SavedPath());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Channel 2's record starts at 80 + 508, its MaxRange 448 bytes into it.
    QCOMPARE(saved.readAll().mid(80 + 508 + 448, 4).toHex(), savedRange.toLatin1());

    rig.Click(2, 5);
    // The typed range chose a gain other than the first, so Home is a real change of the list. It
    // triggers the calculation that replaces the typed range; without a change of gain the typed
    // one would stay.
    QTest::keyClick(&rig.List(), Qt::Key_Home);
    QCOMPARE(rig.Grid().CellText(2, 5), QStringLiteral("500"));
    QCOMPARE(rig.Grid().CellText(2, 14), rangeOfGain500);
    VERIFY_AGREES(rig);
}

// The limit depends on type and version: with version 41 it is 4095 for type 1 and 255 for type 6,
// and with version 40 type 6 allows 1023. Each refused text passes its limit with the last digit,
// for example 25 and then 256, so typing it leads to one message.
void ChannelGridEditingTest::typedBalanceWithLimitAndEnter_data() {
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("accepted");
    QTest::newRow("RX-720 v41") << 1 << 41 << "5000"
                                << "4095";
    QTest::newRow("RX-920 v41") << 6 << 41 << "256"
                                << "255";
    QTest::newRow("RX-920 v40") << 6 << 40 << "1024"
                                << "1023";
}

void ChannelGridEditingTest::typedBalanceWithLimitAndEnter() {
    QFETCH(int, typeCode);
    QFETCH(int, version);
    QFETCH(QString, refused);
    QFETCH(QString, accepted);
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    rig.Record().TypeCode = uint8_t(typeCode);
    rig.Record().Version = uint8_t(version);
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.DoubleClick(2, 2);
    QVERIFY(rig.Box().hasFocus());
    QTest::keyClicks(&rig.Box(), refused);
    // The message comes as soon as the text is too large, and the text is selected for retyping.
    QTRY_COMPARE(rig.script.messages, QStringList({"Input data error."}));
    QCOMPARE(rig.Box().selectedText(), refused);
    QVERIFY(rig.Box().isVisible());
    // The refused text is still selected, so these digits replace it. Without the selection the
    // box would hold both numbers one after the other.
    QTest::keyClicks(&rig.Box(), accepted);
    // This is the Enter key of the number pad, which Qt reports apart from Key_Return; both have
    // to store the value.
    QTest::keyClick(&rig.Box(), Qt::Key_Enter);
    QCOMPARE(rig.Channel(2).Balance, accepted.toInt());
    QCOMPARE(rig.Grid().CellText(2, 2), accepted);
    QVERIFY(rig.Box().isHidden());
    VERIFY_AGREES(rig);
    // A refused value left in the box stores nothing; the cell shows the stored value again.
    rig.DoubleClick(3, 2);
    QTest::keyClicks(&rig.Box(), refused);
    QTest::keyClick(&rig.Box(), Qt::Key_Return);
    QCOMPARE(rig.Channel(3).Balance, 0);
    QCOMPARE(rig.Grid().CellText(3, 2), QStringLiteral("0"));
    VERIFY_AGREES(rig);
}

// One row for each of three columns with different limits under version 41: 4095, 255 and 1023. As
// the digits are typed one by one, 30 is still allowed and 300 is not, so the refusal comes with
// the last key.
void ChannelGridEditingTest::refusalWaitsForTheKeyToBeHandled_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("accepted");
    QTest::newRow("balance") << 2 << "5000"
                             << "4095";
    QTest::newRow("zero adjustment") << 8 << "300"
                                     << "255";
    QTest::newRow("gain adjustment") << 9 << "1024"
                                     << "1023";
}

// The message about a refused value opens once the key that made the value has been handled,
// so it cannot take the keys that follow; afterwards the box still holds the text, selected,
// and the focus, so that the next keys correct it.
void ChannelGridEditingTest::refusalWaitsForTheKeyToBeHandled() {
    QFETCH(int, column);
    QFETCH(QString, refused);
    QFETCH(QString, accepted);
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    rig.Record().Version = 41;
    rig.Record().ZeroType = 1;
    rig.Record().AdjustType = 1;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    if (column == 2)
        rig.DoubleClick(3, column);
    else
        rig.DoubleClickHidden(3, column);
    QVERIFY(rig.Box().hasFocus());
    QTest::keyClicks(&rig.Box(), refused);
    // Has to be checked before anything runs the event loop. The message is waiting there, and the
    // QTRY_COMPARE in the next line lets it open.
    QVERIFY(rig.script.messages.isEmpty());
    QTRY_COMPARE(rig.script.messages, QStringList({"Input data error."}));
    QVERIFY(rig.Box().isVisible());
    QCOMPARE(rig.Box().text(), refused);
    QCOMPARE(rig.Box().selectedText(), refused);
    // The window gets the focus back from the message box; the offscreen platform leaves that
    // to the test.
    QCOMPARE(rig.window.focusWidget(), &rig.Box());
    rig.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    QVERIFY(rig.Box().hasFocus());
    QTest::keyClicks(&rig.Box(), accepted);
    QTest::keyClick(&rig.Box(), Qt::Key_Return);
    QVERIFY(rig.Box().isHidden());
    QCOMPARE(rig.Grid().CellText(3, column), accepted);
    VERIFY_AGREES(rig);

    // A Return typed before the message had its turn reaches the box: the refused value is
    // dropped, the cell shows the stored one again, and the message still says why.
    rig.DoubleClick(4, 2);
    QTest::keyClicks(&rig.Box(), QStringLiteral("5000"));
    QTest::keyClick(&rig.Box(), Qt::Key_Return);
    QVERIFY(rig.Box().isHidden());
    QCOMPARE(rig.Channel(4).Balance, 0);
    QCOMPARE(rig.Grid().CellText(4, 2), QStringLiteral("0"));
    // One message from each of the two refusals: storing nothing and hiding the box must not
    // cancel the message that is still waiting.
    QTRY_COMPARE(rig.script.messages.size(), 2);
}

void ChannelGridEditingTest::escapeDropsTheTypedValue() {
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.DoubleClick(4, 2);
    QTest::keyClicks(&rig.Box(), QStringLiteral("77"));
    QTest::keyClick(&rig.Box(), Qt::Key_Escape);
    QVERIFY(rig.Box().isHidden());
    QCOMPARE(rig.Channel(4).Balance, 0);
    QCOMPARE(rig.Grid().CellText(4, 2), QStringLiteral("0"));
    // The focus goes back to the grid, so the arrow keys work there again and not in a hidden box.
    QVERIFY(rig.View().hasFocus());
}

void ChannelGridEditingTest::leavingByClickStores() {
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.DoubleClick(2, 2);
    QTest::keyClicks(&rig.Box(), QStringLiteral("33"));
    // The click has to store the open text before it moves the grid on. In the other order 33
    // would be lost or would land in row 4, which is the cell being edited afterwards.
    rig.Click(4, 5);
    QVERIFY(rig.Box().isHidden());
    QCOMPARE(rig.Channel(2).Balance, 33);
    QCOMPARE(rig.Grid().CellText(2, 2), QStringLiteral("33"));
    QVERIFY(rig.List().isVisible());
    QCOMPARE(rig.Controller().State().EditRow, 4);
    VERIFY_AGREES(rig);
}

// The balance takes digits alone, so the point is dropped. The gauge factor and the cut-off take
// one decimal point and drop the second: 1a-.2.5 leaves 1.25. A minus sign is not accepted in the
// two columns where it is typed.
void ChannelGridEditingTest::keyFilters_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("balance") << 2 << "1a-.2 "
                             << "12";
    QTest::newRow("gauge factor") << 12 << "1a-.2.5"
                                  << "1.25";
    QTest::newRow("cut-off") << 6 << "5.0.0x"
                             << "5.00";
}

void ChannelGridEditingTest::keyFilters() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    rig.Record().TypeCode = 3;
    rig.Record().BalanceType = 1;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    // The gauge factor column is hidden on every model.
    if (column == 12) {
        rig.DoubleClickHidden(2, 12);
    } else {
        rig.DoubleClick(2, column);
    }
    QVERIFY(rig.Box().isVisible());
    QTest::keyClicks(&rig.Box(), typed);
    QCOMPARE(rig.Box().text(), shown);
}

void ChannelGridEditingTest::rebuildDropsAnOpenBox() {
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.DoubleClick(7, 2);
    QTest::keyClicks(&rig.Box(), QStringLiteral("55"));
    // A four-channel module becomes current: row 7 is gone, nothing may land anywhere.
    rig.table.Modules[1] = rig.Record();
    rig.table.Modules[1].TypeCode = 0;
    rig.table.Modules[1].ChannelCount = 4;
    rig.table.CurrentModule = 1;
    rig.Rebuild();
    QVERIFY(rig.Box().isHidden());
    // Looks at both modules over all 16 channels: the 55 may reach neither the module that was
    // left nor the one that is now current.
    for (int slot = 0; slot < 2; ++slot)
        for (int c = 0; c < 16; ++c)
            QCOMPARE(rig.table.Modules[size_t(slot)].Channels[size_t(c)].Balance, 0);
    QCOMPARE(rig.Grid().Rows(), 5);
}

void ChannelGridEditingTest::cutOffOptions() {
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.DoubleClick(2, 6);
    QVERIFY(rig.Box().isVisible());
    QCOMPARE(rig.Box().text(), QStringLiteral("1000.00000"));
    QVERIFY(rig.Option(0).isVisible());
    QCOMPARE(rig.Option(0).text(), QStringLiteral("1000.00000"));
    // The two options are neighbouring divisors of 100000 Hz, which differ by 2 here: 100 gives
    // 1000 Hz and 102 gives 980.39216 Hz. Typing 5000 gives 20 and 22, so the second option
    // changes to 4545.45455.
    QCOMPARE(rig.Option(1).text(), QStringLiteral("980.39216"));
    QVERIFY(rig.Option(0).isChecked());
    QTest::keyClicks(&rig.Box(), QStringLiteral("5000"));
    QCOMPARE(rig.Option(0).text(), QStringLiteral("5000.00000"));
    QCOMPARE(rig.Option(1).text(), QStringLiteral("4545.45455"));
    QCOMPARE(rig.Controller().TextBox()->CutOffDivisor(), 20);
    // Leaving the box for the second option commits the first, then the second: the last wins.
    QTest::mouseClick(&rig.Option(1), Qt::LeftButton);
    QVERIFY(rig.Box().isHidden());
    QCOMPARE(rig.Channel(2).CutOff, 22);
    QCOMPARE(rig.Grid().CellText(2, 6), QStringLiteral("4545.45455"));
    QCOMPARE(rig.Channel(3).CutOff, 100);
    VERIFY_AGREES(rig);
    // The options go with the next click on a cell; a click on them then stores nothing.
    rig.Click(4, 5);
    QVERIFY(rig.Option(0).isHidden());
    // The grid now stands on row 4, so an option that still worked would store into a cell it was
    // not filled for.
    rig.Option(0).click();
    QCOMPARE(rig.Channel(4).CutOff, 100);
}

void ChannelGridEditingTest::cutOffUnchangedKeepsTheDivisor() {
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    // 100000 / 600 = 166.666..., and the cell shows it rounded to 166.66667. Dividing by that text
    // gives slightly less than 600, which falls to the next lower even divisor, 598.
    rig.Channel(3).CutOff = 600;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.DoubleClick(3, 6);
    QCOMPARE(rig.Box().text(), QStringLiteral("166.66667"));
    // Read back, the text gives divisor 598 and 600 as its neighbour.
    QVERIFY(rig.Option(1).isChecked());
    // Leaving without typing must not go through the text again, or the divisor would drift from
    // 600 to 598 just by opening the box. Return and a click on another cell are both tried, as
    // they leave the box in different ways.
    QTest::keyClick(&rig.Box(), Qt::Key_Return);
    QVERIFY(rig.Box().isHidden());
    QCOMPARE(rig.Channel(3).CutOff, 600);
    rig.DoubleClick(3, 6);
    rig.Click(5, 2);
    QCOMPARE(rig.Channel(3).CutOff, 600);
    VERIFY_AGREES(rig);
}

void ChannelGridEditingTest::cutOffLimitTextIsRefused() {
    ChannelGridRig rig(kSimplified);
    MakeRx720(rig.Record());
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.DoubleClick(2, 6);
    // Filter type 1 ends at 10000 Hz. The text passes through valid frequencies such as 5000 on
    // its way to 50000, but nothing is stored until the box is left, so the divisor stays 100.
    // Unlike the balance, a cut-off that is too high brings no message: the options tell it.
    QTest::keyClicks(&rig.Box(), QStringLiteral("50000"));
    QCOMPARE(rig.Option(0).text(), QStringLiteral("超过最大值"));
    QCOMPARE(rig.Option(1).text(), QStringLiteral("超过最大值"));
    QTest::keyClick(&rig.Box(), Qt::Key_Return);
    QCOMPARE(rig.Channel(2).CutOff, 100);
    QCOMPARE(rig.Grid().CellText(2, 6), QStringLiteral("1000.00000"));
    QVERIFY(rig.script.messages.isEmpty());
    VERIFY_AGREES(rig);
}

// The last two channels of the first eight form a group of two, so an entry in row 8 also changes
// row 7, and channel 6 keeps its value. 100000 / 5000 = 20.
void ChannelGridEditingTest::cutOffOnRx930SetsTheGroup() {
    ChannelGridRig rig(kEnglish);
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.DoubleClick(8, 6);
    QTest::keyClicks(&rig.Box(), QStringLiteral("5000"));
    QTest::keyClick(&rig.Box(), Qt::Key_Return);
    QCOMPARE(CutOffs(rig), QList<int>({100, 100, 100, 100, 100, 100, 20, 20, 100, 100, 100, 100,
                                       100, 100, 100, 100}));
    QCOMPARE(rig.Grid().CellText(7, 6), QStringLiteral("5000.00000"));
    QCOMPARE(rig.Grid().CellText(8, 6), QStringLiteral("5000.00000"));
    VERIFY_AGREES(rig);
}

// Filter type 4 divides 150000 Hz, and its divisors differ by 1 here instead of 2: 150 gives 1000
// Hz, and the second option is 150000 / 151 = 993.37748 Hz.
void ChannelGridEditingTest::cutOffOf30kFilterStoresTheNextDivisor() {
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    rig.Record().TypeCode = 6;
    rig.Record().FilterType = 4;
    rig.Channel(1).CutOff = 150;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.DoubleClick(1, 6);
    QCOMPARE(rig.Option(1).text(), QStringLiteral("993.37748"));
    QTest::mouseClick(&rig.Option(1), Qt::LeftButton);
    QCOMPARE(rig.Channel(1).CutOff, 151);
    QCOMPARE(rig.Grid().CellText(1, 6), QStringLiteral("993.37748"));
    VERIFY_AGREES(rig);
}

// An answer that is too large is clipped to the limit of the version, 4095 for 41 and 1023 for 40.
// 2147483648 is the first number that does not fit 32 bits; converted before it is clipped, it
// could turn negative. 12.7 is rounded to 13 and not cut to 12.
void ChannelGridEditingTest::inputBoxForSeveralRows_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("stored");
    QTest::newRow("clipped to the limit") << 41 << "5000" << 4095;
    QTest::newRow("just past 32 bits, clipped") << 41 << "2147483648" << 4095;
    QTest::newRow("far past 32 bits, clipped") << 41 << "99999999999" << 4095;
    QTest::newRow("far past 32 bits, clipped to 1023") << 40 << "99999999999.4" << 1023;
    QTest::newRow("rounded") << 40 << "12.7" << 13;
}

void ChannelGridEditingTest::inputBoxForSeveralRows() {
    QFETCH(int, version);
    QFETCH(QString, answer);
    QFETCH(int, stored);
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    rig.Record().Version = uint8_t(version);
    // Gives the first row of the drag a value of its own, so the default answer of the box can be
    // traced to that row: 8 and not the 0 of the others.
    rig.Channel(2).Balance = 8;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    QString prompt;
    QString defaultAnswer;
    // The step captures local variables by reference. This holds because it runs inside the Drag
    // below, while they still exist.
    rig.script.Then([&](QWidget* modal) {
        auto* box = qobject_cast<QInputDialog*>(modal);
        prompt = box->labelText() + QLatin1Char('|') + box->windowTitle();
        defaultAnswer = box->textValue();
        box->setTextValue(answer);
        box->accept();
    });
    rig.Drag(2, 5, 2);
    QVERIFY(rig.script.Done());
    QCOMPARE(prompt, QStringLiteral("Input number: |Input"));
    QCOMPARE(defaultAnswer, QStringLiteral("8"));
    for (int r = 1; r <= 8; ++r)
        QCOMPARE(rig.Channel(r).Balance, r >= 2 && r <= 5 ? stored : 0);
    QCOMPARE(rig.Grid().CellText(5, 2), QString::number(stored));
    // Storing ends the selection: it is back to one row, as after a cancelled box.
    QCOMPARE(rig.Grid().RowEnd(), rig.Grid().Row());
    VERIFY_AGREES(rig);
}

void ChannelGridEditingTest::inputBoxEmptyOrCancelledCollapses() {
    ChannelGridRig rig(kSimplified);
    MakeRx720(rig.Record());
    rig.Rebuild();
    QVERIFY(rig.Ready());
    QString title;
    rig.script.Then([&](QWidget* modal) {
        auto* box = qobject_cast<QInputDialog*>(modal);
        title = box->labelText() + QLatin1Char('|') + box->windowTitle();
        // An answer of spaces counts as empty and works like Cancel: no message, nothing stored,
        // and the selection goes back to the row where the drag began.
        box->setTextValue(QStringLiteral("  "));
        box->accept();
    });
    rig.Drag(3, 6, 2);
    QCOMPARE(title, QStringLiteral("在下面文本框中输入整数值：|输入参数"));
    QCOMPARE(rig.Grid().RowEnd(), 3);
    AnswerInputBox(rig.script, QStringLiteral("9"), false);
    rig.Drag(3, 6, 2);
    QVERIFY(rig.script.Done());
    QCOMPARE(rig.Grid().RowEnd(), 3);
    for (int r = 1; r <= 8; ++r)
        QCOMPARE(rig.Channel(r).Balance, 0);
}

// Too small is treated differently from too large: a negative balance is refused, while one above
// the limit is clipped. This must hold for -99999999999 too, which is below 32 bits. The range
// column has a lower limit and no upper one, so its text names neither model nor version.
void ChannelGridEditingTest::inputBoxRefusesWhatTheTextBoxRefuses_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("details");
    QTest::newRow("negative balance") << kEnglish << 2 << "-5"
                                      << "Allowed: 0 .. 4095 for the RX-820 of version 41.";
    QTest::newRow("balance below 32 bits") << kEnglish << 2 << "-99999999999"
                                           << "Allowed: 0 .. 4095 for the RX-820 of version 41.";
    QTest::newRow("balance, no number") << kEnglish << 2 << "abc"
                                        << "Allowed: 0 .. 4095 for the RX-820 of version 41.";
    QTest::newRow("balance, Chinese")
        << kSimplified << 2 << "-1"
        << QString::fromUtf8("允许范围：0 .. 4095（RX-820，版本 41）。");
    QTest::newRow("negative range") << kEnglish << 14 << "-2.5"
                                    << "Allowed: 0 or more.";
    QTest::newRow("range, no number") << kEnglish << 14 << "-x"
                                      << "Allowed: 0 or more.";
}

// The input box for several rows refuses what the text box over one of them refuses, with the
// same message, and then stores nothing: no channel, no cell, no preview changes.
void ChannelGridEditingTest::inputBoxRefusesWhatTheTextBoxRefuses() {
    QFETCH(int, lcid);
    QFETCH(int, col);
    QFETCH(QString, answer);
    QFETCH(QString, details);
    ChannelGridRig rig(lcid);
    ModuleRecord& record = rig.Record();
    record.TypeCode = 3; // RX-820: its reference columns take a click
    record.ChannelCount = 8;
    record.BalanceType = 1;
    record.GainType = 3;
    record.ExcitationType = 2;
    record.Version = 41;
    // Gives the channels the balances 101 to 108, so a value that was cleared, clipped to 0 or
    // copied between rows would be noticed.
    for (int r = 1; r <= 8; ++r)
        rig.Channel(r).Balance = 100 + r;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    const QByteArray image = RecordToImage(record);
    const QString preview = rig.Preview(0);
    QStringList cells;
    for (int r = 1; r <= 8; ++r)
        cells << rig.Grid().CellText(r, col);

    AnswerInputBox(rig.script, answer);
    rig.Drag(2, 5, col);
    QVERIFY(rig.script.Done());
    // The message may come after the drag has returned, so the test waits for it before it reads
    // the details.
    QTRY_COMPARE(rig.script.messages.size(), 1);
    QCOMPARE(rig.script.messages.first(), lcid == kEnglish ? QStringLiteral("Input data error.")
                                                           : QString::fromUtf8("输入数据错误"));
    QCOMPARE(rig.script.details.first(), details);
    QCOMPARE(RecordToImage(record), image);
    QCOMPARE(rig.Preview(0), preview);
    for (int r = 1; r <= 8; ++r)
        QCOMPARE(rig.Grid().CellText(r, col), cells.at(r - 1));
    // A refusal also reduces the selection to one row, as a stored answer does.
    QCOMPARE(rig.Grid().RowEnd(), rig.Grid().Row());
    VERIFY_AGREES(rig);
}

// Here the answer just chooses the gain, and the cell then shows the range calculated from it. A
// range typed into a single cell is kept as typed instead.
void ChannelGridEditingTest::referenceValuesForSeveralRows() {
    ChannelGridRig rig(kEnglish);
    ModuleRecord& record = rig.Record();
    record.TypeCode = 3;
    record.ChannelCount = 8;
    record.GainType = 3; // 1, 10, 100, 1000
    record.ExcitationType = 2;
    rig.Channel(2).BridgeType = 2;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    AnswerInputBox(rig.script, QStringLiteral("100000"));
    rig.Drag(1, 4, 14);
    QVERIFY(rig.script.Done());
    // Each channel gets the highest gain still reaching 100000 and shows its own range then.
    QCOMPARE(int(rig.Channel(1).Gain), 0);
    QCOMPARE(rig.Grid().CellText(1, 14), QStringLiteral("2000000"));
    // With bridge type 2 gain 10 gives 200000, which still reaches 100000. Gain 100 would give a
    // tenth of that, 20000, so gain 10, index 1, is the highest that fits.
    QCOMPARE(int(rig.Channel(2).Gain), 1);
    QCOMPARE(rig.Grid().CellText(2, 5), QStringLiteral("10"));
    QCOMPARE(rig.Grid().CellText(2, 14), QStringLiteral("200000"));
    QCOMPARE(rig.Channel(2).MaxRange, 200000.0f);
    // Channel 5 lies just below the dragged rows 1 to 4 and keeps its starting range.
    QCOMPARE(rig.Channel(5).MaxRange, 500000.0f);
    VERIFY_AGREES(rig);
}

void ChannelGridEditingTest::frequencyDialogForSeveralRows() {
    ChannelGridRig rig(kEnglish);
    rig.Rebuild();
    QVERIFY(rig.Ready());
    QString start;
    // The dialog runs in its own event loop during the Drag, so its text, option and OK button are
    // worked from inside this step.
    rig.script.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<FrequencyDialog*>(modal);
        QVERIFY(dialog);
        start = dialog->txtEdit->text();
        dialog->txtEdit->selectAll();
        QTest::keyClicks(dialog->txtEdit, QStringLiteral("7000"));
        // 100000 / 7000 is about 14.3, which lies between the even divisors 14 and 16. The second
        // option is the larger divisor, so 16 is stored and the cells show 6250 Hz.
        QTest::mouseClick(dialog->Option1[1], Qt::LeftButton);
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    });
    rig.Drag(5, 8, 6);
    QVERIFY(rig.script.Done());
    QCOMPARE(rig.script.seen, QStringList({"frmFrequence"}));
    QCOMPARE(start, QStringLiteral("1000.00000"));
    // Rows 5..8 of the RX-930 reach the whole groups of channels 4-6 and 7-8.
    QCOMPARE(CutOffs(rig), QList<int>({100, 100, 100, 16, 16, 16, 16, 16, 100, 100, 100, 100, 100,
                                       100, 100, 100}));
    for (int r = 4; r <= 8; ++r)
        QCOMPARE(rig.Grid().CellText(r, 6), QStringLiteral("6250.00000"));
    VERIFY_AGREES(rig);
}

void ChannelGridEditingTest::frequencyDialogCancel() {
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    rig.Record().FilterType = 3;
    // The divisor 4 is valid under filter type 3, where the cell shows it as 25000 Hz. It is above
    // the 10000 Hz of filter type 1 and stays in the record to show that Cancel corrects nothing.
    rig.Channel(3).CutOff = 4; // 25000 Hz
    rig.Rebuild();
    QVERIFY(rig.Ready());
    // The filter changes behind the grid's back: the cell shows more than the filter can give,
    // and the dialog starts from the filter's top.
    rig.Record().FilterType = 1;
    QString start;
    rig.script.Then([&start](QWidget* modal) {
        auto* dialog = qobject_cast<FrequencyDialog*>(modal);
        start = dialog->txtEdit->text();
        QTest::keyClicks(dialog->txtEdit, QStringLiteral("123"));
        QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
    });
    rig.Drag(3, 6, 6);
    QVERIFY(rig.script.Done());
    QCOMPARE(start, QStringLiteral("10000.00000"));
    // Cancel reduces the selection to the row where the drag began and leaves the typed 123
    // without effect; the out-of-range cell keeps its text too.
    QCOMPARE(rig.Grid().RowEnd(), 3);
    QCOMPARE(CutOffs(rig), QList<int>({100, 100, 4, 100, 100, 100, 100, 100}));
    QCOMPARE(rig.Grid().CellText(3, 6), QStringLiteral("25000.00000"));
    // Closing it by its title bar is Cancel too.
    rig.script.Then([](QWidget* modal) { modal->close(); });
    rig.Drag(1, 2, 6);
    QVERIFY(rig.script.Done());
    QCOMPARE(rig.Grid().RowEnd(), 1);
    QCOMPARE(CutOffs(rig), QList<int>({100, 100, 4, 100, 100, 100, 100, 100}));
}

// 150000 / 20000 = 7.5 is not a whole divisor, so the options are its neighbours: 7 gives
// 21428.57143 Hz and 8 gives 18750 Hz. For 30000 the quotient is exactly 5, and the lower option
// is the next divisor, 6.
void ChannelGridEditingTest::frequencyDialogOf30kFilterStaysShown_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    // 150000 / 5, / 6, / 7 and / 8: the divisors below 10 that the top frequencies give.
    QTest::newRow("30000, upper") << "30000" << 0 << 5 << "30000.00000";
    QTest::newRow("30000, lower") << "30000" << 1 << 6 << "25000.00000";
    QTest::newRow("20000, upper") << "20000" << 0 << 7 << "21428.57143";
    QTest::newRow("20000, lower") << "20000" << 1 << 8 << "18750.00000";
}

// What the dialog stores under the 150 kHz divisors, the grid shows again when it is rebuilt.
void ChannelGridEditingTest::frequencyDialogOf30kFilterStaysShown() {
    QFETCH(QString, typed);
    QFETCH(int, option);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    ChannelGridRig rig(kEnglish);
    MakeRx720(rig.Record());
    rig.Record().FilterType = 4;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.script.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<FrequencyDialog*>(modal);
        QVERIFY(dialog);
        // Selects the starting text so that the typed frequency replaces it.
        dialog->txtEdit->selectAll();
        QTest::keyClicks(dialog->txtEdit, typed);
        QTest::mouseClick(dialog->Option1[size_t(option)], Qt::LeftButton);
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    });
    rig.Drag(2, 3, 6);
    QVERIFY(rig.script.Done());
    QCOMPARE(rig.Channel(2).CutOff, stored);
    QCOMPARE(rig.Channel(3).CutOff, stored);
    QCOMPARE(rig.Grid().CellText(3, 6), shown);
    // Rebuild fills the cells from the record again. The same text before and after shows that the
    // dialog's path and the grid's own path turn a divisor into the same frequency, also below 10.
    rig.Rebuild();
    QCOMPARE(rig.Grid().CellText(2, 6), shown);
    QCOMPARE(rig.Grid().CellText(3, 6), shown);
    VERIFY_AGREES(rig);
}

// This main creates a QApplication, which the window, the popups and the focus checks need.
QTEST_MAIN(ChannelGridEditingTest)
#include "tst_ui_channel_grid_editing.moc"
