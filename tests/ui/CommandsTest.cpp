/*
 * Works the main window through its buttons, menu entries, tabs and keys over a simulated serial
 * bus, and compares the widgets, the module table, the saved file and the traffic on the link with
 * what is expected. Apart from aboutTexts the tests build a WindowRig, add its ports, call Load
 * and only then start a command. An exchange needs the event loop, so a test can look at the
 * locked state right after a click and then wait with QTRY_VERIFY until the engine is idle. The
 * rig's answerer closes modal windows and records them in seen, where the tests read them
 * afterwards.
 */
#include "tests/ui/CommandsTest.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "dialogs/AboutBox.h"
#include "model/ConfigFile.h"
#include "protocol/ExchangeDiagnostics.h"
#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/grid/Twips.h"
#include "ui/window/AppIcon.h"

// Keeps one exchange in flight simply by not running the event loop between the click and the
// checks, then lets the answer arrive and checks that the lock is lifted again.
void CommandsTest::busyLockDuringExchange() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1")).AddModule(0, 2);
    rig.bus.SetInstant(true); // still in flight until the event loop runs
    rig.window.Load();
    QPushButton* search = rig.Find<QPushButton>("cmdSearch");

    rig.Find<QPushButton>("cmdModuleInfoReceive")->click();
    QVERIFY(rig.engine.Busy());
    // Without the fixed count the two loops over the names would also pass on a shortened or empty
    // list.
    QCOMPARE(BusyLockNames().size(), 20);
    for (const QString& name : BusyLockNames())
        QVERIFY2(!OwnEnabled(rig.Find<QWidget>(name)), qPrintable(name));
    QVERIFY(!rig.Find<QWidget>("TabStrip1")->isEnabled());
    QVERIFY(!rig.Find<QWidget>("Frame3")->isEnabled());
    // The search button is left out of the lock, which is what lets the next click reach the
    // refusal and its text in the status bar.
    QVERIFY(search->isEnabled());

    // A second command while the first is in flight is refused and says so.
    search->click();
    QVERIFY(!rig.window.statusBar()->currentMessage().isEmpty());

    // QTRY_VERIFY runs the event loop while it polls, so the answer is delivered here and not
    // before.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 5000);
    QVERIFY(!rig.engine.ExchangeFailed());
    // The refused search spoke through the status bar only; a modal box would have been recorded
    // here.
    QVERIFY(rig.answerer.seen.isEmpty());
    for (const QString& name : BusyLockNames())
        QVERIFY2(OwnEnabled(rig.Find<QWidget>(name)), qPrintable(name));
    QVERIFY(rig.Find<QWidget>("TabStrip1")->isEnabled());
    // The end of an exchange does not enable everything: Frame3 stays disabled as it was, since no
    // search has found a module yet. In searchReachesItsTabs it is enabled.
    QVERIFY(!rig.Find<QWidget>("Frame3")->isEnabled());
    QVERIFY(rig.Find<QWidget>("Frame2")->isEnabled());
    QVERIFY(
        rig.Find<QLabel>("lblModuleReturnString")->text().startsWith(QStringLiteral("AA  AA  33")));
}

void CommandsTest::busyRefusesModuleTabAndOpen() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1")).AddModule(0, 2);
    rig.bus.SetInstant(true);
    rig.window.Load();
    rig.window.Bridge().AddModuleTab(QStringLiteral("1 RX-930"));
    rig.window.Bridge().AddModuleTab(QStringLiteral("2 RX-930"));
    // Set by hand because no search runs here. With a count of 1 a change of tab is ignored
    // anyway, see moduleTabWithOneModuleChangesNothing, and the refusal below would prove nothing.
    rig.table.ModuleCount = 2;
    // With a file set, an Open that got through would be answered and recorded, so the empty seen
    // below means that no dialog came up.
    rig.answerer.SetFile(rig.folder.filePath(QStringLiteral("any.cfg")));

    rig.Find<QPushButton>("cmdModuleInfoReceive")->click();
    QVERIFY(rig.engine.Busy());
    // Another current record, or a loaded one, would take the answer in flight.
    rig.Find<QTabBar>("TabStripCom")->setCurrentIndex(1);
    QCOMPARE(rig.table.CurrentModule, 0);
    // The bar was set to 1 from outside and must be back on 0; a bar left on 1 would name another
    // module than the current record.
    QCOMPARE(rig.Find<QTabBar>("TabStripCom")->currentIndex(), 0);
    QVERIFY(!rig.window.statusBar()->currentMessage().isEmpty());
    // Cleared so that the message found after Open is Open's own and not the one left by the tab.
    rig.window.statusBar()->clearMessage();
    rig.Find<QAction>("MnuFile_Open")->trigger();
    QVERIFY(rig.answerer.seen.isEmpty());
    QVERIFY(!rig.window.statusBar()->currentMessage().isEmpty());

    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 5000);
    // The same change of tab is accepted once the engine is idle, which shows that the exchange
    // was the reason for the refusal and not the setup.
    rig.Find<QTabBar>("TabStripCom")->setCurrentIndex(1);
    QCOMPARE(rig.table.CurrentModule, 1);
}

// QFETCH looks a column up by name and type at run time, so a column renamed or retyped here has
// to change in aboutTexts too. The values of a row follow the order of the addColumn calls.
void CommandsTest::aboutTexts_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("ok");
    QTest::newRow("English") << UiLanguage::English << "About Tarvex"
                             << "Tarvex"
                             << "Ver. 2.6.5"
                             << "OK";
    QTest::newRow("Traditional") << UiLanguage::English << "About Tarvex"
                                 << "Tarvex"
                                 << "Ver. 2.6.5"
                                 << "OK";
    QTest::newRow("Chinese") << UiLanguage::Chinese << "关于模块参数设置程序"
                             << "模块参数设置程序"
                             << "版本 2.6.5"
                             << "确定";
}

// Makes the box by itself, without a main window, and reads its labels without showing it.
void CommandsTest::aboutTexts() {
    QFETCH(UiLanguage, language);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QString, version);
    QFETCH(QString, ok);
    AboutBox about(language, AppIcon());
    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.windowTitle(), caption);
    QCOMPARE(about.lblTitle->text(), title);
    QCOMPARE(about.lblVersion->text(), version);
    QVERIFY(about.lblDescription->text().isEmpty());
    QCOMPARE(about.cmdOK->text(), ok);
}

namespace {

// What the About box said of the default file when it was shown, before any answer closed it.
class AboutWatch : public QObject {
public:
    QString Named;
    // Installed on the application, the filter sees the events of its other objects as well and
    // picks out the Show event of an AboutBox. The text has to be copied at that moment, because
    // the box has already been answered when the menu trigger returns.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<AboutBox*>(watched))
                Named = box->lblConfigFile->text();
        }
        // False lets the event go on to its receiver; true would swallow the events of the whole
        // application while the filter is installed.
        return false;
    }
};

} // namespace

void CommandsTest::aboutNamesTheDefaultFile_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << UiLanguage::English
                             << "Default configuration file:\n"
                                "/home/ana/.local/share/Tarvex/Tarvex/TestConfig.cfg";
    QTest::newRow("Chinese") << UiLanguage::Chinese
                             << "默认配置文件：\n"
                                "/home/ana/.local/share/Tarvex/Tarvex/TestConfig.cfg";
}

void CommandsTest::aboutNamesTheDefaultFile() {
    QFETCH(UiLanguage, language);
    QFETCH(QString, text);
    AboutBox about(language, AppIcon(), nullptr,
                   QStringLiteral("/home/ana/.local/share/Tarvex/Tarvex/TestConfig.cfg"));
    // The expected text is converted as a whole, heading included. That works because the headings
    // contain no slash, so only the path changes on a system with other separators.
    QCOMPARE(about.lblConfigFile->text(), QDir::toNativeSeparators(text));
    // Beside the texts of the box, not in place of one.
    QVERIFY(about.lblDescription->text().isEmpty());
    // The box of the window names the window's file.
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    AboutWatch watch;
    // The filter has to be in place before the trigger, as the box opens and closes within that
    // call.
    qApp->installEventFilter(&watch);
    rig.Find<QAction>("MnuHelp_About")->trigger();
    qApp->removeEventFilter(&watch);
    // Named would still be empty if no About box had been shown, so this comparison also proves
    // that the box came up.
    QCOMPARE(watch.Named, QStringLiteral("Default configuration file:\n") +
                              QDir::toNativeSeparators(rig.window.Config().DefaultPath()));
}

void CommandsTest::aboutFromMenu() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.Find<QAction>("MnuHelp_About")->trigger();
    // Read without a wait: the box is modal, so trigger returns only after the answerer has closed
    // it.
    QCOMPARE(rig.answerer.seen.size(), 1);
    QCOMPARE(rig.answerer.seen[0].ObjectName, QStringLiteral("frmAbout"));
    QCOMPARE(rig.answerer.seen[0].Title, QStringLiteral("About Tarvex"));
}

void CommandsTest::helpOpensAtContents() {
    // The help has its own text for each of the two languages, so the whole test runs once per
    // locale id, each time with a new window.
    for (int lcid : {kEnglish, kSimplified}) {
        WindowRig rig(lcid);
        rig.AddPort(1, QStringLiteral("ttyT1"));
        rig.window.Load();
        rig.Find<QAction>("MnuHelp_Content")->trigger();
        auto* help = rig.window.findChild<QWidget*>(QStringLiteral("frmHelp"));
        // Still visible after the trigger has returned: unlike the About box, the help does not
        // hold up its caller.
        QVERIFY(help && help->isVisible());
        auto* browser = help->findChild<QTextBrowser*>();
        QVERIFY(browser);
        const QString text = browser->toPlainText();
        // The document explains the pages, the commands and the messages.
        if (lcid == kEnglish) {
            QVERIFY(text.contains(QStringLiteral("Contents")));
            QVERIFY(text.contains(QStringLiteral("No respond.")));
            QVERIFY(text.contains(QStringLiteral("Module Index")));
            // Where the default file lives, and why the information page goes grey.
            QVERIFY(text.contains(QStringLiteral("~/.local/share/Tarvex/Tarvex/TestConfig.cfg")));
            QVERIFY(text.contains(QStringLiteral("stays disabled until the next search")));
        } else {
            QVERIFY(text.contains(QStringLiteral("目录")));
            QVERIFY(text.contains(QStringLiteral("通讯失败，没有响应。")));
            QVERIFY(text.contains(QStringLiteral("修改模块卡号")));
            QVERIFY(text.contains(QStringLiteral("~/.local/share/Tarvex/Tarvex/TestConfig.cfg")));
            QVERIFY(text.contains(QStringLiteral("直到下一次搜索发现模块")));
        }
        // Asked again after reading further down, the help comes back to its contents.
        QScrollBar* scroll = browser->verticalScrollBar();
        scroll->setValue(scroll->maximum());
        // Proves that the text is long enough to scroll. With a short document the check after the
        // second trigger would hold without any return to the contents.
        QVERIFY(scroll->value() > 100);
        rig.Find<QAction>("MnuHelp_Content")->trigger();
        QVERIFY(scroll->value() < 20);
    }
}

// Follows the result of one search through the message, the tabs, the current record, the combo
// boxes and the enabled commands, and then changes to the other module.
void CommandsTest::searchReachesItsTabs() {
    WindowRig rig(kEnglish);
    SimBus& bus = rig.AddPort(4, QStringLiteral("ttyT4"));
    bus.AddModule(1, 3); // RX-820
    bus.AddModule(2, 7); // RX-720M
    rig.bus.SetInstant(true);
    rig.window.Load();

    rig.Find<QPushButton>("cmdSearch")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);

    QCOMPARE(rig.answerer.Texts(), QStringList({"Found 2 modules."}));
    QCOMPARE(rig.answerer.seen[0].Title, QStringLiteral("Module Setup"));
    auto* tabs = rig.Find<QTabBar>("TabStripCom");
    // The captions are filled up with blanks to 22 characters: "1 RX-820" has 8 and gets 14, "2
    // RX-720M" has 9 and gets 13.
    QCOMPARE(TabCaptions(tabs), QStringList({QStringLiteral("1 RX-820") + QString(14, ' '),
                                             QStringLiteral("2 RX-720M") + QString(13, ' ')}));
    // The module found last is the current one, so the tab index, the record and both combo boxes
    // must agree on module 2.
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(rig.table.CurrentModule, 1);
    // The record takes the port's number, 4, and not the position of the port in the list.
    QCOMPARE(rig.table.Current().ComPort, int16_t(4));
    QCOMPARE(rig.Find<QComboBox>("cmbModuleType")->currentText(), QStringLiteral("RX-720M"));
    QCOMPARE(rig.Find<QComboBox>("cmbModuleIndex")->currentText(), QStringLiteral("2"));
    // isHidden looks at the widget's own state. isVisible would also be false because this test
    // does not show the window, and would prove nothing about the bar.
    QVERIFY(rig.Find<QWidget>("ProgressBarModule")->isHidden());
    QCOMPARE(rig.Find<QProgressBar>("ProgressBarModule")->maximum(), 17);
    for (const char* name : {"Frame1", "Frame3", "Frame6"})
        QVERIFY2(rig.Find<QWidget>(name)->isEnabled(), name);
    for (const char* name : {"MnuOperate_Read", "MnuOperate_Send", "MnuOperate_Balance"})
        QVERIFY2(rig.Find<QAction>(name)->isEnabled(), name);
    QVERIFY(rig.Find<QWidget>("cmdBalance")->isHidden());

    // Choosing the first module's tab makes it current; it balances its bridges itself.
    tabs->setCurrentIndex(0);
    QCOMPARE(rig.table.CurrentModule, 0);
    QCOMPARE(rig.Find<QComboBox>("cmbModuleType")->currentText(), QStringLiteral("RX-820"));
    QVERIFY(!rig.Find<QWidget>("cmdBalance")->isHidden());
}

// The number of modules decides, not the number of tabs: two tabs exist, but with ModuleCount at 1
// a change of tab leaves the current record and the panel alone.
void CommandsTest::moduleTabWithOneModuleChangesNothing() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.window.Bridge().AddModuleTab(QStringLiteral("1 RX-930"));
    rig.window.Bridge().AddModuleTab(QStringLiteral("2 RX-930"));
    rig.table.ModuleCount = 1;
    // Only slot 1 gets a number, so the text box tells whether that slot was brought into the
    // panel.
    rig.table.Modules[1].SerialNumber = 321;
    rig.Find<QTabBar>("TabStripCom")->setCurrentIndex(1);
    QCOMPARE(rig.table.CurrentModule, 0);
    QVERIFY(rig.Find<QLineEdit>("txtModuleNumber")->text().isEmpty());

    rig.table.ModuleCount = 2;
    // QTabBar reports a change only when the index differs. Going by way of 0 makes sure that the
    // step to 1 is a change.
    rig.Find<QTabBar>("TabStripCom")->setCurrentIndex(0);
    rig.Find<QTabBar>("TabStripCom")->setCurrentIndex(1);
    QCOMPARE(rig.table.CurrentModule, 1);
    QCOMPARE(rig.Find<QLineEdit>("txtModuleNumber")->text(), QStringLiteral("321"));
}

void CommandsTest::clickOnTheCurrentModuleTabRefreshes() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.window.show();
    // The clicks below are mouse events aimed at a place on the bar, so the window must be on the
    // screen and laid out first. Tests that call setCurrentIndex can do without this.
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.window.Bridge().AddModuleTab(QStringLiteral("1 RX-930"));
    rig.window.Bridge().AddModuleTab(QStringLiteral("2 RX-930"));
    rig.table.ModuleCount = 2;
    auto* tabs = rig.Find<QTabBar>("TabStripCom");
    tabs->setCurrentIndex(1);
    QCOMPARE(rig.table.CurrentModule, 1);
    // An answer stores behind the panel's back; a click on the tab shows it.
    rig.table.Modules[1].SerialNumber = 4321;
    // A click on the tab that is already current raises no currentChanged, so the refresh has to
    // come from the click itself.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(rig.table.CurrentModule, 1);
    QCOMPARE(rig.Find<QLineEdit>("txtModuleNumber")->text(), QStringLiteral("4321"));
    // A click on another tab makes its slot current, once.
    rig.table.Modules[0].SerialNumber = 1111;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QCOMPARE(rig.table.CurrentModule, 0);
    QCOMPARE(rig.Find<QLineEdit>("txtModuleNumber")->text(), QStringLiteral("1111"));
}

void CommandsTest::saveAsAndOpen() {
    WindowRig rig(kEnglish);
    rig.AddPort(6, QStringLiteral("ttyT6"));
    rig.window.Load();
    // A reference into the table and not a copy: the checks below see what Open loads into the
    // current slot.
    ModuleRecord& record = rig.table.Current();
    record.SerialNumber = 1234;
    // The record holds 9 when it is saved and still when Open runs, so the 6 expected afterwards
    // can only come from the rig's own port.
    record.ComPort = 9;
    const QString path = rig.folder.filePath(QStringLiteral("chosen.cfg"));
    rig.answerer.SetFile(path);
    rig.Find<QAction>("MnuFile_SaveAs")->trigger();
    // A configuration file has a fixed length. The tests of saving, closing and the fallback
    // folder expect the same 8679 bytes, so a change of the format touches them together.
    QCOMPARE(QFileInfo(path).size(), 8679);

    // Overwritten in memory after the save, so that 1234 can come back only out of the file.
    record.SerialNumber = 1;
    // While this object lives, release is withheld. ReleaseAllowed is checked below inside the
    // same scope, so it is the successful Open that must have given the permission back.
    ExchangeEngine::ReleaseHold hold(rig.engine);
    rig.Find<QAction>("MnuFile_Open")->trigger();
    QCOMPARE(record.SerialNumber, 1234);
    // The port of the present system replaces the loaded one.
    QCOMPARE(record.ComPort, int16_t(6));
    QVERIFY(rig.engine.Diagnostics().ReleaseAllowed());
    QCOMPARE(rig.Find<QLineEdit>("txtModuleNumber")->text(), QStringLiteral("1234"));
    QCOMPARE(rig.Find<QComboBox>("cmbModuleType")->currentText(), QStringLiteral("RX-930"));

    // A cancelled dialog changes nothing.
    rig.answerer.SetFile(QString());
    record.SerialNumber = 77;
    rig.Find<QAction>("MnuFile_Open")->trigger();
    QCOMPARE(record.SerialNumber, 77);
    // A file dialog is recorded without a text, so a text found here would mean that a message box
    // had appeared.
    for (const auto& seen : rig.answerer.seen)
        QVERIFY2(seen.Text.isEmpty(), qPrintable(seen.Text));
}

void CommandsTest::saveFailureIsReported() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.window.show();
    // Neither the program's folder nor the user's data folder can take the file.
    rig.window.Config().SetDefaultPath(
        rig.folder.filePath(QStringLiteral("missing/TestConfig.cfg")));
    // A plain file stands where the fallback folder's parent should be. Nothing can be created
    // beneath it whatever rights the user has, whereas a write-protected folder would not stop an
    // administrator.
    QFile blocker(rig.folder.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    rig.window.Config().SetFallbackFolder(blocker.fileName() + QStringLiteral("/Tarvex"));
    rig.Find<QAction>("MnuFile_Save")->trigger();
    QCOMPARE(rig.answerer.Texts(), QStringList({"Open configure file fail!"}));
    QCOMPARE(rig.answerer.seen[0].Title, QStringLiteral("Module Setup"));
    // Closing shows the same message and still closes.
    rig.window.close();
    // Texts keeps growing during the test: one message from Save and one from the close make 2.
    QCOMPARE(rig.answerer.Texts().size(), 2);
    QVERIFY(!rig.window.isVisible());
}

void CommandsTest::closingSavesDefaultFile() {
    // Both ways of closing must save alike. The second turn has a new rig, so the file written by
    // the first is not found by the check that no file exists yet.
    for (const bool viaMenu : {false, true}) {
        WindowRig rig(kEnglish);
        rig.AddPort(1, QStringLiteral("ttyT1"));
        rig.window.Load();
        rig.window.show();
        const QString path = rig.window.Config().DefaultPath();
        QVERIFY(!QFile::exists(path));
        if (viaMenu)
            rig.Find<QAction>("MnuFile_Exit")->trigger();
        else
            rig.window.close();
        QVERIFY(!rig.window.isVisible());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 8679);
        // The file starts with the name of the module type, filled up with blanks to 20 bytes: 6
        // characters and 14 blanks.
        QCOMPARE(bytes.left(20), QByteArray("RX-930              "));
        // Nothing was edited, so the close asks no question; saveFallsBackToTheUserFolder shows
        // the question that an unsent edit brings up.
        QVERIFY(rig.answerer.seen.isEmpty());
    }
}

void CommandsTest::closingDuringSearchEndsTheWait() {
    // The close comes while the first port's probes wait out the protocol's time-outs.
    WindowRig rig(kEnglish, ExchangeTiming{});
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.AddPort(2, QStringLiteral("ttyT2"));
    rig.window.Load();
    rig.window.show();
    // Has to be set before the click, because click does not return until the search has ended.
    // The timer fires in the event loop that runs meanwhile.
    QTimer::singleShot(400, &rig.window, &QWidget::close);
    rig.Find<QPushButton>("cmdSearch")->click(); // returns once the search has unwound
    QTRY_VERIFY(!rig.window.isVisible());
    // The search ended with the close: the second port was never probed.
    for (const auto& written : rig.link.Written)
        QCOMPARE(written.first, int16_t(1));
    QVERIFY(!rig.engine.Busy());
    QVERIFY(!rig.link.IsOpen());
    // The close saves the configuration even though it cut a search short.
    QVERIFY(QFile::exists(rig.window.Config().DefaultPath()));
}

// The tool bar entries must be enabled and disabled together with their menu entries, and must
// start the same kind of work once a search has found a module.
void CommandsTest::toolBarFollowsTheMenu() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1")).AddModule(0, 2);
    rig.bus.SetInstant(true);
    rig.window.Load();
    QAction* read = rig.Find<QAction>("Toolbar1_Button_4");
    QAction* send = rig.Find<QAction>("Toolbar1_Button_5");
    // Before a search has found a module the menu refuses read and send, and so does the bar.
    QVERIFY(!read->isEnabled());
    QVERIFY(!send->isEnabled());
    // Triggered although disabled: neither the engine nor the link may notice.
    read->trigger();
    send->trigger();
    QVERIFY(!rig.engine.Busy());
    QVERIFY(rig.link.Written.isEmpty());

    rig.Find<QPushButton>("cmdSearch")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);
    QVERIFY(rig.Find<QAction>("MnuOperate_Read")->isEnabled());
    QVERIFY(read->isEnabled());
    QVERIFY(send->isEnabled());
    // Drops the traffic of the search, so that whatever Written holds at the end was sent by the
    // read.
    rig.link.Written.clear();
    read->trigger();
    QVERIFY(rig.engine.Busy());
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 10000);
    QVERIFY(!rig.link.Written.isEmpty());
}

void CommandsTest::messageBoxIcons() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1")).AddModule(0, 2);
    rig.bus.SetInstant(true);
    rig.window.Load();
    // A function and not a stored value, as seen grows with each box and the newest is wanted at
    // each check. At least one box must have been seen before it is called.
    const auto last = [&rig] { return rig.answerer.seen.last(); };

    // The outcome of a search informs.
    rig.Find<QPushButton>("cmdSearch")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);
    QCOMPARE(last().Text, QStringLiteral("Found 1 modules."));
    QCOMPARE(last().Icon, int(QMessageBox::Information));
    // The box leaves room for its whole title, short as its text is.
    QFont bold = rig.window.font();
    bold.setBold(true);
    QVERIFY(last().Width >= QFontMetrics(bold).horizontalAdvance(last().Title) + 100);

    // A choice between OK and Cancel asks.
    rig.answerer.SetCancel(true);
    rig.Find<QPushButton>("cmdFrame3Send")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 10000);
    QCOMPARE(last().Text, QStringLiteral("Only one module."));
    QCOMPARE(last().Icon, int(QMessageBox::Question));

    // A failure warns.
    rig.Find<QLineEdit>("txtVer")->setText(QStringLiteral("300"));
    QCOMPARE(last().Text, QStringLiteral("Input data error."));
    QCOMPARE(last().Icon, int(QMessageBox::Warning));
    // The module stays on the bus but its answer is held back, so the read ends with the failure
    // text instead of data.
    BusFault silent;
    silent.Kind = FaultKind::NoAnswer;
    rig.bus.BusOnPort(1).AddFault(silent);
    rig.Find<QPushButton>("cmdModuleInfoReceive")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 10000);
    QCOMPARE(last().Text, QStringLiteral("No respond."));
    QCOMPARE(last().Icon, int(QMessageBox::Warning));
}

void CommandsTest::openFailureGivesItsReasonAsDetail() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("/dev/ttyUSB0")).AddModule(0, 2);
    rig.window.Load();
    rig.link.RefuseOpen(1);
    // The device, the reason and the group given here are the three parts that turn up again in
    // the detail text below.
    rig.link.OpenError = {PortOpenError::Kind::PermissionDenied, QStringLiteral("/dev/ttyUSB0"),
                          QStringLiteral("Permission denied"), QStringLiteral("dialout")};
    rig.Find<QPushButton>("cmdModuleInfoReceive")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 10000);
    QCOMPARE(rig.answerer.seen.size(), 1);
    // The box says what it always said; the reason and the cure are in its detail.
    QCOMPARE(rig.answerer.seen[0].Text, QStringLiteral("Open COM port fail."));
    QCOMPARE(rig.answerer.seen[0].Detail,
             QStringLiteral("/dev/ttyUSB0: Permission denied. The device belongs to the group "
                            "\"dialout\": join it with \"sudo usermod -aG dialout $USER\", then "
                            "log out and in again."));
    // A failure without a reason from the link has no detail.
    rig.link.OpenError = {};
    // Calls the command directly instead of the button. The port is still refused, so the same
    // text appears a second time and only the detail differs.
    rig.commands.ModuleInfoReceive(rig.table.CurrentModule);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 10000);
    QCOMPARE(rig.answerer.seen.size(), 2);
    QCOMPARE(rig.answerer.seen[1].Text, QStringLiteral("Open COM port fail."));
    QCOMPARE(rig.answerer.seen[1].Detail, QString());
}

void CommandsTest::pageKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("pages"); // the page after each press, from the information page
    // The test starts on page 2, the last of three, so four presses cross the end in either
    // direction: forward goes 2, 0, 1, 2, 0 and backward 2, 1, 0, 2, 1.
    const QList<int> forward = {0, 1, 2, 0};
    const QList<int> backward = {1, 0, 2, 1};
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << forward;
    QTest::newRow("Ctrl+PgDown") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << forward;
    // Qt reports Shift+Tab as Key_Backtab and not as Key_Tab, with the Shift modifier still set.
    QTest::newRow("Ctrl+Shift+Tab")
        << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << backward;
    QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << backward;
}

void CommandsTest::pageKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, pages);
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.window.show();
    rig.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    auto* tabs = rig.Find<QTabBar>("TabStrip1");
    // The lists of expected pages count from here; another starting page would shift them.
    QCOMPARE(tabs->currentIndex(), 2);
    // Puts the focus into a text field, so the keys have to change the page even while a widget
    // that takes typing has the focus.
    rig.Find<QWidget>("txtVer")->setFocus();
    for (int page : pages) {
        // The focus widget is asked for again at each press, since a change of page can hide the
        // one that had the focus before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QCOMPARE(tabs->currentIndex(), page);
    }
    // While the lock greys the tabs out, the keys leave the page as it is.
    tabs->setEnabled(false);
    QTest::keyClick(&rig.window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tabs->currentIndex(), pages.last());
}

void CommandsTest::focusStaysAfterACommand() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1")).AddModule(0, 2);
    rig.bus.SetInstant(true);
    rig.window.Load();
    rig.window.show();
    rig.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    // The search comes first because the read button used below sits among the controls that are
    // available only after a module was found.
    rig.Find<QPushButton>("cmdSearch")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);

    // The button that started the command has the focus again once the command has ended.
    auto* read = rig.Find<QPushButton>("cmdFrame3Receive");
    read->setFocus();
    // The space bar presses the focused button, as a user at the keyboard would do it.
    QTest::keyClick(read, Qt::Key_Space);
    QVERIFY(rig.engine.Busy());
    // Qt takes the focus away from a widget that gets disabled, and the lock does that to this
    // button. The window therefore has to remember it and give the focus back.
    QVERIFY(rig.window.focusWidget() != read);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 10000);
    QCOMPARE(rig.window.focusWidget(), read);

    // A focus that the user moved while the command ran stays where the user put it.
    QTest::keyClick(read, Qt::Key_Space);
    QVERIFY(rig.engine.Busy());
    auto* search = rig.Find<QPushButton>("cmdSearch");
    // The search button stays enabled during an exchange and so can take the focus; a disabled one
    // could not.
    search->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 10000);
    QCOMPARE(rig.window.focusWidget(), search);
}

void CommandsTest::helpClosesByKeyAndOpensCentred_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

// Opens the help twice, with a move of the main window in between. The second round fails if the
// help keeps its first place instead of following the window.
void CommandsTest::helpClosesByKeyAndOpensCentred() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.window.move(140, 90);
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    for (int round = 0; round < 2; ++round) {
        rig.Find<QAction>("MnuHelp_Content")->trigger();
        // Looked up again in each round, so the test holds whether the window reuses its help or
        // makes a new one.
        auto* help = rig.window.findChild<QWidget*>(QStringLiteral("frmHelp"));
        QVERIFY(help && help->isVisible());
        const QPoint offset = help->frameGeometry().center() - rig.window.frameGeometry().center();
        // Both distances are added: 2 pixels across and 2 down still pass, 3 and 2 do not.
        QVERIFY2(offset.manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        help->activateWindow();
        // The window system activates a window in its own time, so the state is polled before a
        // key is sent.
        QTRY_COMPARE(QApplication::activeWindow(), help);
        // A window without a focus widget receives the key itself, as keyClick needs a widget to
        // send to.
        QTest::keyClick(help->focusWidget() ? help->focusWidget() : help, Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QVERIFY(!help->isVisible());
        // The main window moves; the help comes back over its new middle.
        rig.window.move(rig.window.pos() + QPoint(60, 40));
    }
}

void CommandsTest::saveFallsBackToTheUserFolder() {
    WindowRig rig(kSimplified);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    // An installed program's folder takes no file; the user's data folder is made when missing.
    rig.window.Config().SetDefaultPath(
        rig.folder.filePath(QStringLiteral("program/TestConfig.cfg")));
    const QString fallback = rig.folder.filePath(QStringLiteral("data/Tarvex/TestConfig.cfg"));
    rig.window.Config().SetFallbackFolder(rig.folder.filePath(QStringLiteral("data/Tarvex")));
    rig.table.Current().SerialNumber = 4321;
    rig.Find<QAction>("MnuFile_Save")->trigger();
    QVERIFY(rig.answerer.seen.isEmpty());
    QCOMPARE(QFileInfo(fallback).size(), 8679);
    // SavedPath must name the file actually written and not the default path. The status bar tells
    // the user the same place, as no box reports the change of folder.
    QCOMPARE(rig.window.Config().SavedPath(), fallback);
    QCOMPARE(rig.window.statusBar()->currentMessage(),
             QStringLiteral("配置已保存到%1。").arg(QDir::toNativeSeparators(fallback)));
    // A separate record filled from the file, so the comparison cannot pass on the value that is
    // still in the table.
    ModuleRecord back;
    QVERIFY(ReadConfigFile(fallback, back).Opened);
    QCOMPARE(back.SerialNumber, 4321);
    // The close saves there too, with no message but the question of the edit not sent.
    rig.table.Current().SerialNumber = 99;
    rig.window.close();
    QCOMPARE(rig.answerer.Texts(), QStringList{QStringLiteral("尚未发送，是否关闭？")});
    QVERIFY(ReadConfigFile(fallback, back).Opened);
    // The file held 4321 after Save, so 99 proves that the close wrote it once more.
    QCOMPARE(back.SerialNumber, 99);
}

void CommandsTest::saveMakesTheDataFolder() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    // An installed program: the default file is in the user's data folder from the start, and
    // a new user has none yet.
    const QString data = rig.folder.filePath(QStringLiteral("data/Tarvex/Tarvex"));
    const QString path = data + QStringLiteral("/TestConfig.cfg");
    rig.window.Config().SetDefaultPath(path);
    // Here the default file already lies in the fallback folder, so there is no second place to
    // turn to and the missing folder itself has to be made.
    rig.window.Config().SetFallbackFolder(data);
    QVERIFY(!QFileInfo::exists(data));
    rig.Find<QAction>("MnuFile_Save")->trigger();
    QVERIFY(rig.answerer.seen.isEmpty());
    QCOMPARE(QFileInfo(path).size(), 8679);
    QCOMPARE(rig.window.Config().SavedPath(), path);
    // The list must hold just this one name; a visible leftover of the write would fail here.
    QCOMPARE(QDir(data).entryList(QDir::Files), QStringList{"TestConfig.cfg"});
}

void CommandsTest::fileDialogsStartInTheDefaultFolder_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("Open") << "MnuFile_Open";
    QTest::newRow("Save As") << "MnuFile_SaveAs";
}

void CommandsTest::fileDialogsStartInTheDefaultFolder() {
    QFETCH(QString, entry);
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    // No folder is remembered (the tests keep no settings): the dialog opens where the default
    // file is, the data folder made for it.
    const QString data = rig.folder.filePath(QStringLiteral("data/Tarvex/Tarvex"));
    rig.window.Config().SetDefaultPath(data + QStringLiteral("/TestConfig.cfg"));
    rig.window.Config().SetFallbackFolder(data);
    rig.answerer.SetFile(QString());
    rig.Find<QAction>(entry)->trigger();
    QTRY_COMPARE(rig.answerer.seen.size(), 1);
    // The folder was missing before the trigger. A dialog can only stand in a folder that exists,
    // so the match also shows that it was made first.
    QCOMPARE(rig.answerer.seen[0].Folder, data);
    // Cancelled: nothing written.
    QVERIFY(!QFileInfo::exists(data + QStringLiteral("/TestConfig.cfg")));
}

void CommandsTest::openThatCannotReadSaysSo_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("folder") << "folder";
#ifdef Q_OS_UNIX
    // Named pipes and device files of this kind need a Unix system, and the last row relies on
    // Linux's /proc. The branches in the test follow the same condition.
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("device") << "device";
#endif
#ifdef Q_OS_LINUX
    // A regular file whose read fails (EIO): an error, not a short file.
    QTest::newRow("read error") << "mem";
#endif
}

void CommandsTest::openThatCannotReadSaysSo() {
    QFETCH(QString, what);
    WindowRig rig(kEnglish);
    rig.AddPort(6, QStringLiteral("ttyT6"));
    rig.window.Load();
    // The row's value picks the case and also serves as the name below the rig's folder. For
    // "missing" no branch applies, so the path names nothing.
    QString path = rig.folder.filePath(what);
    if (what == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
#ifdef Q_OS_UNIX
    } else if (what == QLatin1String("pipe")) {
        // No writer ever comes: opening it would hold the window for ever.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (what == QLatin1String("device")) {
        // This device delivers bytes without end, so the test finishes only if Open does not try
        // to read it through.
        path = QStringLiteral("/dev/zero");
    } else if (what == QLatin1String("mem")) {
        // Opens without trouble, but the read at its start fails because no memory is mapped at
        // address 0.
        path = QStringLiteral("/proc/self/mem");
#endif
    }
    ModuleRecord& record = rig.table.Current();
    record.SerialNumber = 1234;
    // Not the rig's port, which is 6. A successful Open would put 6 here, as in saveAsAndOpen, so
    // finding 9 afterwards shows that the record was left alone.
    record.ComPort = 9;
    rig.Find<QLineEdit>("txtModuleNumber")->setText(QStringLiteral("1234"));
    // Keeps ReleaseAllowed false. A successful Open would turn it true, so a value still false
    // below means that the failed one did not touch the engine.
    ExchangeEngine::ReleaseHold hold(rig.engine);
    // The open dialog itself offers neither a missing file nor a folder; the file may still go
    // between the choice and the read.
    rig.window.Config().OpenConfigFile(path);

    QCOMPARE(rig.answerer.Texts().last(), QStringLiteral("Open configure file fail!"));
    QCOMPARE(rig.answerer.seen.last().Title, QStringLiteral("Module Setup"));
    // Nothing changed: the record, its port, the engine's flags and the panel.
    QCOMPARE(record.SerialNumber, 1234);
    QCOMPARE(record.ComPort, int16_t(9));
    QVERIFY(!rig.engine.Diagnostics().ReleaseAllowed());
    QCOMPARE(rig.Find<QLineEdit>("txtModuleNumber")->text(), QStringLiteral("1234"));
}

void CommandsTest::refusedDuringACompositeCommand_data() {
    QTest::addColumn<bool>("balance");
    QTest::newRow("read everything") << false;
    QTest::newRow("balance wait") << true;
}

// A command of several steps has moments with no exchange in flight. The engine must count as busy
// through those too, or a change of module or file could slip in between two steps.
void CommandsTest::refusedDuringACompositeCommand() {
    QFETCH(bool, balance);
    // The balance's settling wait outlasts the checks below on the protocol's intervals.
    WindowRig rig(kEnglish, balance ? ExchangeTiming{} : ExchangeTiming::Fast());
    SimBus& bus = rig.AddPort(1, QStringLiteral("ttyT1"));
    bus.AddModule(0, 3); // balances its bridges itself
    rig.window.Load();
    rig.window.Bridge().AddModuleTab(QStringLiteral("1 RX-820"));
    rig.window.Bridge().AddModuleTab(QStringLiteral("2 RX-820"));
    rig.table.ModuleCount = 2;
    rig.table.Current().ComPort = 1;
    rig.answerer.SetFile(rig.folder.filePath(QStringLiteral("any.cfg")));
    rig.Find<QAction>("MnuFile_SaveAs")->trigger();
    // Forgets the Save As dialog, because the check after Open expects an empty list. The file it
    // wrote stays, so an Open that got through would find something to load.
    rig.answerer.seen.clear();

    if (balance) {
        // The balance answers at once and then waits its three seconds.
        bus.SetInstant(true);
        rig.commands.Balance(rig.table.CurrentModule);
        QTRY_COMPARE_WITH_TIMEOUT(rig.link.Written.size(), 1, 2000);
        // After 600 ms the answer is in and the settling wait is running, so the refusals below
        // are tried while nothing is on the line.
        QTest::qWait(600);
    } else {
        bus.SetInstant(true);
        // click does nothing on a disabled button, and no search has run here that would have
        // enabled it.
        rig.Find<QPushButton>("cmdFrame3Receive")->setEnabled(true);
        rig.Find<QPushButton>("cmdFrame3Receive")->click();
    }
    QVERIFY(rig.engine.Busy());
    const qsizetype written = rig.link.Written.size();

    auto* tabs = rig.Find<QTabBar>("TabStripCom");
    tabs->setCurrentIndex(1);
    QCOMPARE(rig.table.CurrentModule, 0);
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(!rig.window.statusBar()->currentMessage().isEmpty());

    rig.window.statusBar()->clearMessage();
    // Enabled by force, so that the trigger gets past the greyed entry and meets the refusal of
    // the command itself.
    rig.Find<QAction>("MnuOperate_Read")->setEnabled(true);
    rig.Find<QAction>("MnuOperate_Read")->trigger();
    QVERIFY(!rig.window.statusBar()->currentMessage().isEmpty());

    rig.window.statusBar()->clearMessage();
    rig.Find<QAction>("MnuFile_Open")->trigger();
    QVERIFY(rig.answerer.seen.isEmpty()); // no dialog
    QVERIFY(!rig.window.statusBar()->currentMessage().isEmpty());
    if (balance)
        QCOMPARE(rig.link.Written.size(), written); // still waiting, nothing else sent

    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);
    // A refused change of tab is dropped and not kept for later: module 0 is still current after
    // the command has ended.
    QCOMPARE(rig.table.CurrentModule, 0);
}

void CommandsTest::closingDuringABatchSavesAndEnds() {
    // On the protocol's intervals and at the line rate the read is still running at the close.
    WindowRig rig(kEnglish, ExchangeTiming{});
    rig.AddPort(1, QStringLiteral("ttyT1")).AddModule(0, 1); // 16 channels, at the line rate
    rig.window.Load();
    rig.window.show();
    rig.table.Current().ComPort = 1;
    rig.commands.ReadAll(rig.table.CurrentModule);
    QVERIFY(rig.engine.Busy());
    QTest::qWait(300);
    rig.window.close();
    QVERIFY(!rig.window.isVisible());
    // No wait stands between the close and this check, so the close itself must have ended the
    // batch before it returned.
    QVERIFY(!rig.engine.Busy());
    QVERIFY(!rig.link.IsOpen());
    QCOMPARE(QFileInfo(rig.window.Config().DefaultPath()).size(), 8679);
    // Nothing more goes out once the window has closed.
    const qsizetype written = rig.link.Written.size();
    // The wait runs the event loop and gives a timer left over from the batch the chance to write.
    // Without it the count could not grow and the check would prove nothing.
    QTest::qWait(500);
    QCOMPARE(rig.link.Written.size(), written);
}
