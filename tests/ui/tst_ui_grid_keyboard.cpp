#include <QInputDialog>
#include <QKeySequence>
#include <QPushButton>
#include <QtTest>

#include "dialogs/FrequencyDialog.h"
#include "model/TypeCatalogue.h"
#include "tests/ui/ChannelGridRig.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/window/WindowBridge.h"

// The three grids of the window edited with the keyboard alone, offscreen. Every key goes where
// a person's key goes, to the widget with the focus or to an open drop-down list; an edit that
// ends leaves the focus on the grid, on the cell where it started.

namespace {

// Where the keyboard's keys go now.
QWidget* KeyboardOwner() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

// A modal window that closes hands the activation back to the main window through the window
// manager, which the offscreen platform has not: the test does what it would.
bool BackToTheWindow(QWidget& window) {
    if (QApplication::activeWindow() || QApplication::activePopupWidget())
        return true;
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Presses the keys one after the other: names as in a key sequence ("Return", "Shift+Down",
// "Alt+Down", "7", "."), separated by blanks.
void Press(QWidget& window, const QString& keys) {
    for (const QString& name : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QKeySequence sequence(name, QKeySequence::PortableText);
        QVERIFY2(sequence.count() == 1, qPrintable(name));
        QVERIFY(BackToTheWindow(window));
        QWidget* target = KeyboardOwner();
        QVERIFY2(target, qPrintable(name));
        QTest::keyClick(target, sequence[0].key(), sequence[0].keyboardModifiers());
    }
}

// Answers the modal window the keys open: "input <answer>", "cancel" for the input box, or
// "frequency <Hz> <option>" for the frequency dialog, which it closes with OK.
void Answer(ModalScript& script, const QString& how) {
    const QStringList words = how.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    script.Then([words](QWidget* modal) {
        if (words.first() == QLatin1String("frequency")) {
            auto* dialog = qobject_cast<FrequencyDialog*>(modal);
            QVERIFY(dialog);
            dialog->txtEdit->selectAll();
            QTest::keyClicks(dialog->txtEdit, words.at(1));
            QTest::mouseClick(dialog->Option1[size_t(words.at(2).toInt())], Qt::LeftButton);
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
            return;
        }
        auto* box = qobject_cast<QInputDialog*>(modal);
        QVERIFY(box);
        if (words.first() == QLatin1String("cancel")) {
            box->reject();
            return;
        }
        box->setTextValue(words.at(1));
        box->accept();
    });
}

QTableView& ViewOf(GridControl& grid) {
    return *grid.findChild<QTableView*>();
}

// The columns every table of cases has.
void AddKeyColumns() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("modal");
    QTest::addColumn<QList<int>>("values"); // of the column's field, channel rows 1..8
    QTest::addColumn<QString>("box");       // what the text box shows; empty: it is closed
    QTest::addColumn<int>("endRow");        // the current row afterwards
}

// Presses the case's keys on the grid from its cell and checks where the focus and the current
// cell are; the values are the test's to check.
void RunKeys(ChannelGridRig& rig, GridControl& grid, QLineEdit& textBox) {
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, keys);
    QFETCH(QString, modal);
    QFETCH(QString, box);
    QFETCH(int, endRow);
    grid.SetRow(row);
    grid.SetCol(col);
    grid.setFocus();
    QCOMPARE(QApplication::focusWidget(), &ViewOf(grid));
    Answer(rig.script, modal);
    Press(*grid.window(), keys);
    QVERIFY(rig.script.Done());
    QCOMPARE(textBox.isVisible() ? textBox.text() : QString(), box);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QWidget* focus = textBox.isVisible() ? static_cast<QWidget*>(&textBox) : &ViewOf(grid);
    QVERIFY(BackToTheWindow(*grid.window()));
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(grid.Row(), endRow);
    QCOMPARE(grid.Col(), col);
}

QList<int> Same(int value) {
    return QList<int>(8, value);
}

// `value` in row `row`, `others` in the other rows.
QList<int> OneRow(int row, int value, int others = 0) {
    QList<int> values = Same(others);
    values[row - 1] = value;
    return values;
}

QList<int> Rows(int first, int last, int value, int others = 0) {
    QList<int> values = Same(others);
    for (int r = first; r <= last; ++r)
        values[r - 1] = value;
    return values;
}

// A grid of eight values a channel, four in columns 1..4 and four in 5..8: where it lies in the
// window and which fields of the channel it shows.
struct ValueGrid {
    const char* Grid;
    const char* Box;
    void (*Show)(MainWindow& window);
    std::array<int32_t, kTableEntries> ChannelRecord::*Left;
    std::array<int32_t, kTableEntries> ChannelRecord::*Right;
    bool CellsShowTheValue; // as stored, not scaled
};

const ValueGrid kNoOperateGrid{
    "MSHGridNoOperate",
    "txtEdit",
    [](MainWindow& window) {
        window.findChild<QTabBar*>(QStringLiteral("TabStrip1"))->setCurrentIndex(1);
    },
    &ChannelRecord::NoOperateZero,
    &ChannelRecord::NoOperateGain,
    true,
};

const ValueGrid kCalibrationGrid{
    "MSHGridCalibration",
    "txtCalibration",
    [](MainWindow& window) { window.findChild<QPushButton*>(QStringLiteral("cmdShow"))->click(); },
    &ChannelRecord::CalibrationGain,
    &ChannelRecord::CalibrationZero,
    false,
};

// The keys on a grid of eight values of an RX-720 whose values are all 0; `values` are the
// field of the start column.
void RunValueGridKeys(ChannelGridRig& rig, const ValueGrid& shape) {
    QFETCH(int, col);
    SetModelType(rig.Record(), 1);
    for (int r = 1; r <= 8; ++r) {
        (rig.Channel(r).*shape.Left).fill(0);
        (rig.Channel(r).*shape.Right).fill(0);
    }
    QVERIFY(rig.Ready());
    rig.window.Bridge().ShowWholeRecord();
    shape.Show(rig.window);
    auto* grid = rig.window.findChild<GridControl*>(QLatin1String(shape.Grid));
    auto* box = rig.window.findChild<QLineEdit*>(QLatin1String(shape.Box));
    QVERIFY(grid->isVisible());
    RunKeys(rig, *grid, *box);
    if (QTest::currentTestFailed())
        return;
    QList<int> stored;
    for (int r = 1; r <= 8; ++r) {
        const ChannelRecord& channel = rig.Channel(r);
        stored << (col <= 4 ? (channel.*shape.Left)[size_t(col - 1)]
                            : (channel.*shape.Right)[size_t(col - 5)]);
    }
    QFETCH(QList<int>, values);
    QCOMPARE(stored, values);
    if (shape.CellsShowTheValue) {
        for (int r = 1; r <= 8; ++r)
            QCOMPARE(grid->CellText(r, col), QString::number(values[r - 1]));
    }
}

} // namespace

class GridKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void channelGrid_data();
    void channelGrid();
    void noOperateGrid_data();
    void noOperateGrid();
    void calibrationGrid_data();
    void calibrationGrid();
};

void GridKeyboardTest::channelGrid_data() {
    QTest::addColumn<int>("model");
    AddKeyColumns();
    const int rx720 = 1;
    const int rx820 = 3;
    // RX-720: every balance 0, every gain the first of 1, 2, 5, 10, every cut-off divisor 100
    // (1000.00000 Hz) with a filter of divisors.
    QTest::newRow("enter opens the balance box") << rx720 << 2 << 2 << "Return"
                                                 << "" << Same(0) << "0" << 2;
    QTest::newRow("f2 opens the balance box") << rx720 << 2 << 2 << "F2"
                                              << "" << Same(0) << "0" << 2;
    QTest::newRow("typed balance, stored by enter") << rx720 << 2 << 2 << "7 5 Return"
                                                    << "" << OneRow(2, 75) << "" << 2;
    QTest::newRow("typed balance, dropped by escape") << rx720 << 3 << 2 << "7 Escape"
                                                      << "" << Same(0) << "" << 3;
    QTest::newRow("typed balance, box shows the key") << rx720 << 4 << 2 << "9"
                                                      << "" << Same(0) << "9" << 4;
    QTest::newRow("a point opens no balance box") << rx720 << 2 << 2 << "."
                                                  << "" << Same(0) << "" << 2;
    QTest::newRow("a minus opens no balance box") << rx720 << 2 << 2 << "-"
                                                  << "" << Same(0) << "" << 2;
    QTest::newRow("several balances: shift down, enter, the input box")
        << rx720 << 2 << 2 << "Shift+Down Shift+Down Return"
        << "input 12" << Rows(2, 4, 12) << "" << 2;
    QTest::newRow("several balances upwards, input box cancelled")
        << rx720 << 5 << 2 << "Shift+Up Return"
        << "cancel" << Same(0) << "" << 5;
    QTest::newRow("enter steps the gain as a double-click") << rx720 << 3 << 5 << "Return"
                                                            << "" << OneRow(3, 1) << "" << 3;
    QTest::newRow("enter twice, two steps") << rx720 << 3 << 5 << "Return Return"
                                            << "" << OneRow(3, 2) << "" << 3;
    QTest::newRow("a digit opens nothing on the gain") << rx720 << 3 << 5 << "5"
                                                       << "" << Same(0) << "" << 3;
    QTest::newRow("f4 opens the gain list, enter picks") << rx720 << 3 << 5 << "F4 Down Down Return"
                                                         << "" << OneRow(3, 2) << "" << 3;
    QTest::newRow("alt down opens the gain list, escape abandons")
        << rx720 << 3 << 5 << "Alt+Down Down Escape"
        << "" << Same(0) << "" << 3;
    QTest::newRow("the list picks for the rows selected")
        << rx720 << 2 << 5 << "Shift+Down Shift+Down F4 End Return"
        << "" << Rows(2, 4, 3) << "" << 2;
    QTest::newRow("typed cut-off, stored by enter") << rx720 << 1 << 6 << "2 0 0 0 Return"
                                                    << "" << OneRow(1, 50, 100) << "" << 1;
    QTest::newRow("typed cut-off, the upper frequency clicked by up")
        << rx720 << 2 << 6 << "7 0 0 0 Up"
        << "" << OneRow(2, 14, 100) << "" << 2;
    QTest::newRow("typed cut-off, the lower frequency clicked by down")
        << rx720 << 2 << 6 << "7 0 0 0 Down"
        << "" << OneRow(2, 16, 100) << "" << 2;
    QTest::newRow("a point opens no cut-off box whose text has one") << rx720 << 1 << 6 << "."
                                                                     << "" << Same(100) << "" << 1;
    QTest::newRow("f4 opens nothing on a typed cut-off") << rx720 << 1 << 6 << "F4"
                                                         << "" << Same(100) << "" << 1;
    QTest::newRow("several cut-offs: shift down, enter, the frequency dialog")
        << rx720 << 5 << 6 << "Shift+Down Return"
        << "frequency 7000 1" << Rows(5, 6, 16, 100) << "" << 5;
    // RX-820: every channel ticked for the automatic balance.
    QTest::newRow("space toggles a tick") << rx820 << 2 << 3 << "Space"
                                          << "" << OneRow(2, 0, 1) << "" << 2;
    QTest::newRow("space twice toggles it back") << rx820 << 2 << 3 << "Space Space"
                                                 << "" << Same(1) << "" << 2;
    QTest::newRow("enter toggles once, as a double-click") << rx820 << 4 << 3 << "Return"
                                                           << "" << OneRow(4, 0, 1) << "" << 4;
    QTest::newRow("nothing opens on the unit") << rx820 << 2 << 15 << "Return F4 5 Space"
                                               << "" << Same(1) << "" << 2;
}

// The keys on MSHGridOperate; `values` are the field of the start column (the tick of column 3:
// 1 ticked, 0 not).
void GridKeyboardTest::channelGrid() {
    QFETCH(int, model);
    QFETCH(int, col);
    ChannelGridRig rig(kEnglish);
    ModuleRecord& record = rig.Record();
    record.TypeCode = uint8_t(model);
    record.ChannelCount = 8;
    record.BalanceType = 1;
    record.GainType = model == 1 ? 2 : 3;
    record.FilterType = 1;
    record.ExcitationType = 2;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    RunKeys(rig, rig.Grid(), rig.Box());
    if (QTest::currentTestFailed())
        return;
    QList<int> stored;
    for (int r = 1; r <= 8; ++r) {
        const ChannelRecord& channel = rig.Channel(r);
        switch (col) {
        case 2:
            stored << channel.Balance;
            break;
        case 3:
            stored << ((uint32_t(rig.table.BalanceMask[0]) >> (r - 1)) & 1);
            break;
        case 5:
            stored << channel.Gain;
            break;
        case 6:
            stored << channel.CutOff;
            break;
        default:
            stored << ((uint32_t(rig.table.BalanceMask[0]) >> (r - 1)) & 1);
            break;
        }
    }
    QFETCH(QList<int>, values);
    QCOMPARE(stored, values);
    VERIFY_AGREES(rig);
}

void GridKeyboardTest::noOperateGrid_data() {
    AddKeyColumns();
    // Every value 0; columns 1..4 take 0..255, columns 5..8 0..1023.
    QTest::newRow("enter opens the box") << 2 << 3 << "Return"
                                         << "" << Same(0) << "0" << 2;
    QTest::newRow("f2 opens the box") << 2 << 3 << "F2"
                                      << "" << Same(0) << "0" << 2;
    QTest::newRow("typed, stored by enter") << 2 << 3 << "4 2 Return"
                                            << "" << OneRow(2, 42) << "" << 2;
    QTest::newRow("typed, dropped by escape") << 2 << 3 << "4 Escape"
                                              << "" << Same(0) << "" << 2;
    QTest::newRow("typed into a gain column") << 1 << 6 << "1 0 2 3 Return"
                                              << "" << OneRow(1, 1023) << "" << 1;
    QTest::newRow("too large, refused and kept") << 2 << 3 << "3 0 0 Return"
                                                 << "" << Same(0) << "" << 2;
    QTest::newRow("a minus opens nothing") << 2 << 3 << "-"
                                           << "" << Same(0) << "" << 2;
    QTest::newRow("a point opens nothing") << 2 << 3 << "."
                                           << "" << Same(0) << "" << 2;
    QTest::newRow("space and f4 open nothing on one row") << 2 << 3 << "Space F4 Alt+Down"
                                                          << "" << Same(0) << "" << 2;
    QTest::newRow("several rows: shift down, enter, the input box")
        << 2 << 3 << "Shift+Down Shift+Down Return"
        << "input 300" << Rows(2, 4, 255) << "" << 4;
    QTest::newRow("several rows: space asks too") << 6 << 7 << "Shift+Up Space"
                                                  << "input 9" << Rows(5, 6, 9) << "" << 5;
    QTest::newRow("several rows, cancelled") << 4 << 3 << "Shift+Up Return"
                                             << "cancel" << Same(0) << "" << 3;
}

// The keys on MSHGridNoOperate of an RX-720.
void GridKeyboardTest::noOperateGrid() {
    ChannelGridRig rig(kEnglish);
    RunValueGridKeys(rig, kNoOperateGrid);
}

void GridKeyboardTest::calibrationGrid_data() {
    AddKeyColumns();
    // Every value 0: gains in columns 1..4 as "0.00", zero offsets in 5..8 as "0.0".
    QTest::newRow("enter opens the box") << 2 << 2 << "Return"
                                         << "" << Same(0) << "0.00" << 2;
    QTest::newRow("typed gain, stored by enter") << 2 << 2 << "2 5 Return"
                                                 << "" << OneRow(2, 2500) << "" << 2;
    QTest::newRow("a minus opens the box") << 3 << 2 << "-"
                                           << "" << Same(0) << "-" << 3;
    // No frame carries a negative gain: dropped, with a message.
    QTest::newRow("typed negative gain, dropped") << 3 << 2 << "- 5 Return"
                                                  << "" << Same(0) << "" << 3;
    QTest::newRow("typed gain from a point") << 4 << 2 << ". 5 Return"
                                             << "" << OneRow(4, 50) << "" << 4;
    QTest::newRow("typed gain at the bound, dropped") << 2 << 2 << "3 2 7 Return"
                                                      << "" << Same(0) << "" << 2;
    QTest::newRow("typed zero offset") << 1 << 6 << "3 0 0 0 Return"
                                       << "" << OneRow(1, 30000) << "" << 1;
    QTest::newRow("f2 and escape") << 2 << 6 << "F2 1 Escape"
                                   << "" << Same(0) << "" << 2;
    QTest::newRow("a letter opens nothing") << 2 << 2 << "A"
                                            << "" << Same(0) << "" << 2;
    QTest::newRow("several rows: shift down, enter, the input box")
        << 2 << 2 << "Shift+Down Return"
        << "input 1.5" << Rows(2, 3, 150) << "" << 3;
}

// The keys on MSHGridCalibration of an RX-720.
void GridKeyboardTest::calibrationGrid() {
    ChannelGridRig rig(kEnglish);
    RunValueGridKeys(rig, kCalibrationGrid);
}

QTEST_MAIN(GridKeyboardTest)
#include "tst_ui_grid_keyboard.moc"
