#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "model/TypeCatalogue.h"
#include "protocol/Core.h"
#include "tests/support/FakeSerialLink.h"
#include "tests/ui/ChannelGridRig.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/grid/GridControl.h"
#include "ui/window/ConfigFileCommands.h"
#include "ui/window/MainWindow.h"
#include "ui/window/WindowBridge.h"

// Where the keyboard is, driven with real keys offscreen, where no window manager hands the
// activation back: on entry to a grid, after a message box, and in a box with its details shown.
// Nothing answers the boxes but the test itself.

namespace {

struct FocusRig {
    FakeSerialLink link;
    QList<PortEntry> ports{{QStringLiteral("ttyT1"), 1, QStringLiteral("ttyT1")}};
    QTemporaryDir folder;
    Core core{link, [this] { return ports; }, ExchangeTiming::Fast()};
    MainWindow window{core};

    FocusRig() {
        window.SetLcidSource([] { return kEnglish; });
        window.Config().SetDefaultPath(folder.filePath(QStringLiteral("TestConfig.cfg")));
        window.Load();
        SetModelType(core.Table().Current(), 1); // RX-720
        window.Bridge().ShowWholeRecord();
        // The pages wait for a search before they take input; these tests need none.
        Find<QWidget>("Frame1")->setEnabled(true);
        Find<QWidget>("Frame2")->setEnabled(true);
        window.resize(1400, 900);
        window.show();
    }
    bool Active() { return QTest::qWaitForWindowActive(&window); }
    template <typename T> T* Find(const char* name) {
        return window.findChild<T*>(QLatin1String(name));
    }
};

// Runs `act` on the next message box once it is shown, from the box's own event loop.
void OnNextBox(QObject* owner, std::function<void(QMessageBox&)> act) {
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Keys go where a person's would once the box has the keyboard: on a loaded machine it
        // shows a moment before it is the active window with its focus inside.
        if (QApplication::activeWindow() != box || !box->isAncestorOf(QApplication::focusWidget()))
            return;
        poll->deleteLater();
        poll->stop();
        act(*box);
    });
    poll->start(10);
}

} // namespace

class FocusTest : public QObject {
    Q_OBJECT
private slots:
    void digitOnEntryToTheNoOperateGridOpensItsEditor_data();
    void digitOnEntryToTheNoOperateGridOpensItsEditor();
    void focusedGridFramesItsCurrentCell();
    void listFromTheKeyboardOpensOverItsCell();
    void focusComesBackAfterAMessageBox_data();
    void focusComesBackAfterAMessageBox();
    void returnAfterShowDetailsClosesTheBox();
};

void FocusTest::digitOnEntryToTheNoOperateGridOpensItsEditor_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("boxText");
    QTest::newRow("digit") << "7"
                           << "7";
    QTest::newRow("F2") << "F2"
                        << "0";
}

void FocusTest::digitOnEntryToTheNoOperateGridOpensItsEditor() {
    QFETCH(QString, key);
    QFETCH(QString, boxText);
    FocusRig rig;
    for (ChannelRecord& channel : rig.core.Table().Current().Channels) {
        channel.NoOperateZero.fill(0);
        channel.NoOperateGain.fill(0);
    }
    rig.window.Bridge().ShowWholeRecord();
    rig.Find<QTabBar>("TabStrip1")->setCurrentIndex(1);
    QVERIFY(rig.Active());
    auto* grid = rig.Find<GridControl>("MSHGridNoOperate");
    auto* box = rig.Find<QLineEdit>("txtEdit");
    QVERIFY(grid->isVisible());
    QVERIFY(!box->isVisible());
    // The focus enters the grid as a Tab brings it there.
    grid->setFocus(Qt::TabFocusReason);
    QWidget* view = grid->findChild<QTableView*>();
    QCOMPARE(QApplication::focusWidget(), view);
    const QKeySequence sequence(key, QKeySequence::PortableText);
    QTest::keyClick(view, sequence[0].key(), sequence[0].keyboardModifiers());
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->text(), boxText);
    QCOMPARE(grid->Row(), 1);
    QCOMPARE(grid->Col(), 1);
}

void FocusTest::focusedGridFramesItsCurrentCell() {
    FocusRig rig;
    rig.Find<QTabBar>("TabStrip1")->setCurrentIndex(1);
    QVERIFY(rig.Active());
    auto* grid = rig.Find<GridControl>("MSHGridNoOperate");
    auto* view = grid->findChild<QTableView*>();
    grid->SetRow(2);
    grid->SetCol(3);
    const QRect cell = view->visualRect(view->model()->index(1, 2));
    // A point of the frame: on the cell's left edge, inside its borders, above its text.
    const QPoint onFrame(cell.left() + 2, cell.top() + 2);
    const QColor frame = view->palette().color(QPalette::Normal, QPalette::HighlightedText);
    const auto shown = [&] { return view->viewport()->grab().toImage().pixelColor(onFrame); };
    rig.Find<QWidget>("cmdSearch")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!view->hasFocus());
    QVERIFY(shown() != frame);
    grid->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(view->hasFocus());
    QCOMPARE(shown(), frame);
}

void FocusTest::listFromTheKeyboardOpensOverItsCell() {
    ChannelGridRig rig(kEnglish);
    ModuleRecord& record = rig.Record();
    record.TypeCode = 1; // RX-720
    record.ChannelCount = 8;
    record.GainType = 2;
    rig.Rebuild();
    QVERIFY(rig.Ready());
    GridControl& grid = rig.Grid();
    grid.SetRow(3);
    grid.SetCol(5); // the gain
    grid.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&rig.View(), Qt::Key_F4);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QWidget* popup = QApplication::activePopupWidget();
    const QRect cell = rig.View().visualRect(rig.View().model()->index(2, 4));
    const QRect onScreen(rig.View().viewport()->mapToGlobal(cell.topLeft()), cell.size());
    // It starts at the cell's left edge and covers the cell; a screen too short for it below the
    // cell may lift it.
    const bool overCell = popup->x() >= onScreen.left() && popup->x() <= onScreen.right() &&
                          popup->geometry().intersects(onScreen);
    QVERIFY2(overCell, qPrintable(QStringLiteral("cell %1,%2 %3x%4, list at %5,%6")
                                      .arg(onScreen.x())
                                      .arg(onScreen.y())
                                      .arg(onScreen.width())
                                      .arg(onScreen.height())
                                      .arg(popup->x())
                                      .arg(popup->y())));
    QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void FocusTest::focusComesBackAfterAMessageBox_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("a button") << "cmdSearch";
    QTest::newRow("the port box") << "cmbComPort";
    QTest::newRow("a grid") << "MSHGridNoOperate";
}

void FocusTest::focusComesBackAfterAMessageBox() {
    QFETCH(QString, control);
    FocusRig rig;
    rig.Find<QTabBar>("TabStrip1")->setCurrentIndex(1);
    QVERIFY(rig.Active());
    auto* widget = rig.window.findChild<QWidget*>(control);
    QVERIFY(widget && widget->isVisible());
    widget->setFocus(Qt::TabFocusReason);
    QWidget* had = QApplication::focusWidget();
    QVERIFY(had == widget || had == widget->focusProxy() || widget->isAncestorOf(had));
    OnNextBox(this, [](QMessageBox& box) {
        QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : &box;
        QTest::keyClick(keys, Qt::Key_Return);
        if (box.isVisible())
            box.reject(); // the comparisons below say what went wrong
    });
    const MessageAnswer answer = rig.window.Bridge().ShowMessage(
        QStringLiteral("Please check."), QStringLiteral("Module Setup"), MessageButtons::Ok);
    QCOMPARE(answer, MessageAnswer::Ok);
    QTRY_COMPARE(QApplication::focusWidget(), had);
    QCOMPARE(QApplication::activeWindow(), &rig.window);
}

void FocusTest::returnAfterShowDetailsClosesTheBox() {
    FocusRig rig;
    QVERIFY(rig.Active());
    bool detailsShown = false;
    bool closedByReturn = false;
    OnNextBox(this, [&](QMessageBox& box) {
        QAbstractButton* details = nullptr;
        for (QAbstractButton* button : box.buttons()) {
            if (box.buttonRole(button) == QMessageBox::ActionRole)
                details = button;
        }
        QVERIFY(details);
        QTest::mouseClick(details, Qt::LeftButton);
        // The detail is shown in a read-only text view below the buttons.
        for (QWidget* child : box.findChildren<QWidget*>()) {
            if (child->inherits("QTextEdit"))
                detailsShown = child->isVisible();
        }
        QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : &box;
        QTest::keyClick(keys, Qt::Key_Return);
        closedByReturn = !box.isVisible();
        if (!closedByReturn)
            box.reject(); // so that the test goes on to say why
    });
    const MessageAnswer answer = rig.window.Bridge().ShowDetailedMessage(
        QStringLiteral("No respond."), QStringLiteral("Module Setup"),
        QStringLiteral("Port: ttyT1\nCard: 2"), MessageButtons::Ok);
    QVERIFY(detailsShown);
    QVERIFY(closedByReturn);
    QCOMPARE(answer, MessageAnswer::Ok);
}

QTEST_MAIN(FocusTest)
#include "tst_ui_focus.moc"
