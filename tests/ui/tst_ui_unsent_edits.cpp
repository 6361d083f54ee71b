// The edits not yet sent, with real keys and clicks on the window over the simulated bus: the
// mark of a cell or box whose value the module does not hold, Edit > Undo and Redo one edit at a
// time, what an answer of the module does to both, and the question when the window closes.
#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QUndoStack>
#include <QWindow>
#include <QtTest>

#include "model/ConfigFile.h"
#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/grid/GridControl.h"
#include "ui/window/UnsentEdits.h"

namespace {

constexpr int kRx820 = 3;
constexpr int kRx830 = 4;

using Field = std::function<int(const ModuleRecord&)>;

enum class Way {
    TypeInCell,  // click the cell, type the digits, Return
    DoubleClick, // double-click the cell: its list moves on one entry
    TypeInBox,   // click the number box, replace its digits, then Shift+Tab out of it
    DownInList,  // the list box has the keyboard: Down picks the next entry
};

struct UnsentRig {
    WindowRig rig;
    int modules;

    // An RX-820 on card 5, and with `second` an RX-830 on card 7 beside it.
    explicit UnsentRig(int lcid, bool second = false) : rig(lcid), modules(second ? 2 : 1) {
        SimBus& bus = rig.AddPort(1, QStringLiteral("ttyT1"));
        bus.AddModule(5, uint8_t(kRx820));
        if (second)
            bus.AddModule(7, uint8_t(kRx830));
        rig.bus.SetInstant(true);
        rig.window.Load();
        rig.window.resize(1400, 900);
        rig.window.show();
    }

    // The window active, the module found and read, and nothing asked any more.
    bool Found() {
        if (!QTest::qWaitForWindowActive(&rig.window))
            return false;
        QTest::mouseClick(rig.Find<QPushButton>("cmdSearch"), Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return !rig.engine.Busy(); }, 20000))
            return false;
        rig.answerer.seen.clear();
        // Offscreen no window manager gives the window back its activation after the search's
        // message box.
        rig.window.activateWindow();
        return QTest::qWaitForWindowActive(&rig.window) && rig.table.ModuleCount == modules;
    }

    // A command's button, once the end of the last exchange has given it back, and its end.
    void Press(const char* name) {
        auto* button = rig.Find<QPushButton>(QLatin1String(name));
        QTRY_VERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(rig.engine.Busy());
        QTRY_VERIFY(!rig.engine.Busy());
    }

    void ShowModule(int index) {
        auto* tabs = rig.Find<QTabBar>("TabStripCom");
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    void ShowPage(int index) {
        auto* tabs = rig.Find<QTabBar>("TabStrip1");
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    GridControl* Grid(const QString& name) { return rig.Find<GridControl>(name); }

    static QTableView* View(GridControl* grid) { return grid->findChild<QTableView*>(); }

    static QPoint CentreOf(GridControl* grid, int row, int col) {
        QTableView* view = View(grid);
        view->scrollTo(view->model()->index(row - 1, col - 1));
        return view->visualRect(view->model()->index(row - 1, col - 1)).center();
    }

    void ClickCell(GridControl* grid, int row, int col) {
        QTest::mouseClick(View(grid)->viewport(), Qt::LeftButton, {}, CentreOf(grid, row, col));
    }

    void DoubleClickCell(GridControl* grid, int row, int col) {
        const QPoint at = CentreOf(grid, row, col);
        QWidget* surface = View(grid)->viewport();
        QTest::mouseClick(surface, Qt::LeftButton, {}, at);
        QTest::mousePress(surface, Qt::LeftButton, {}, at);
        QTest::mouseDClick(surface, Qt::LeftButton, {}, at);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, at);
    }

    // Each key to wherever the keyboard is by then, as a person's keys go.
    static void Keys(const QString& digits) {
        for (const QChar digit : digits)
            QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    static void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
    static void Redo() { Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

    // Types a value into a grid's cell, committed by Return.
    void TypeIntoCell(GridControl* grid, int row, int col, const QString& digits) {
        ClickCell(grid, row, col);
        Keys(digits);
        Key(Qt::Key_Return);
    }

    QString DefaultFile() { return rig.folder.filePath(QStringLiteral("TestConfig.cfg")); }
};

// The note of the target's mark: a grid's cell, or a box of the information page.
QString MarkOf(UnsentRig& r, const QString& target, int row, int col) {
    if (GridControl* grid = r.Grid(target))
        return grid->CellMark(row, col);
    auto* box = r.rig.Find<QWidget>(target);
    if (!box || !box->font().bold())
        return {};
    return box->toolTip().section(QLatin1Char('\n'), -1);
}

} // namespace

Q_DECLARE_METATYPE(Field)
Q_DECLARE_METATYPE(Way)

class UnsentEditsTest : public QObject {
    Q_OBJECT
private slots:
    void markUndoRedo_data();
    void markUndoRedo();
    void undoTakesBackOneEditAtATime();
    void answersMoveTheMark();
    void stepsBelongToTheirModule();
    void closeAsksFirst_data();
    void closeAsksFirst();
    void closeWithNothingUnsentAsksNothing();
};

void UnsentEditsTest::markUndoRedo_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("title");
    const QString english = QStringLiteral("not sent");
    const QString chinese = QStringLiteral("未发送");
    QTest::newRow("balance of channel 2, typed")
        << kEnglish << 0 << "MSHGridOperate" << 2 << 2 << Way::TypeInCell << "123"
        << Field([](const ModuleRecord& r) { return r.Channels[1].Balance; }) << english
        << "Tarvex";
    QTest::newRow("gain of channel 1, double-clicked")
        << kSimplified << 0 << "MSHGridOperate" << 1 << 5 << Way::DoubleClick << ""
        << Field([](const ModuleRecord& r) { return int(r.Channels[0].Gain); }) << chinese
        << "模块参数设置";
    QTest::newRow("non-operate zero 2 of channel 3, typed")
        << kEnglish << 1 << "MSHGridNoOperate" << 3 << 2 << Way::TypeInCell << "42"
        << Field([](const ModuleRecord& r) { return r.Channels[2].NoOperateZero[1]; }) << english
        << "Tarvex";
    QTest::newRow("non-operate gain 4 of channel 8, typed")
        << kSimplified << 1 << "MSHGridNoOperate" << 8 << 8 << Way::TypeInCell << "1000"
        << Field([](const ModuleRecord& r) { return r.Channels[7].NoOperateGain[3]; }) << chinese
        << "模块参数设置";
    QTest::newRow("calibration gain 1 of channel 2, typed")
        << kEnglish << 0 << "MSHGridCalibration" << 2 << 1 << Way::TypeInCell << "25"
        << Field([](const ModuleRecord& r) { return r.Channels[1].CalibrationGain[0]; }) << english
        << "Tarvex";
    QTest::newRow("serial number, typed")
        << kSimplified << 2 << "txtModuleNumber" << 0 << 0 << Way::TypeInBox << "4711"
        << Field([](const ModuleRecord& r) { return r.SerialNumber; }) << chinese << "模块参数设置";
    QTest::newRow("filter type, picked with Down")
        << kEnglish << 2 << "cmbFilterType" << 0 << 0 << Way::DownInList << ""
        << Field([](const ModuleRecord& r) { return int(r.FilterType); }) << english << "Tarvex";
}

void UnsentEditsTest::markUndoRedo() {
    QFETCH(int, lcid);
    QFETCH(int, page);
    QFETCH(QString, target);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(Way, way);
    QFETCH(QString, digits);
    QFETCH(Field, field);
    QFETCH(QString, note);
    QFETCH(QString, title);
    UnsentRig r(lcid);
    QVERIFY(r.Found());
    r.ShowPage(page);
    if (target == QLatin1String("MSHGridCalibration"))
        QTest::mouseClick(r.rig.Find<QPushButton>("cmdShow"), Qt::LeftButton);
    auto* undo = r.rig.Find<QAction>("MnuEdit_Undo");
    auto* redo = r.rig.Find<QAction>("MnuEdit_Redo");
    const ModuleRecord& record = r.rig.table.Current();
    const int before = field(record);
    QCOMPARE(MarkOf(r, target, row, col), QString());
    QVERIFY(!r.rig.window.isWindowModified());
    QCOMPARE(ShownTitle(r.rig.window), title);
    QVERIFY(!undo->isEnabled());

    switch (way) {
    case Way::TypeInCell:
        r.TypeIntoCell(r.Grid(target), row, col, digits);
        break;
    case Way::DoubleClick:
        r.DoubleClickCell(r.Grid(target), row, col);
        break;
    case Way::TypeInBox: {
        auto* box = r.rig.Find<QLineEdit>(target);
        QTest::mouseClick(box, Qt::LeftButton);
        UnsentRig::Key(Qt::Key_End);
        for (int i = 0; i < 6; ++i)
            UnsentRig::Key(Qt::Key_Backspace);
        UnsentRig::Keys(digits);
        // Out of the box, whose own Ctrl+Z would take back its typing alone.
        UnsentRig::Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        break;
    }
    case Way::DownInList:
        r.rig.Find<QComboBox>(target)->setFocus(Qt::TabFocusReason);
        UnsentRig::Key(Qt::Key_Down);
        break;
    }
    const int after = field(record);
    QVERIFY2(after != before, qPrintable(QString::number(after)));
    QTRY_COMPARE(MarkOf(r, target, row, col), note);
    QVERIFY(r.rig.window.isWindowModified());
    QCOMPARE(ShownTitle(r.rig.window), title + "*");
    QVERIFY(undo->isEnabled());
    // Typing in a box is one edit, however many keys it took.
    QCOMPARE(r.rig.window.Unsent().Steps(0).count(), 1);

    UnsentRig::Undo();
    QCOMPARE(field(record), before);
    QTRY_COMPARE(MarkOf(r, target, row, col), QString());
    QVERIFY(!r.rig.window.isWindowModified());
    QCOMPARE(ShownTitle(r.rig.window), title);
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());

    UnsentRig::Redo();
    QCOMPARE(field(record), after);
    QTRY_COMPARE(MarkOf(r, target, row, col), note);
    QVERIFY(r.rig.window.isWindowModified());
    // The view shows the record again: the cell or the box as the edit left it.
    if (GridControl* grid = r.Grid(target))
        QVERIFY(!grid->CellText(row, col).isEmpty());
    else if (auto* box = r.rig.Find<QLineEdit>(target))
        QCOMPARE(box->text(), digits);
    QVERIFY(r.rig.answerer.seen.isEmpty());
}

void UnsentEditsTest::undoTakesBackOneEditAtATime() {
    UnsentRig r(kEnglish);
    QVERIFY(r.Found());
    r.ShowPage(1);
    GridControl* grid = r.Grid(QStringLiteral("MSHGridNoOperate"));
    const ChannelRecord& channel = r.rig.table.Current().Channels[0];
    const int zero = channel.NoOperateZero[0];
    const int gain = channel.NoOperateGain[0];
    r.TypeIntoCell(grid, 1, 1, QStringLiteral("11"));
    r.TypeIntoCell(grid, 1, 5, QStringLiteral("222"));
    QCOMPARE(channel.NoOperateZero[0], 11);
    QCOMPARE(channel.NoOperateGain[0], 222);

    UnsentRig::Undo();
    QCOMPARE(channel.NoOperateGain[0], gain);
    QCOMPARE(grid->CellText(1, 5), QString::number(gain));
    QCOMPARE(channel.NoOperateZero[0], 11);
    QCOMPARE(grid->CellMark(1, 1), QStringLiteral("not sent"));
    QCOMPARE(grid->CellMark(1, 5), QString());
    QVERIFY(r.rig.window.isWindowModified());

    UnsentRig::Undo();
    QCOMPARE(channel.NoOperateZero[0], zero);
    QCOMPARE(grid->CellText(1, 1), QString::number(zero));
    QVERIFY(!r.rig.window.isWindowModified());
    // Nothing is left to take back; the menu's entry does nothing more either.
    UnsentRig::Undo();
    QCOMPARE(channel.NoOperateZero[0], zero);

    // A new edit drops what could have been done again.
    UnsentRig::Redo();
    QCOMPARE(channel.NoOperateZero[0], 11);
    const int second = r.rig.table.Current().Channels[1].NoOperateZero[0];
    r.TypeIntoCell(grid, 2, 1, QStringLiteral("33"));
    QVERIFY(!r.rig.Find<QAction>("MnuEdit_Redo")->isEnabled());
    // The menu's entry, clicked, does what its key does.
    ClickMenuEntry(r.rig.window, "MnuEdit", "MnuEdit_Undo");
    QCOMPARE(r.rig.table.Current().Channels[1].NoOperateZero[0], second);
    QCOMPARE(channel.NoOperateZero[0], 11);
}

void UnsentEditsTest::answersMoveTheMark() {
    UnsentRig r(kEnglish);
    QVERIFY(r.Found());
    r.ShowPage(1);
    GridControl* grid = r.Grid(QStringLiteral("MSHGridNoOperate"));
    const ChannelRecord& first = r.rig.table.Current().Channels[0];
    const ChannelRecord& fifth = r.rig.table.Current().Channels[4];
    const int sent = first.NoOperateZero[0];
    r.TypeIntoCell(grid, 1, 1, QString::number(sent == 77 ? 78 : 77));
    r.TypeIntoCell(grid, 5, 1, QStringLiteral("66"));
    QCOMPARE(grid->CellMark(1, 1), QStringLiteral("not sent"));
    QCOMPARE(grid->CellMark(5, 1), QStringLiteral("not sent"));

    // The first group sent and answered: its values are the module's, the second group's not.
    r.Press("cmdNoOperateSend_0");
    QCOMPARE(grid->CellMark(1, 1), QString());
    QCOMPARE(grid->CellMark(5, 1), QStringLiteral("not sent"));
    QVERIFY(r.rig.window.isWindowModified());

    // Taken back after the send, the first value is what the module does not hold.
    QCOMPARE(r.rig.window.Unsent().Steps(0).count(), 2);
    UnsentRig::Undo(); // the second group's edit
    UnsentRig::Undo(); // the first group's, sent meanwhile
    QCOMPARE(first.NoOperateZero[0], sent);
    QTRY_COMPARE(grid->CellMark(1, 1), QStringLiteral("not sent"));
    QCOMPARE(grid->CellMark(5, 1), QString());
    QVERIFY(r.rig.window.isWindowModified());

    // A read brings the module's values: nothing is unsent, and no step is left to take back.
    UnsentRig::Redo();
    r.Press("cmdFrame2Receive");
    QCOMPARE(grid->CellMark(1, 1), QString());
    QVERIFY(!r.rig.window.isWindowModified());
    QVERIFY(!r.rig.Find<QAction>("MnuEdit_Undo")->isEnabled());
    QVERIFY(!r.rig.Find<QAction>("MnuEdit_Redo")->isEnabled());
    QCOMPARE(fifth.NoOperateZero[0], grid->CellText(5, 1).toInt());
    QVERIFY(r.rig.answerer.seen.isEmpty());

    // So does Save: the file holds the record.
    r.TypeIntoCell(grid, 2, 2, QStringLiteral("5"));
    QVERIFY(r.rig.window.isWindowModified());
    ClickMenuEntry(r.rig.window, "MnuFile", "MnuFile_Save");
    QVERIFY(!r.rig.window.isWindowModified());
    QCOMPARE(grid->CellMark(2, 2), QString());
}

void UnsentEditsTest::stepsBelongToTheirModule() {
    UnsentRig r(kEnglish, true);
    QVERIFY(r.Found());
    auto* undo = r.rig.Find<QAction>("MnuEdit_Undo");
    GridControl* grid = r.Grid(QStringLiteral("MSHGridNoOperate"));
    const ChannelRecord& first = r.rig.table.Modules[0].Channels[0];
    const ChannelRecord& second = r.rig.table.Modules[1].Channels[1];
    const int firstBefore = first.NoOperateZero[0];
    const int secondBefore = second.NoOperateZero[1];
    r.ShowModule(0);
    QCOMPARE(r.rig.table.CurrentModule, 0);
    r.ShowPage(1);
    r.TypeIntoCell(grid, 1, 1, QStringLiteral("11"));
    QCOMPARE(grid->CellMark(1, 1), QStringLiteral("not sent"));

    // The other module has nothing to take back, and nothing of it is unsent; the first one
    // still is, so the title says so.
    r.ShowModule(1);
    QCOMPARE(r.rig.table.CurrentModule, 1);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(grid->CellMark(1, 1), QString());
    QVERIFY(r.rig.window.isWindowModified());
    r.TypeIntoCell(grid, 2, 2, QStringLiteral("22"));
    QCOMPARE(second.NoOperateZero[1], 22);
    UnsentRig::Undo();
    QCOMPARE(second.NoOperateZero[1], secondBefore);
    QCOMPARE(first.NoOperateZero[0], 11);
    QVERIFY(!undo->isEnabled());

    r.ShowModule(0);
    QTRY_COMPARE(grid->CellMark(1, 1), QStringLiteral("not sent"));
    QVERIFY(undo->isEnabled());
    UnsentRig::Undo();
    QCOMPARE(first.NoOperateZero[0], firstBefore);
    QVERIFY(!r.rig.window.isWindowModified());

    // A search reads every module afresh: what was unsent is gone with the steps.
    r.TypeIntoCell(grid, 1, 1, QStringLiteral("12"));
    QVERIFY(r.rig.window.isWindowModified());
    QVERIFY(r.Found());
    QVERIFY(!r.rig.window.isWindowModified());
    QVERIFY(!undo->isEnabled());
    QVERIFY(r.rig.answerer.seen.isEmpty());
}

void UnsentEditsTest::closeAsksFirst_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("close");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("title");
    const QString english = QStringLiteral("Close without sending?");
    const QString chinese = QStringLiteral("尚未发送，是否关闭？");
    QTest::newRow("close button, Cancel")
        << kEnglish << "button" << false << english << "Module Setup";
    QTest::newRow("close button, OK")
        << kSimplified << "button" << true << chinese << "模块参数设置";
    QTest::newRow("File > Exit, Cancel")
        << kSimplified << "menu" << false << chinese << "模块参数设置";
    QTest::newRow("File > Exit, OK") << kEnglish << "menu" << true << english << "Module Setup";
    QTest::newRow("Ctrl+X in the grid, Cancel")
        << kEnglish << "Ctrl+X" << false << english << "Module Setup";
    QTest::newRow("Ctrl+X in the grid, OK")
        << kSimplified << "Ctrl+X" << true << chinese << "模块参数设置";
}

void UnsentEditsTest::closeAsksFirst() {
    QFETCH(int, lcid);
    QFETCH(QString, way);
    QFETCH(bool, close);
    QFETCH(QString, question);
    QFETCH(QString, title);
    UnsentRig r(lcid);
    QVERIFY(r.Found());
    r.ShowPage(1);
    GridControl* grid = r.Grid(QStringLiteral("MSHGridNoOperate"));
    r.TypeIntoCell(grid, 3, 3, QStringLiteral("99"));
    QCOMPARE(r.rig.table.Current().Channels[2].NoOperateZero[2], 99);
    QVERIFY(!QFileInfo::exists(r.DefaultFile()));
    r.rig.answerer.SetCancel(!close);
    r.ClickCell(grid, 1, 1);

    if (way == QLatin1String("button"))
        r.rig.window.windowHandle()->close(); // as the window manager's close does
    else if (way == QLatin1String("menu"))
        ClickMenuEntry(r.rig.window, "MnuFile", "MnuFile_Exit");
    else
        UnsentRig::Key(Qt::Key(QKeySequence(way)[0].key()),
                       QKeySequence(way)[0].keyboardModifiers());

    QTRY_COMPARE(r.rig.answerer.seen.size(), 1);
    QCOMPARE(r.rig.answerer.seen.first().Text, question);
    QCOMPARE(r.rig.answerer.seen.first().Title, title);
    if (close) {
        QTRY_VERIFY(!r.rig.window.isVisible());
        // The save at closing, as ever.
        ModuleRecord saved;
        QVERIFY(ReadConfigFile(r.DefaultFile(), saved).Opened);
        QCOMPARE(saved.Channels[2].NoOperateZero[2], 99);
    } else {
        QVERIFY(r.rig.window.isVisible());
        QVERIFY(!QFileInfo::exists(r.DefaultFile()));
        QVERIFY(r.rig.window.isWindowModified());
        QCOMPARE(r.rig.table.Current().Channels[2].NoOperateZero[2], 99);
        QVERIFY(r.rig.Find<QAction>("MnuEdit_Undo")->isEnabled());
    }
}

void UnsentEditsTest::closeWithNothingUnsentAsksNothing() {
    UnsentRig r(kEnglish);
    QVERIFY(r.Found());
    r.ShowPage(1);
    GridControl* grid = r.Grid(QStringLiteral("MSHGridNoOperate"));
    // An edit taken back leaves nothing unsent.
    r.TypeIntoCell(grid, 3, 3, QStringLiteral("99"));
    UnsentRig::Undo();
    QVERIFY(!r.rig.window.isWindowModified());
    ClickMenuEntry(r.rig.window, "MnuFile", "MnuFile_Exit");
    QTRY_VERIFY(!r.rig.window.isVisible());
    QVERIFY(r.rig.answerer.seen.isEmpty());
    QVERIFY(QFileInfo::exists(r.DefaultFile()));
}

QTEST_MAIN(UnsentEditsTest)
#include "tst_ui_unsent_edits.moc"
