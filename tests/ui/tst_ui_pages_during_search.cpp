// The channel and non-operate pages while a search runs: greyed from its start, so that no
// click or key of a person reaches the records that the search's answers overwrite; usable
// again at its end, whether it found a module or none. Driven by real clicks and keys.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QtTest>

#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/grid/GridControl.h"

namespace {

bool Idle(WindowRig& rig) {
    return !rig.engine.Busy() && !rig.core.Runner().Running();
}

QTableView* ViewOf(GridControl* grid) {
    return grid->findChild<QTableView*>();
}

QPoint CentreOf(GridControl* grid, int row, int col) {
    QTableView* view = ViewOf(grid);
    return view->visualRect(view->model()->index(row - 1, col - 1)).center();
}

// A double-click on a cell, which opens its editor on a page that takes input.
void DoubleClickCell(GridControl* grid, int row, int col) {
    QWidget* surface = ViewOf(grid)->viewport();
    QTest::mouseClick(surface, Qt::LeftButton, {}, CentreOf(grid, row, col));
    QTest::mouseDClick(surface, Qt::LeftButton, {}, CentreOf(grid, row, col));
}

} // namespace

class PagesDuringSearchTest : public QObject {
    Q_OBJECT
private slots:
    void greyedWhileSearching_data();
    void greyedWhileSearching();
};

void PagesDuringSearchTest::greyedWhileSearching_data() {
    QTest::addColumn<bool>("module");   // a module answers on the bus
    QTest::addColumn<bool>("viaKey");   // the search starts with F5 rather than its button
    QTest::addColumn<QString>("found"); // the search's closing message
    QTest::newRow("a module found, cmdSearch clicked") << true << false << "Found 1 modules.";
    QTest::newRow("none found, F5") << false << true << "No module to be found.";
}

void PagesDuringSearchTest::greyedWhileSearching() {
    QFETCH(bool, module);
    QFETCH(bool, viaKey);
    QFETCH(QString, found);
    WindowRig rig(kEnglish);
    SimBus& bus = rig.AddPort(1, QStringLiteral("ttyT1"));
    if (module)
        bus.AddModule(9, 0); // an RX-710, found half-way through the port's probes
    rig.bus.SetInstant(true);
    rig.window.Load();
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));

    // The non-operate page is in view when the search starts.
    auto* pageTabs = rig.Find<QTabBar>("TabStrip1");
    QTest::mouseClick(pageTabs, Qt::LeftButton, {}, pageTabs->tabRect(1).center());
    auto* frame2 = rig.Find<QWidget>("Frame2");
    QTRY_VERIFY(frame2->isVisible());
    QVERIFY(frame2->isEnabled());
    auto* grid = rig.Find<GridControl>("MSHGridNoOperate");
    auto* box = rig.Find<QLineEdit>("txtEdit");

    if (viaKey)
        QTest::keyClick(&rig.window, Qt::Key_F5);
    else
        QTest::mouseClick(rig.Find<QPushButton>("cmdSearch"), Qt::LeftButton);
    QTRY_VERIFY(rig.table.Searching);
    QVERIFY(!frame2->isEnabled());
    QVERIFY(!rig.Find<QWidget>("Frame1")->isEnabled());
    const uint8_t zeroBefore = rig.table.Current().Channels[0].NoOperateZero[0];
    DoubleClickCell(grid, 1, 1);
    QVERIFY(!box->isVisible());
    QTest::keyClick(ViewOf(grid), Qt::Key_7);
    QVERIFY(!box->isVisible());
    QCOMPARE(rig.table.Current().Channels[0].NoOperateZero[0], zeroBefore);
    // All of it happened while the search was still probing.
    QVERIFY(rig.table.Searching);

    QTRY_VERIFY_WITH_TIMEOUT(Idle(rig), 20000);
    QCOMPARE(rig.answerer.Texts(), QStringList{found});
    QTRY_VERIFY(frame2->isEnabled());
    QCOMPARE(rig.Find<QWidget>("Frame1")->isEnabled(), module);

    // Now the same gestures edit the record.
    rig.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    DoubleClickCell(grid, 1, 1);
    QTRY_VERIFY(box->isVisible());
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("77"));
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(!box->isVisible());
    QCOMPARE(grid->CellText(1, 1), QStringLiteral("77"));
    QCOMPARE(int(rig.table.Current().Channels[0].NoOperateZero[0]), 77);
}

QTEST_MAIN(PagesDuringSearchTest)
#include "tst_ui_pages_during_search.moc"
