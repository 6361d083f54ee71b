// The window on the screens of a laptop (1366x768 at 1x) and of 1920x1080 at 1.5x and 2560x1440
// at 2x (1280x720 device-independent pixels each), in both languages: it opens inside the
// screen's available area and stays there with the frame log open, the grids take the height
// and the width that the window gives, and showing the calibration grid leaves the window's size
// alone.
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/grid/ColumnSpread.h"
#include "ui/grid/GridControl.h"
#include "ui/pages/FrameTextView.h"
#include "ui/window/WindowPlacement.h"

namespace {

// The offscreen platform's screens, side by side; sizes in device-independent pixels.
constexpr const char* kScreens = R"({"windowFrameMargins": true, "screens": [
    {"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "dpr": 1},
    {"name": "full-hd", "x": 1366, "y": 0, "width": 1280, "height": 720, "dpr": 1.5},
    {"name": "wqhd", "x": 2646, "y": 0, "width": 1280, "height": 720, "dpr": 2},
    {"name": "tall", "x": 3926, "y": 0, "width": 1600, "height": 1000, "dpr": 1}]})";

QScreen* ScreenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

void Search(WindowRig& rig) {
    rig.Find<QPushButton>("cmdSearch")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);
}

// A window on the named screen with an RX-820 (8 channels) and an RX-830 (16 channels) found;
// the RX-830 is the current module.
struct Shown {
    WindowRig rig;
    Shown(int lcid, const QString& screen) : rig(lcid) {
        SimBus& bus = rig.AddPort(1, QStringLiteral("ttyT1"));
        bus.AddModule(1, 3);
        bus.AddModule(2, 4);
        rig.bus.SetInstant(true);
        if (QScreen* place = ScreenNamed(screen))
            rig.window.setScreen(place);
        rig.window.Load();
        rig.window.show();
    }
    QTabBar* Pages() { return rig.Find<QTabBar>("TabStrip1"); }
};

// After a search, the page that holds the grid, with the calibration grid shown if asked.
void ShowGridPage(Shown& shown, int page, bool calibration) {
    QVERIFY(QTest::qWaitForWindowExposed(&shown.rig.window));
    Search(shown.rig);
    shown.Pages()->setCurrentIndex(page);
    if (calibration)
        QTest::mouseClick(shown.rig.Find<QPushButton>("cmdShow"), Qt::LeftButton);
}

// The demonstration's bus on one port: card 1 an RX-820, card 2 an RX-930M, card 5 an RX-830.
void AddThreeModules(WindowRig& rig) {
    SimBus& bus = rig.AddPort(1, QStringLiteral("ttyT1"));
    bus.AddModule(1, 3);
    bus.AddModule(2, 8);
    bus.AddModule(5, 4);
    rig.bus.SetInstant(true);
}

// The channel rows that the grid shows whole, as scrolled now.
int WholeRows(GridControl& grid) {
    auto* view = grid.findChild<QTableView*>();
    const QRect shown = view->viewport()->rect();
    int rows = 0;
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        const QRect cell = view->visualRect(view->model()->index(r, 0));
        if (cell.isValid() && shown.contains(cell))
            ++rows;
    }
    return rows;
}

// The status bar where the screen shows it.
QRect StatusBarOnScreen(QMainWindow& window) {
    QStatusBar* bar = window.statusBar();
    return {bar->mapToGlobal(QPoint(0, 0)), bar->size()};
}

// What of the window, its frame and its status bar lies outside the available area.
QString Outside(QMainWindow& window) {
    const QRect available = window.screen()->availableGeometry();
    if (!window.statusBar()->isVisible() || window.statusBar()->height() <= 0)
        return QStringLiteral("no status bar");
    for (const QRect& part : {window.frameGeometry(), StatusBarOnScreen(window)}) {
        if (!available.contains(part))
            return QStringLiteral("%1 outside %2")
                .arg(QDebug::toString(part), QDebug::toString(available));
    }
    return {};
}

// The right edge of the grid's last shown column, and of the part of the grid that shows cells.
std::pair<int, int> LastColumnEdge(GridControl& grid) {
    auto* view = grid.findChild<QTableView*>();
    for (int c = view->model()->columnCount() - 1; c >= 0; --c) {
        if (!view->isColumnHidden(c))
            return {view->columnViewportPosition(c) + view->columnWidth(c),
                    view->viewport()->width()};
    }
    return {0, view->viewport()->width()};
}

// The captions of the window that do not show their whole text: a label narrower than its line
// (or, wrapped, lower than its lines), a caption box narrower than its text.
QStringList ClippedCaptions(QWidget& window) {
    QStringList clipped;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            continue;
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        const QRect needed =
            label->wordWrap()
                ? label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 16),
                                                    int(label->alignment()) | Qt::TextWordWrap,
                                                    label->text())
                : label->fontMetrics().boundingRect(QRect(0, 0, 1 << 16, 1 << 16),
                                                    int(label->alignment()), label->text());
        if (needed.width() > room.width() || needed.height() > room.height())
            clipped << QStringLiteral("%1 \"%2\": %3x%4 for %5x%6")
                           .arg(label->objectName(), label->text())
                           .arg(room.width())
                           .arg(room.height())
                           .arg(needed.width())
                           .arg(needed.height());
    }
    // The header captions of the grids, each in its column.
    for (GridControl* grid : window.findChildren<GridControl*>()) {
        if (!grid->isVisible())
            continue;
        QHeaderView* header = grid->findChild<QTableView*>()->horizontalHeader();
        const int margins =
            2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 1; c < grid->Cols(); ++c) {
            const QString text = grid->CellText(0, c);
            if (header->isSectionHidden(c - 1) || text.isEmpty())
                continue;
            const int needed = header->fontMetrics().horizontalAdvance(text) + margins;
            if (header->sectionSize(c - 1) < needed)
                clipped << QStringLiteral("%1 header \"%2\": %3 for %4")
                               .arg(grid->objectName(), text)
                               .arg(header->sectionSize(c - 1))
                               .arg(needed);
        }
    }
    if (auto* caption = window.findChild<QLineEdit*>(QStringLiteral("Text1"))) {
        // The box keeps a margin of 2 at either side of its text.
        const int needed = caption->fontMetrics().horizontalAdvance(caption->text()) + 4;
        if (caption->contentsRect().width() < needed)
            clipped << QStringLiteral("Text1: %1 for %2")
                           .arg(caption->contentsRect().width())
                           .arg(needed);
    }
    return clipped;
}

void AddScreensAndLanguages() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("lcid");
    for (const char* screen : {"laptop", "full-hd", "wqhd"}) {
        QTest::addRow("%s, English", screen) << QString::fromLatin1(screen) << kEnglish;
        QTest::addRow("%s, Chinese", screen) << QString::fromLatin1(screen) << kSimplified;
    }
}

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void startGeometry_data();
    void startGeometry();
    void fitGeometry_data();
    void fitGeometry();
    void spreadWidths_data();
    void spreadWidths();
    void opensInsideTheScreen_data() { AddScreensAndLanguages(); }
    void opensInsideTheScreen();
    void calibrationGridKeepsTheWindowSize_data() { AddScreensAndLanguages(); }
    void calibrationGridKeepsTheWindowSize();
    void tallerWindowShowsMoreRows_data();
    void tallerWindowShowsMoreRows();
    void splitterGivesTheFrameTextsRoom();
    void firstSizeShowsRowsAndFrameLines_data();
    void firstSizeShowsRowsAndFrameLines();
    void frameLogKeepsTheWindowOnTheScreen_data();
    void frameLogKeepsTheWindowOnTheScreen();
    void columnsShareTheWidth_data();
    void columnsShareTheWidth();
    void maximisedShowsTenRows_data();
    void maximisedShowsTenRows();
    void moduleTabsShowWhole_data();
    void moduleTabsShowWhole();
    void largeFontStaysInside_data();
    void largeFontStaysInside();
};

void WindowLayoutTest::startGeometry_data() {
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("expected");
    const QMargins frame(4, 30, 4, 4);
    QTest::newRow("fits, centred") << QSize(700, 600) << QSize(600, 500) << QRect(0, 0, 1366, 768)
                                   << frame << QRect(333, 97, 700, 600);
    // The panel of the desktop takes 40 at the bottom: the frame ends at 728.
    QTest::newRow("too tall: cut to the area")
        << QSize(700, 900) << QSize(600, 500) << QRect(0, 0, 1280, 728) << frame
        << QRect(290, 30, 700, 694);
    QTest::newRow("a second screen to the right, a panel on top")
        << QSize(700, 600) << QSize(600, 500) << QRect(1366, 32, 1280, 688) << frame
        << QRect(1656, 89, 700, 600);
    // Nothing smaller than the minimum: the title bar stays in reach at the top left.
    QTest::newRow("minimum larger than the area")
        << QSize(700, 900) << QSize(600, 800) << QRect(0, 0, 1280, 720) << frame
        << QRect(290, 30, 700, 800);
}

void WindowLayoutTest::startGeometry() {
    QFETCH(QSize, wanted);
    QFETCH(QSize, minimum);
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QRect, expected);
    QCOMPARE(StartGeometry(wanted, minimum, available, frame), expected);
}

void WindowLayoutTest::fitGeometry_data() {
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    // The frame is 4 at the sides and bottom, 30 on top, as in the start geometry above.
    QTest::newRow("inside: left alone") << QRect(100, 100, 700, 600) << QSize(600, 500)
                                        << QRect(0, 0, 1366, 768) << QRect(100, 100, 700, 600);
    QTest::newRow("taller than the area: cut, moved up")
        << QRect(100, 60, 713, 782) << QSize(600, 500) << QRect(0, 0, 1366, 768)
        << QRect(100, 30, 713, 734);
    QTest::newRow("past the right and bottom: moved back")
        << QRect(1100, 600, 700, 600) << QSize(600, 500) << QRect(0, 0, 1366, 768)
        << QRect(662, 164, 700, 600);
    QTest::newRow("above and left: moved in") << QRect(-300, -100, 700, 600) << QSize(600, 500)
                                              << QRect(0, 0, 1366, 768) << QRect(4, 30, 700, 600);
    QTest::newRow("larger every way, a panel on top")
        << QRect(0, 0, 1600, 1000) << QSize(600, 500) << QRect(0, 32, 1366, 736)
        << QRect(4, 62, 1358, 702);
    QTest::newRow("on a screen that has gone, right of this one")
        << QRect(1500, 100, 700, 600) << QSize(600, 500) << QRect(0, 0, 1366, 768)
        << QRect(662, 100, 700, 600);
    QTest::newRow("minimum larger than the area: top left")
        << QRect(200, 200, 700, 900) << QSize(600, 800) << QRect(0, 0, 1280, 720)
        << QRect(200, 30, 700, 800);
}

void WindowLayoutTest::fitGeometry() {
    QFETCH(QRect, geometry);
    QFETCH(QSize, minimum);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(FitGeometry(geometry, minimum, available, QMargins(4, 30, 4, 4)), expected);
}

void WindowLayoutTest::spreadWidths_data() {
    QTest::addColumn<std::vector<int>>("design");
    QTest::addColumn<int>("room");
    QTest::addColumn<std::vector<int>>("expected");
    QTest::newRow("room as wide as the columns")
        << std::vector<int>{60, 0, 40} << 100 << std::vector<int>{60, 0, 40};
    QTest::newRow("narrower: the grid scrolls")
        << std::vector<int>{60, 0, 40} << 70 << std::vector<int>{60, 0, 40};
    QTest::newRow("twice as wide, a hidden column stays hidden")
        << std::vector<int>{60, 0, 40} << 200 << std::vector<int>{120, 0, 80};
    QTest::newRow("rounding goes to the last shown column")
        << std::vector<int>{30, 30, 30, 0} << 100 << std::vector<int>{33, 33, 34, 0};
    QTest::newRow("every column hidden") << std::vector<int>{0, 0} << 100 << std::vector<int>{0, 0};
    QTest::newRow("no columns") << std::vector<int>{} << 100 << std::vector<int>{};
}

void WindowLayoutTest::spreadWidths() {
    QFETCH(std::vector<int>, design);
    QFETCH(int, room);
    QFETCH(std::vector<int>, expected);
    QCOMPARE(SpreadWidths(design, room), expected);
}

void WindowLayoutTest::opensInsideTheScreen() {
    QFETCH(QString, screen);
    QFETCH(int, lcid);
    Shown shown(lcid, screen);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.rig.window));
    QCOMPARE(shown.rig.window.screen()->name(), screen);
    const QRect available = shown.rig.window.screen()->availableGeometry();
    QVERIFY2(available.contains(shown.rig.window.frameGeometry()),
             qPrintable(QStringLiteral("%1 outside %2")
                            .arg(QDebug::toString(shown.rig.window.frameGeometry()),
                                 QDebug::toString(available))));
    // The module tabs that a search adds take no more than the window has.
    const QSize before = shown.rig.window.size();
    Search(shown.rig);
    QCOMPARE(shown.rig.table.ModuleCount, 2);
    QCOMPARE(shown.rig.window.size(), before);
}

void WindowLayoutTest::calibrationGridKeepsTheWindowSize() {
    QFETCH(QString, screen);
    QFETCH(int, lcid);
    Shown shown(lcid, screen);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.rig.window));
    Search(shown.rig);
    shown.Pages()->setCurrentIndex(0);
    auto* toggle = shown.rig.Find<QPushButton>("cmdShow");
    // At the size it opened with, and at its smallest, where any growth of the page shows.
    for (const bool smallest : {false, true}) {
        if (smallest) {
            shown.rig.window.resize(shown.rig.window.minimumSizeHint());
            QTRY_COMPARE(shown.rig.window.size(), shown.rig.window.minimumSizeHint());
        }
        const QSize size = shown.rig.window.size();
        for (const bool calibration : {true, false}) {
            QTest::mouseClick(toggle, Qt::LeftButton);
            QCOMPARE(shown.rig.Find<GridControl>("MSHGridCalibration")->isVisible(), calibration);
            QApplication::processEvents();
            QCOMPARE(shown.rig.window.size(), size);
        }
    }
}

void WindowLayoutTest::tallerWindowShowsMoreRows_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("gridName");
    QTest::addColumn<QString>("framesName");
    QTest::addColumn<bool>("calibration");
    QTest::newRow("channel grid") << 0 << "MSHGridOperate"
                                  << "Frame4" << false;
    QTest::newRow("calibration grid") << 0 << "MSHGridCalibration"
                                      << "Frame4" << true;
    QTest::newRow("non-operate grid") << 1 << "MSHGridNoOperate"
                                      << "Frame5" << false;
}

void WindowLayoutTest::tallerWindowShowsMoreRows() {
    QFETCH(int, page);
    QFETCH(QString, gridName);
    QFETCH(QString, framesName);
    QFETCH(bool, calibration);
    Shown shown(kEnglish, QStringLiteral("laptop"));
    ShowGridPage(shown, page, calibration);
    auto* grid = shown.rig.Find<GridControl>(gridName);
    auto* frames = shown.rig.Find<FrameTextView>(framesName);
    QVERIFY(grid->isVisible());
    QCOMPARE(grid->Rows(), 17);

    const QSize small = shown.rig.window.minimumSizeHint();
    shown.rig.window.resize(small);
    QTRY_COMPARE(shown.rig.window.size(), small);
    const int gridHeight = grid->height();
    const int framesHeight = frames->height();
    const int rows = WholeRows(*grid);
    QVERIFY(rows >= 2);

    // The height that the window gains goes to the grid, all of it: ten rows and a half more.
    const int rowHeight = grid->findChild<QTableView*>()->rowHeight(1);
    const int more = 10 * rowHeight + rowHeight / 2;
    shown.rig.window.resize(small.width(), small.height() + more);
    QTRY_COMPARE(shown.rig.window.height(), small.height() + more);
    QTRY_COMPARE(grid->height(), gridHeight + more);
    QCOMPARE(frames->height(), framesHeight);
    QVERIFY2(WholeRows(*grid) >= rows + 10,
             qPrintable(QStringLiteral("%1 rows, then %2").arg(rows).arg(WholeRows(*grid))));

    // Tall enough for every channel.
    shown.rig.window.resize(small.width(), small.height() + 16 * rowHeight);
    QTRY_COMPARE(WholeRows(*grid), 16);
}

void WindowLayoutTest::splitterGivesTheFrameTextsRoom() {
    Shown shown(kSimplified, QStringLiteral("laptop"));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.rig.window));
    shown.Pages()->setCurrentIndex(0);
    auto* splitter = shown.rig.Find<QSplitter>("ChannelSplitter");
    auto* frames = shown.rig.Find<FrameTextView>("Frame4");
    QTRY_VERIFY(frames->height() > 0);
    // Room for the move above the grid's minimum, whatever the fonts make of the window.
    const int moved = 40;
    const QSize roomy(shown.rig.window.width(),
                      shown.rig.window.minimumSizeHint().height() + moved);
    shown.rig.window.resize(roomy);
    QTRY_COMPARE(shown.rig.window.size(), roomy);
    const QList<int> sizes = splitter->sizes();
    QCOMPARE(sizes.size(), 2);
    // Both sides keep at least their minimum; what the grid gives, the frame texts take.
    QVERIFY(sizes[0] - moved >= splitter->widget(0)->minimumSizeHint().height());
    splitter->setSizes({sizes[0] - moved, sizes[1] + moved});
    QTRY_COMPARE(frames->height(), sizes[1] + moved);
    auto* sent = shown.rig.Find<QLabel>("lblModuleOperateString_0");
    QVERIFY(sent->height() > sent->minimumHeight());
    splitter->setSizes({0, sizes[0] + sizes[1]});
    QVERIFY(splitter->sizes()[0] >= splitter->widget(0)->minimumSizeHint().height());
}

void WindowLayoutTest::firstSizeShowsRowsAndFrameLines_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("shortest");
    QTest::addColumn<int>("lcid");
    // The laptop screen takes the window's first size whole; the 720-pixel screen cuts it to what
    // the screen has; the shortest is where a screen lower still leaves the window.
    const struct {
        const char* Name;
        const char* Screen;
        bool Shortest;
    } sizes[] = {{"as opened on the laptop", "laptop", false},
                 {"as opened on full HD at 1.5", "full-hd", false},
                 {"at its lowest", "laptop", true}};
    for (const auto& size : sizes) {
        QTest::addRow("%s, English", size.Name)
            << QString::fromLatin1(size.Screen) << size.Shortest << kEnglish;
        QTest::addRow("%s, Chinese", size.Name)
            << QString::fromLatin1(size.Screen) << size.Shortest << kSimplified;
    }
}

void WindowLayoutTest::firstSizeShowsRowsAndFrameLines() {
    QFETCH(QString, screen);
    QFETCH(bool, shortest);
    QFETCH(int, lcid);
    Shown shown(lcid, screen);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.rig.window));
    Search(shown.rig);
    shown.Pages()->setCurrentIndex(0);
    if (shortest) {
        const QSize low(shown.rig.window.width(), shown.rig.window.minimumSizeHint().height());
        shown.rig.window.resize(low);
        QTRY_COMPARE(shown.rig.window.size(), low);
    }
    auto* grid = shown.rig.Find<GridControl>("MSHGridOperate");
    auto* view = grid->findChild<QTableView*>();
    QTRY_VERIFY(grid->isVisible());
    QCOMPARE(grid->Rows(), 17);
    // Six channel rows in the grid's own row height, and six of them shown whole.
    const int rowHeight = view->rowHeight(1);
    QVERIFY2(view->viewport()->height() >= 6 * rowHeight,
             qPrintable(QStringLiteral("%1 pixels for rows of %2")
                            .arg(view->viewport()->height())
                            .arg(rowHeight)));
    QVERIFY2(WholeRows(*grid) >= 6, qPrintable(QString::number(WholeRows(*grid))));

    // The frame texts keep the four lines of a 55-byte frame in their own font: the send text
    // that the search left, and the return text beside it.
    auto* sent = shown.rig.Find<QLabel>("lblModuleOperateString_0");
    auto* returned = shown.rig.Find<QLabel>("lblModuleOperateReturnString_0");
    const QString frame = sent->text();
    QCOMPARE(frame.count(QStringLiteral("\r\n")), 3);
    QString lines = frame;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QLabel* label : {sent, returned}) {
        QVERIFY(label->isVisible());
        const QFontMetrics metrics(label->font());
        const int needed =
            std::max(4 * metrics.lineSpacing(),
                     metrics.boundingRect(QRect(0, 0, 10000, 10000), int(label->alignment()), lines)
                         .height());
        // What of the label its box and the page leave in sight.
        const QRect seen = label->visibleRegion().boundingRect() & label->contentsRect();
        QVERIFY2(seen.height() >= needed, qPrintable(QStringLiteral("%1: %2 pixels for %3")
                                                         .arg(label->objectName())
                                                         .arg(seen.height())
                                                         .arg(needed)));
    }
}

void WindowLayoutTest::frameLogKeepsTheWindowOnTheScreen_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("lcid");
    QTest::addColumn<bool>("lowest");
    for (const char* screen : {"laptop", "full-hd", "wqhd"}) {
        for (const bool lowest : {false, true}) {
            const char* size = lowest ? "at its lowest" : "as opened";
            QTest::addRow("%s, %s, English", screen, size)
                << QString::fromLatin1(screen) << kEnglish << lowest;
            QTest::addRow("%s, %s, Chinese", screen, size)
                << QString::fromLatin1(screen) << kSimplified << lowest;
        }
    }
}

void WindowLayoutTest::frameLogKeepsTheWindowOnTheScreen() {
    QFETCH(QString, screen);
    QFETCH(int, lcid);
    QFETCH(bool, lowest);
    Shown shown(lcid, screen);
    QMainWindow& window = shown.rig.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Search(shown.rig);
    shown.Pages()->setCurrentIndex(0);
    if (lowest) {
        const QSize low(window.width(), window.minimumSizeHint().height());
        window.resize(low);
        QTRY_COMPARE(window.size(), low);
    }
    QVERIFY2(Outside(window).isEmpty(), qPrintable(Outside(window)));
    auto* dock = shown.rig.Find<QDockWidget>("FrameLogDock");
    const int framesHeight = shown.rig.Find<FrameTextView>("Frame4")->height();

    ClickMenuEntry(window, "MnuView", "MnuView_FrameLog");
    QVERIFY(dock->isVisible());
    QCOMPARE(window.dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    QTRY_VERIFY(dock->height() > 0);
    // The height of the dock comes out of the grid: the frame texts keep theirs.
    QTRY_VERIFY2(Outside(window).isEmpty(), qPrintable(Outside(window)));
    QTRY_COMPARE(window.height(), window.geometry().height());
    auto* grid = shown.rig.Find<GridControl>("MSHGridOperate");
    QVERIFY(WholeRows(*grid) >= 1);
    QCOMPARE(shown.rig.Find<FrameTextView>("Frame4")->height(), framesHeight);
    // It stays there after the layout has settled.
    QApplication::processEvents();
    QVERIFY2(Outside(window).isEmpty(), qPrintable(Outside(window)));

    // Closed again, the grid gets its rows back.
    ClickMenuEntry(window, "MnuView", "MnuView_FrameLog");
    QVERIFY(!dock->isVisible());
    QTRY_VERIFY(WholeRows(*grid) >= 6);
    QVERIFY2(Outside(window).isEmpty(), qPrintable(Outside(window)));
}

void WindowLayoutTest::columnsShareTheWidth_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("gridName");
    QTest::addColumn<bool>("calibration");
    QTest::addColumn<int>("wider");
    QTest::newRow("channel grid, a little wider") << 0 << "MSHGridOperate" << false << 37;
    QTest::newRow("channel grid, much wider") << 0 << "MSHGridOperate" << false << 600;
    QTest::newRow("calibration grid") << 0 << "MSHGridCalibration" << true << 301;
    QTest::newRow("non-operate grid") << 1 << "MSHGridNoOperate" << false << 450;
}

void WindowLayoutTest::columnsShareTheWidth() {
    QFETCH(int, page);
    QFETCH(QString, gridName);
    QFETCH(bool, calibration);
    QFETCH(int, wider);
    Shown shown(kEnglish, QStringLiteral("laptop"));
    ShowGridPage(shown, page, calibration);
    auto* grid = shown.rig.Find<GridControl>(gridName);
    auto* view = grid->findChild<QTableView*>();
    QTRY_VERIFY(grid->isVisible());
    // The widths that the grid was given, in pixels, and which columns are hidden.
    std::vector<int> design;
    for (int c = 1; c < grid->Cols(); ++c)
        design.push_back(grid->ColWidth(c) > 0 ? view->columnWidth(c - 1) : 0);

    const QSize size(shown.rig.window.width() + wider, shown.rig.window.height());
    shown.rig.window.resize(size);
    QTRY_COMPARE(shown.rig.window.size(), size);
    // No grey band: the last column ends at the viewport's right edge.
    QTRY_VERIFY(std::abs(LastColumnEdge(*grid).first - LastColumnEdge(*grid).second) <= 2);
    const int tolerance = 2;
    for (int c = 1; c < grid->Cols(); ++c) {
        const int before = design[size_t(c - 1)];
        if (before == 0) {
            QVERIFY2(view->isColumnHidden(c - 1), qPrintable(QString::number(c)));
            QCOMPARE(grid->ColWidth(c), 0);
        } else {
            QVERIFY2(view->columnWidth(c - 1) + tolerance >= before,
                     qPrintable(QStringLiteral("column %1: %2 < %3")
                                    .arg(c)
                                    .arg(view->columnWidth(c - 1))
                                    .arg(before)));
        }
    }
    // Back to the first width, no column is narrower than the width it was given.
    shown.rig.window.resize(size.width() - wider, size.height());
    QTRY_COMPARE(shown.rig.window.width(), size.width() - wider);
    for (int c = 1; c < grid->Cols(); ++c) {
        if (design[size_t(c - 1)] > 0)
            QVERIFY(view->columnWidth(c - 1) >= design[size_t(c - 1)]);
    }
}

void WindowLayoutTest::maximisedShowsTenRows_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("lcid");
    for (const char* screen : {"laptop", "full-hd", "wqhd"}) {
        QTest::addRow("%s, English", screen) << QString::fromLatin1(screen) << kEnglish;
        QTest::addRow("%s, Chinese", screen) << QString::fromLatin1(screen) << kSimplified;
    }
}

void WindowLayoutTest::maximisedShowsTenRows() {
    QFETCH(QString, screen);
    QFETCH(int, lcid);
    Shown shown(lcid, screen);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.rig.window));
    Search(shown.rig);
    shown.Pages()->setCurrentIndex(0);
    shown.rig.window.showMaximized();
    const QRect available = shown.rig.window.screen()->availableGeometry();
    QTRY_COMPARE(shown.rig.window.frameGeometry(), available);
    auto* grid = shown.rig.Find<GridControl>("MSHGridOperate");
    QCOMPARE(grid->Rows(), 17);
    QTRY_VERIFY2(WholeRows(*grid) >= 10, qPrintable(QString::number(WholeRows(*grid))));
    QTRY_VERIFY(std::abs(LastColumnEdge(*grid).first - LastColumnEdge(*grid).second) <= 2);
    QVERIFY2(Outside(shown.rig.window).isEmpty(), qPrintable(Outside(shown.rig.window)));
}

void WindowLayoutTest::moduleTabsShowWhole_data() {
    QTest::addColumn<int>("lcid");
    QTest::newRow("English") << 1033;
    QTest::newRow("Chinese") << 2052;
}

// Three modules at the size the window opens with: the search's hidden bar leaves the tabs their
// room, and none of them is scrolled out of sight or cut.
void WindowLayoutTest::moduleTabsShowWhole() {
    QFETCH(int, lcid);
    WindowRig rig(lcid);
    AddThreeModules(rig);
    rig.window.Load();
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    Search(rig);
    QCOMPARE(rig.table.ModuleCount, 3);
    auto* tabs = rig.Find<QTabBar>("TabStripCom");
    QCOMPARE(tabs->count(), 3);
    for (int tab = 0; tab < tabs->count(); ++tab)
        QVERIFY2(tabs->rect().contains(tabs->tabRect(tab)),
                 qPrintable(QStringLiteral("tab %1 at %2 in a strip of %3")
                                .arg(tab)
                                .arg(QDebug::toString(tabs->tabRect(tab)),
                                     QDebug::toString(tabs->rect()))));
}

void WindowLayoutTest::largeFontStaysInside_data() {
    QTest::addColumn<int>("lcid");
    QTest::newRow("English") << kEnglish;
    QTest::newRow("Chinese") << kSimplified;
}

// The application font at 1.5 times its size, as a desktop's larger text setting gives it, on
// a screen 1000 pixels high: after a search of three modules the window, its frame and its
// status bar lie inside the screen and every caption shows its whole text, the group captions
// of each group tab too.
void WindowLayoutTest::largeFontStaysInside() {
    QFETCH(int, lcid);
    const QFont usual = QApplication::font();
    QFont large = usual;
    large.setPointSizeF(usual.pointSizeF() * 1.5);
    QApplication::setFont(large);
    const auto restore = qScopeGuard([&usual] { QApplication::setFont(usual); });
    WindowRig rig(lcid);
    AddThreeModules(rig);
    rig.window.setScreen(ScreenNamed(QStringLiteral("tall")));
    rig.window.Load();
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    QCOMPARE(rig.window.screen()->availableGeometry().height(), 1000);
    Search(rig);
    QCOMPARE(rig.table.ModuleCount, 3);
    QApplication::processEvents();
    QTRY_VERIFY2(Outside(rig.window).isEmpty(), qPrintable(Outside(rig.window)));
    for (const int page : {0, 1, 2}) {
        rig.Find<QTabBar>("TabStrip1")->setCurrentIndex(page);
        QApplication::processEvents();
        QVERIFY2(Outside(rig.window).isEmpty(), qPrintable(Outside(rig.window)));
        // The page's layout settles after it is shown.
        QTRY_VERIFY2(ClippedCaptions(rig.window).isEmpty(),
                     qPrintable(QStringLiteral("page %1: ").arg(page) +
                                ClippedCaptions(rig.window).join(u"; ")));
        // The captions of every group of the 16-channel module, the longest of them last.
        if (page == 2)
            continue;
        auto* groups = rig.Find<QTabBar>(page == 0 ? "TabStripOperate" : "TabStripNoOperate");
        QCOMPARE(groups->count(), 4);
        for (int tab = 0; tab < groups->count(); ++tab) {
            QTest::mouseClick(groups, Qt::LeftButton, {}, groups->tabRect(tab).center());
            QTRY_VERIFY2(ClippedCaptions(rig.window).isEmpty(),
                         qPrintable(QStringLiteral("page %1 group tab %2: ").arg(page).arg(tab) +
                                    ClippedCaptions(rig.window).join(u"; ")));
        }
    }
}

int main(int argc, char* argv[]) {
    QTemporaryDir folder;
    const QString config = QDir(folder.path()).filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(kScreens) < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    QApplication app(argc, argv);
    WindowLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ui_window_layout.moc"
