/*
 * Drives the real main window through one simulated run after another and compares what a later
 * window shows with the state an earlier one was left in. main() points QSettings at a temporary
 * folder and Qt at an offscreen screen before the application exists, and init() empties the
 * settings ahead of each test function and data row. Inside a test, a Run in an inner scope plays
 * the earlier session; leaving the scope destroys that window before the next one is built, so the
 * two are linked through the stored settings and not through live objects.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/window/FrameLogDock.h"
#include "ui/window/WindowSettings.h"

// What the window remembers between runs, each run a fresh window on the same settings.
class WindowSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void geometryAndDocks();
    void splittersOfBothPages();
    void folderOfTheLastDialog();
    void vanishedFolderIsNotOffered();
    void startUpRecordAndPortStay();
    void nothingWithoutAnOrganisation();
    void lineRateIsRememberedAndOffAtFirst();
    void rememberedGeometryIsBroughtInside_data();
    void rememberedGeometryIsBroughtInside();
};

namespace {

// A size the window can take whatever its fonts, and that it would not open with: wider than
// its first size, and `room` higher than its smallest, which all goes to the grids.
QSize UnlikeFirstSize(const QWidget& window, int room) {
    // The larger of the layout's minimum and the explicit one, so resize() is not clamped. A
    // window 700 wide with a smallest width of 760 gives max(800, 760) = 800.
    const QSize smallest = window.minimumSizeHint().expandedTo(window.minimumSize());
    return {std::max(window.width() + 100, smallest.width()), smallest.height() + room};
}

// One session: building it starts the program, destroying it ends it. The ports go in before
// Load(), and the tests count on port 3 being entry 0 of the port list and port 7 entry 1.
struct Run {
    WindowRig rig{kEnglish};
    Run() {
        rig.AddPort(3, QStringLiteral("ttyT3"));
        rig.AddPort(7, QStringLiteral("ttyT7"));
        rig.window.Load();
        rig.window.show();
    }
};

} // namespace

void WindowSettingsTest::init() {
    // Qt Test calls this before each data row too, so no geometry or choice from an earlier case
    // can pass for a remembered one.
    QSettings().clear();
}

void WindowSettingsTest::geometryAndDocks() {
    QSize size;
    {
        Run first;
        QVERIFY(QTest::qWaitForWindowExposed(&first.rig.window));
        FrameLogDock* dock = first.rig.Find<FrameLogDock>("FrameLogDock");
        first.rig.window.addDockWidget(Qt::RightDockWidgetArea, dock);
        ClickMenuEntry(first.rig.window, "MnuView", "MnuView_FrameLog");
        QVERIFY(dock->isVisible());
        // Taken after the frame log is open, because a visible dock adds to the window's minimum
        // size; a size worked out earlier could be too small to be reached.
        size = UnlikeFirstSize(first.rig.window, 20);
        first.rig.window.resize(size);
        QTRY_COMPARE(first.rig.window.size(), size);
        ClickMenuEntry(first.rig.window, "MnuFile", "MnuFile_Exit");
        // Shows that Exit itself closed the window, before the end of the scope destroys it.
        QVERIFY(!first.rig.window.isVisible());
    }
    Run second;
    QVERIFY(QTest::qWaitForWindowExposed(&second.rig.window));
    QTRY_COMPARE(second.rig.window.size(), size);
    FrameLogDock* dock = second.rig.Find<FrameLogDock>("FrameLogDock");
    // Nothing has opened the dock in this run, so its visibility comes from the settings.
    QVERIFY(dock->isVisible());
    QCOMPARE(second.rig.window.dockWidgetArea(dock), Qt::RightDockWidgetArea);
}

void WindowSettingsTest::splittersOfBothPages() {
    // Page tab, splitter, and how far its handle is moved towards the grid.
    const struct {
        int Page;
        const char* Splitter;
        // The two distances differ, so a state stored for one splitter and restored to the other
        // would not match.
        int Moved;
    } pages[] = {{0, "ChannelSplitter", 30}, {1, "NoOperateSplitter", 40}};
    QSize size;
    // Sizes per splitter, in the order of pages; the second run reads them by the same index.
    QList<QList<int>> moved;
    {
        Run first;
        QVERIFY(QTest::qWaitForWindowExposed(&first.rig.window));
        // The grids get more than their minimum, by more than either handle moves, whatever
        // the fonts make of the rest of the window.
        size = UnlikeFirstSize(first.rig.window, 60);
        first.rig.window.resize(size);
        QTRY_COMPARE(first.rig.window.size(), size);
        for (const auto& page : pages) {
            first.rig.Find<QTabBar>("TabStrip1")->setCurrentIndex(page.Page);
            auto* splitter = first.rig.Find<QSplitter>(page.Splitter);
            // A page is laid out only once its tab is current, so the sizes are awaited before
            // use. value(1) yields 0 for an absent entry, where operator[] would assert.
            QTRY_VERIFY(splitter->isVisible() && splitter->sizes().value(1) > 0);
            const QList<int> sizes = splitter->sizes();
            const int gridMinimum = splitter->widget(0)->minimumSizeHint().height();
            // QSplitter does not shrink a widget below its minimum, so the room is checked first
            // and a shortage is reported with its numbers.
            QVERIFY2(sizes[0] - page.Moved >= gridMinimum,
                     qPrintable(QStringLiteral("%1: grid %2, its minimum %3")
                                    .arg(QLatin1String(page.Splitter))
                                    .arg(sizes[0])
                                    .arg(gridMinimum)));
            // The sum stays the same, so QSplitter has nothing to redistribute: {200, 150} moved
            // by 30 becomes {170, 180}, still 350.
            splitter->setSizes({sizes[0] - page.Moved, sizes[1] + page.Moved});
            QCOMPARE(splitter->sizes(), (QList<int>{sizes[0] - page.Moved, sizes[1] + page.Moved}));
            moved.append(splitter->sizes());
        }
        ClickMenuEntry(first.rig.window, "MnuFile", "MnuFile_Exit");
    }
    Run second;
    QVERIFY(QTest::qWaitForWindowExposed(&second.rig.window));
    // The window's size has to match first, since a different height would be shared out between
    // the splitter's parts and change the sizes compared below.
    QTRY_COMPARE(second.rig.window.size(), size);
    for (int i = 0; i < 2; ++i) {
        second.rig.Find<QTabBar>("TabStrip1")->setCurrentIndex(pages[i].Page);
        auto* splitter = second.rig.Find<QSplitter>(pages[i].Splitter);
        QTRY_VERIFY(splitter->isVisible());
        QTRY_COMPARE(splitter->sizes(), moved.at(i));
    }
}

void WindowSettingsTest::folderOfTheLastDialog() {
    QTemporaryDir place;
    const QString folder = place.filePath(QStringLiteral("configs"));
    QVERIFY(QDir().mkpath(folder));
    {
        Run first;
        // The answerer stands in for the user and picks this file in the next dialog; an empty
        // name cancels it.
        first.rig.answerer.SetFile(QDir(folder).filePath(QStringLiteral("one.cfg")));
        ClickMenuEntry(first.rig.window, "MnuFile", "MnuFile_SaveAs");
        QTRY_COMPARE(first.rig.answerer.seen.size(), 1);
        QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("one.cfg"))));
        // The next dialog of this run opens there: Open, cancelled.
        first.rig.answerer.SetFile(QString());
        ClickMenuEntry(first.rig.window, "MnuFile", "MnuFile_Open");
        QTRY_COMPARE(first.rig.answerer.seen.size(), 2);
        // Entry 0 is the Save As dialog above, entry 1 this Open.
        QCOMPARE(first.rig.answerer.seen.at(1).Folder, folder);
    }
    // And the dialogs of the next run: Save As, Open and the frame log's Save.
    Run second;
    ClickMenuEntry(second.rig.window, "MnuFile", "MnuFile_SaveAs");
    ClickMenuEntry(second.rig.window, "MnuFile", "MnuFile_Open");
    second.rig.window.FrameLog().show();
    QTest::mouseClick(second.rig.Find<QPushButton>("FrameLogSave"), Qt::LeftButton);
    // The count is checked before the loop, which would pass without comparing anything on an
    // empty list.
    QTRY_COMPARE(second.rig.answerer.seen.size(), 3);
    for (const ModalAnswerer::Seen& seen : second.rig.answerer.seen)
        QCOMPARE(seen.Folder, folder);
}

void WindowSettingsTest::vanishedFolderIsNotOffered() {
    QTemporaryDir place;
    const QString folder = place.filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkpath(folder));
    Run run;
    run.rig.answerer.SetFile(QDir(folder).filePath(QStringLiteral("one.cfg")));
    ClickMenuEntry(run.rig.window, "MnuFile", "MnuFile_SaveAs");
    QTRY_COMPARE(run.rig.answerer.seen.size(), 1);
    // The folder goes while the window is still running, after a dialog has used it. The last
    // check asks only that Open starts elsewhere, not where.
    QVERIFY(QDir(folder).removeRecursively());
    run.rig.answerer.SetFile(QString());
    ClickMenuEntry(run.rig.window, "MnuFile", "MnuFile_Open");
    QTRY_COMPARE(run.rig.answerer.seen.size(), 2);
    QVERIFY(run.rig.answerer.seen.at(1).Folder != folder);
}

void WindowSettingsTest::startUpRecordAndPortStay() {
    {
        Run first;
        // Another port chosen and the window closed: the choice is not carried over.
        auto* ports = first.rig.Find<QComboBox>("cmbComPort");
        ports->setCurrentIndex(1);
        // The cast is needed because QCOMPARE takes two values of the same type.
        QCOMPARE(first.rig.table.Current().ComPort, int16_t(7));
        first.rig.window.close();
    }
    // Proves that the first run did store something, so the port found below is not unchanged
    // merely because nothing was saved.
    QVERIFY(!QSettings().allKeys().isEmpty());
    Run second;
    QCOMPARE(second.rig.Find<QComboBox>("cmbComPort")->currentIndex(), 0);
    QCOMPARE(second.rig.table.Current().ComPort, int16_t(3));
    QCOMPARE(second.rig.table.CurrentModule, 0);
    QCOMPARE(second.rig.table.ModuleCount, 0);
}

void WindowSettingsTest::nothingWithoutAnOrganisation() {
    const QString organisation = QCoreApplication::organizationName();
    // No check that could return early stands between here and the line that puts the name back;
    // otherwise a failure would leave later tests without an organisation.
    QCoreApplication::setOrganizationName(QString());
    {
        Run run;
        // With no extra room the height is the smallest possible, but the window is still at least
        // 100 wider than it was, so there is a changed size to remember.
        run.rig.window.resize(UnlikeFirstSize(run.rig.window, 0));
        ClickMenuEntry(run.rig.window, "MnuView", "MnuView_FrameLog");
        run.rig.window.close();
    }
    // Restored before the keys are read, so the store examined is the one the other tests use.
    QCoreApplication::setOrganizationName(organisation);
    QCOMPARE(QSettings().allKeys(), QStringList());
}

void WindowSettingsTest::rememberedGeometryIsBroughtInside_data() {
    QTest::addColumn<QRect>("remembered");
    QTest::addColumn<bool>("frameLog");
    // The screen is 1366 x 768.
    QTest::newRow("taller and wider than the screen") << QRect(40, 30, 1500, 900) << false;
    // Only the height is too large here: 200 + 800 = 1000 fits in 1366, while 800 exceeds 768.
    QTest::newRow("taller than the screen, the frame log open") << QRect(200, 0, 800, 800) << true;
    // Fits by size but not by place: the right edge would be at 1100 + 720 = 1820 and the bottom
    // at 600 + 680 = 1280.
    QTest::newRow("past the right and bottom edges") << QRect(1100, 600, 720, 680) << false;
    QTest::newRow("above and left of the screen") << QRect(-400, -200, 760, 690) << true;
    // Starts at 1500, beyond the right edge at 1366, so no part of it would be seen.
    QTest::newRow("on a screen to the right that has gone") << QRect(1500, 100, 760, 690) << false;
}

void WindowSettingsTest::rememberedGeometryIsBroughtInside() {
    QFETCH(QRect, remembered);
    QFETCH(bool, frameLog);
    {
        // A geometry such as a run on another screen, or one before this screen fitting, left.
        QWidget earlier;
        // The widget is never shown; setting its geometry is enough for saveGeometry() to encode
        // it in the form that restoreGeometry() reads.
        earlier.setGeometry(remembered);
        QSettings().setValue(QLatin1String(WindowSettings::kGeometry), earlier.saveGeometry());
        QSettings().setValue(QLatin1String(WindowSettings::kFrameLogVisible), frameLog);
    }
    Run run;
    QMainWindow& window = run.rig.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(run.rig.Find<FrameLogDock>("FrameLogDock")->isVisible(), frameLog);
    const QRect available = window.screen()->availableGeometry();
    // A lambda, so that each retry below measures the bar afresh, in screen coordinates like the
    // available area.
    const auto statusBar = [&window] {
        QStatusBar* bar = window.statusBar();
        return QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    };
    // frameGeometry() includes the title bar and borders, which the offscreen screen is configured
    // to have; the client area alone could fit while the frame did not.
    QTRY_VERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QDebug::toString(window.frameGeometry())));
    QVERIFY(window.statusBar()->isVisible() && window.statusBar()->height() > 0);
    QTRY_VERIFY2(available.contains(statusBar()), qPrintable(QDebug::toString(statusBar())));
    // Handles what is still queued and checks again, so a late layout step that makes the window
    // grow is caught.
    QApplication::processEvents();
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(QDebug::toString(window.frameGeometry())));
}

namespace {

// One laptop screen; sizes in device-independent pixels.
constexpr const char* kScreen = R"({"windowFrameMargins": true, "screens": [
    {"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "dpr": 1}]})";

} // namespace

int main(int argc, char* argv[]) {
    // The settings go to a folder of the test's own, never the user's.
    QTemporaryDir config;
    // Both environment variables are set before QApplication is built: the platform plugin is
    // chosen in its constructor, and QSettings must not have settled on the user's folder.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString screens = QDir(config.path()).filePath(QStringLiteral("screens.json"));
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly) || file.write(kScreen) < 0)
        return 1;
    // Closing flushes the text to disk, where the platform plugin reads it during start-up.
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(screens));
    QApplication app(argc, argv);
    // A QSettings built without arguments takes its file from these two names, so they are set
    // before any test runs.
    QApplication::setOrganizationName(QStringLiteral("TarvexTest"));
    QApplication::setApplicationName(QStringLiteral("WindowSettings"));
    WindowSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ui_window_settings.moc"

void WindowSettingsTest::lineRateIsRememberedAndOffAtFirst() {
    {
        Run first;
        QVERIFY(QTest::qWaitForWindowExposed(&first.rig.window));
        auto* entry = first.rig.Find<QAction>(QStringLiteral("MnuOperate_LineRate"));
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("&Line rate (leaves the protocol's timing)"));
        QVERIFY(entry->isCheckable());
        QVERIFY(!entry->isChecked());
        QVERIFY(!first.rig.engine.LineRate());
        ClickMenuEntry(first.rig.window, "MnuOperate", "MnuOperate_LineRate");
        QVERIFY(entry->isChecked());
        // The click has to reach the engine as well as the check mark.
        QVERIFY(first.rig.engine.LineRate());
        ClickMenuEntry(first.rig.window, "MnuFile", "MnuFile_Exit");
    }
    {
        Run second;
        auto* entry = second.rig.Find<QAction>(QStringLiteral("MnuOperate_LineRate"));
        QVERIFY(entry && entry->isChecked());
        QVERIFY(second.rig.engine.LineRate());
        // Switched off with no Exit afterwards; the third window below then shows that off is
        // remembered as well as on.
        entry->trigger();
        QVERIFY(!second.rig.engine.LineRate());
    }
    // Built without Run, for the other language and with no ports; it is loaded but not shown,
    // which is enough to read the entry's text and state.
    WindowRig chinese(kSimplified);
    chinese.window.Load();
    auto* entry = chinese.Find<QAction>(QStringLiteral("MnuOperate_LineRate"));
    QVERIFY(entry && !entry->isChecked());
    QCOMPARE(entry->text(), QStringLiteral("线路速率（脱离协议时序）(&L)"));
}
