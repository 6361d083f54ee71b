/*
 * Drives the main window with its real engine, commands and module table over an in-process bus,
 * and checks what the user sees, what the module records hold and what is written to disk. A
 * typical test builds a WindowRig for one locale identifier, lists a port, calls Load() and then
 * works the controls by object name. AddPort comes before Load(), because start-up fills the port
 * box and reports a missing port. A bus command can still be running when its click returns, so
 * such tests wait for the engine to be idle before they judge the result. Dialogs are answered and
 * recorded by the rig's answerer.
 */
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QToolBar>

#include "dialogs/AboutBox.h"
#include "tests/ui/WindowRig.h"
#include "ui/Twips.h"

namespace {

// These go to WindowRig as the system's locale identifier, so the language under test does not
// depend on the machine that runs the tests.
constexpr int kEnglish = 1033;
constexpr int kTraditional = 1028;
constexpr int kSimplified = 2052;
constexpr int kGerman = 1031;

// Every control that the busy lock covers.
const char* const kBusyLock[] = {
    "cmdBeckon",
    "cmdFrame1Receive",
    "cmdFrame1Send",
    "cmdFrame2Receive",
    "cmdFrame2Send",
    "cmdFrame3Receive",
    "cmdFrame3Send",
    "cmdModuleInfoReceive",
    "cmdModuleInfoSend",
    "cmdNoOperateReceive_0",
    "cmdNoOperateReceive_1",
    "cmdNoOperateSend_0",
    "cmdNoOperateSend_1",
    "cmdReceive_0",
    "cmdReceive_1",
    "cmdSend_0",
    "cmdSend_1",
    "cmdBalance",
    "lblModule_11",
    "cmbModuleIndex",
};

// The control's own enabled state, whatever its frame's.
bool OwnEnabled(const QWidget* widget) {
    // isEnabled() is also false when a parent is disabled, and Frame3 is disabled both during and
    // after an exchange. Qt sets this attribute when the widget itself is disabled by a call, so a
    // button inside a disabled frame can still be judged on its own.
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

// Captions are returned with their trailing spaces, which searchReachesItsTabs compares; a bar
// without tabs gives an empty list.
QStringList TabCaptions(const QTabBar* bar) {
    QStringList captions;
    for (int i = 0; i < bar->count(); ++i)
        captions.append(bar->tabText(i));
    return captions;
}

} // namespace

// A slot that needs the window builds its own rig, so no record, file or recorded dialog carries
// over to the next one. englishTexts and helpOpensAtContents build one rig per language, and
// closingSavesDefaultFile one per way of closing.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startUp_data();
    void startUp();
    void startUpWithoutPort_data();
    void startUpWithoutPort();
    void englishTexts_data();
    void englishTexts();
    void chineseStaysWhereNothingReplacesIt();
    void everyNamedControlExists();
    void toolBarButtons();
    void menuShortcuts();
    void minimumWidthAndMargins();
    void pageTabs();
    void busyLockDuringExchange();
    void busyRefusesModuleTabAndOpen();
    void serialNumberRejectsTheFifthDigit();
    void numberBoxesTakeDigitsOnly();
    void emptyVersionStoresZero();
    void unknownGainCodeShowsUnknown();
    void choosingEntriesStoresCodes_data();
    void choosingEntriesStoresCodes();
    void aboutTexts_data();
    void aboutTexts();
    void aboutFromMenu();
    void helpOpensAtContents();
    void searchReachesItsTabs();
    void moduleTabWithOneModuleChangesNothing();
    void saveAsAndOpen();
    void saveFailureIsReported();
    void closingSavesDefaultFile();
    void closingDuringSearchEndsTheWait();
};

// The language column is the number kept in the module table: 1033 gives 2, 1028 gives 0 and 2052
// gives 1. Numbers 0 and 2 show the same English texts here, so the number alone tells them apart.
void MainWindowTest::startUp_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("search");
    QTest::newRow("1033 English") << kEnglish << 2 << "Tarvex"
                                  << "Search";
    QTest::newRow("1028 English") << kTraditional << 0 << "Tarvex"
                                  << "Search";
    QTest::newRow("2052 Chinese") << kSimplified << 1 << "模块参数设置"
                                  << "搜索模块";
    QTest::newRow("1031 Chinese") << kGerman << 1 << "模块参数设置"
                                  << "搜索模块";
}

// Loads the window with one port listed and checks the state before a search: no module counted,
// blank boxes, and channel commands that cannot be used yet.
void MainWindowTest::startUp() {
    QFETCH(int, lcid);
    QFETCH(int, language);
    QFETCH(QString, caption);
    QFETCH(QString, search);

    WindowRig rig(lcid);
    rig.AddPort(7, QStringLiteral("ttyT7"));
    // Cleared beforehand, so that the -1 found after Load() must have been written by start-up and
    // cannot be left over from the table's construction.
    rig.table.BalanceMask.fill(0);
    rig.window.Load();

    QVERIFY(rig.answerer.seen.isEmpty());
    QCOMPARE(rig.table.Language, language);
    QCOMPARE(rig.window.windowTitle(), caption);
    QCOMPARE(rig.Find<QPushButton>("cmdSearch")->text(), search);
    // A current record exists although no module has been counted: index 0 is valid while
    // ModuleCount is 0, and start-up puts the listed port, 7, into that record.
    QCOMPARE(rig.table.CurrentModule, 0);
    QCOMPARE(rig.table.ModuleCount, 0);
    QVERIFY(!rig.table.Searching);
    QVERIFY(rig.engine.ReleaseAllowed);
    QVERIFY(!rig.engine.ShowingResponse);
    QCOMPARE(rig.table.Current().ComPort, int16_t(7));
    QCOMPARE(rig.Find<QComboBox>("cmbComPort")->currentIndex(), 0);
    // The fill shows "COM" and the record's port number.
    QCOMPARE(rig.Find<QComboBox>("cmbComPort")->currentText(), QStringLiteral("COM7"));
    // As a 32-bit two's complement number, -1 has all its bits set.
    for (int32_t mask : rig.table.BalanceMask)
        QCOMPARE(mask, -1);

    // Nothing shows as known before a search.
    for (const char* name : {"cmbModuleType", "cmbBalanceType", "cmbExcitationType", "cmbACType",
                             "cmbFilterType", "cmbHoldType", "cmbIntegral", "cmbGainType",
                             "cmbZeroType", "cmbAdjustType", "cmbModuleIndex"})
        QVERIFY2(rig.Find<QComboBox>(name)->currentText().isEmpty(), name);
    QVERIFY(rig.Find<QLineEdit>("txtModuleNumber")->text().isEmpty());
    QVERIFY(rig.Find<QLineEdit>("txtVer")->text().isEmpty());

    for (const char* name : {"Frame1", "cmdFrame3Receive", "cmdFrame1Send", "cmdBalance",
                             "cmdFrame3Send", "lblModule_11"})
        QVERIFY2(!rig.Find<QWidget>(name)->isEnabled(), name);
    // The information page can be used before a search. busyLockDuringExchange relies on that when
    // it clicks the read button straight after Load().
    QVERIFY(rig.Find<QWidget>("Frame3")->isEnabled());
    QVERIFY(rig.Find<QWidget>("cmdModuleInfoReceive")->isEnabled());
    for (const char* name : {"MnuOperate_Read", "MnuOperate_Send", "MnuOperate_Balance"})
        QVERIFY2(!rig.Find<QAction>(name)->isEnabled(), name);
    QVERIFY(rig.Find<QAction>("MnuOperate_Search")->isEnabled());
    // The window is not shown in this test, so isVisible() would be false for its children in any
    // case. isHidden() tells whether the control itself was hidden.
    QVERIFY(rig.Find<QWidget>("cmdBalance")->isHidden());
    QVERIFY(rig.Find<QWidget>("cmdBeckon")->isHidden());
    QVERIFY(rig.Find<QWidget>("ProgressBarModule")->isHidden());
    QCOMPARE(rig.Find<QTabBar>("TabStripCom")->count(), 0);
    // The preview of the information frame is there, made from the start-up record.
    QVERIFY(rig.Find<QLabel>("lblModuleString")
                ->text()
                .startsWith(QStringLiteral("AA  AA  33  FF  12")));
}

void MainWindowTest::startUpWithoutPort_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QString>("message");
    QTest::newRow("English") << kEnglish << "No COM port in the computer.";
    QTest::newRow("Chinese") << kSimplified << "当前系统中没有串口，无法正常操作。";
}

// No port is added, so the rig's listing function returns an empty list and Load() has to report
// it.
void MainWindowTest::startUpWithoutPort() {
    QFETCH(int, lcid);
    QFETCH(QString, message);
    WindowRig rig(lcid);
    rig.window.Load();
    QCOMPARE(rig.answerer.seen.size(), 1);
    // The title is the same in both languages, unlike that of the input error message, which is
    // translated.
    QCOMPARE(rig.answerer.seen[0].Title, QStringLiteral("Tarvex"));
    QCOMPARE(rig.answerer.seen[0].Text, message);
    QCOMPARE(rig.Find<QComboBox>("cmbComPort")->count(), 0);
    // Start-up goes on: the panel was filled and emptied, the buttons are disabled.
    QVERIFY(!rig.Find<QWidget>("Frame1")->isEnabled());
}

// A row holds an object name, its text under 1033 and its text under 2052. The ampersand marks the
// key that opens the entry, as x in E&xit; the Chinese texts carry that letter in brackets, and so
// does the English Send(&T).
void MainWindowTest::englishTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::newRow("Frame6") << "Frame6"
                            << "Order"
                            << "操作区";
    QTest::newRow("cmdFrame3Receive") << "cmdFrame3Receive"
                                      << "Read"
                                      << "读取";
    QTest::newRow("cmdFrame1Send") << "cmdFrame1Send"
                                   << "Send"
                                   << "发送";
    QTest::newRow("cmdBalance") << "cmdBalance"
                                << "Balance"
                                << "桥路平衡";
    QTest::newRow("cmdFrame3Send") << "cmdFrame3Send"
                                   << "Module Index"
                                   << "修改模块卡号";
    QTest::newRow("Text1") << "Text1"
                           << "COM Port"
                           << "串口地址";
    QTest::newRow("lblModule_11") << "lblModule_11"
                                  << "Module Index"
                                  << "模块卡号";
    QTest::newRow("cmdSearch") << "cmdSearch"
                               << "Search"
                               << "搜索模块";
    QTest::newRow("Frame3") << "Frame3"
                            << "Module Information"
                            << "模块信息";
    QTest::newRow("lblModule_1") << "lblModule_1"
                                 << "Type"
                                 << "产品类型";
    QTest::newRow("lblModule_0") << "lblModule_0"
                                 << "serial num."
                                 << "产品序号";
    QTest::newRow("lblModule_2") << "lblModule_2"
                                 << "Ver."
                                 << "版本";
    QTest::newRow("lblModule_10") << "lblModule_10"
                                  << "Balance"
                                  << "桥平衡";
    QTest::newRow("lblModule_3") << "lblModule_3"
                                 << "Excitation"
                                 << "激励类型";
    QTest::newRow("lblModule_4") << "lblModule_4"
                                 << "Coupling"
                                 << "AC耦合";
    QTest::newRow("lblModule_6") << "lblModule_6"
                                 << "Filter"
                                 << "低通滤波";
    QTest::newRow("lblModule_7") << "lblModule_7"
                                 << "SSH"
                                 << "同步采保";
    QTest::newRow("lblModule_8") << "lblModule_8"
                                 << "Zero Adjust"
                                 << "零点调整";
    QTest::newRow("lblModule_9") << "lblModule_9"
                                 << "Gain Adjust"
                                 << "增益调整";
    QTest::newRow("lblModule_5") << "lblModule_5"
                                 << "Gain"
                                 << "放大倍数";
    QTest::newRow("lblModule_12") << "lblModule_12"
                                  << "Integral"
                                  << "积分";
    QTest::newRow("Frame1") << "Frame1"
                            << "Channel Setup"
                            << "参数设置";
    QTest::newRow("lblCaption") << "lblCaption"
                                << "Channel Setup"
                                << "各个通道参数设置";
    QTest::newRow("MnuFile") << "MnuFile"
                             << "&File"
                             << "文件(&F)";
    QTest::newRow("MnuFile_Open") << "MnuFile_Open"
                                  << "&Open"
                                  << "打开(&O)";
    QTest::newRow("MnuFile_Save") << "MnuFile_Save"
                                  << "&Save"
                                  << "保存(&S)";
    QTest::newRow("MnuFile_SaveAs") << "MnuFile_SaveAs"
                                    << "Save &As"
                                    << "另存为(&A)";
    QTest::newRow("MnuFile_Exit") << "MnuFile_Exit"
                                  << "E&xit"
                                  << "退出(&X)";
    QTest::newRow("MnuOperate") << "MnuOperate"
                                << "&Operate"
                                << "操作(&O)";
    QTest::newRow("MnuOperate_Search") << "MnuOperate_Search"
                                       << "&Search"
                                       << "搜索(&S)";
    QTest::newRow("MnuOperate_Send") << "MnuOperate_Send"
                                     << "Send(&T)"
                                     << "发送(&T)";
    QTest::newRow("MnuOperate_Read") << "MnuOperate_Read"
                                     << "&Read"
                                     << "读取(&R)";
    QTest::newRow("MnuOperate_Balance") << "MnuOperate_Balance"
                                        << "B&alance"
                                        << "桥路平衡(&A)";
    QTest::newRow("MnuOperate_Beckon") << "MnuOperate_Beckon"
                                       << "&Beckon"
                                       << "召唤(&B)";
    QTest::newRow("MnuHelp") << "MnuHelp"
                             << "&Help"
                             << "帮助(&H)";
    QTest::newRow("MnuHelp_Content") << "MnuHelp_Content"
                                     << "&Content"
                                     << "内容(&C)";
    QTest::newRow("MnuHelp_About") << "MnuHelp_About"
                                   << "&About..."
                                   << "关于...(&A)";
}

namespace {

// Qt gives these types no common text getter, so the casts are tried in turn. A group box and a
// menu have a title, the others a text, and QAbstractButton covers every kind of button. An object
// of another type yields a marker that no row expects, so the comparison fails and shows it.
QString TextOf(QObject* object) {
    if (auto* box = qobject_cast<QGroupBox*>(object))
        return box->title();
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return edit->text();
    if (auto* menu = qobject_cast<QMenu*>(object))
        return menu->title();
    if (auto* action = qobject_cast<QAction*>(object))
        return action->text();
    return QStringLiteral("<no text>");
}

} // namespace

// Each row needs two windows, because the language is chosen during Load() from the identifier
// given to the rig.
void MainWindowTest::englishTexts() {
    QFETCH(QString, name);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    for (int lcid : {kEnglish, kSimplified}) {
        WindowRig rig(lcid);
        rig.AddPort(1, QStringLiteral("ttyT1"));
        rig.window.Load();
        // QObject is the base that widgets and actions share, so one lookup serves controls and
        // menu entries alike.
        QObject* control = rig.window.findChild<QObject*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(TextOf(control), lcid == kEnglish ? english : chinese);
    }
}

// With an English window these page tabs, information buttons, tool tip and channel tabs still
// carry their Chinese texts. Giving one of them an English text in Load() makes this test fail.
void MainWindowTest::chineseStaysWhereNothingReplacesIt() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    QCOMPARE(TabCaptions(rig.Find<QTabBar>("TabStrip1")),
             QStringList({"操作参数设置", "非操作参数设置", "模块信息设置"}));
    QCOMPARE(rig.Find<QPushButton>("cmdModuleInfoReceive")->text(), QStringLiteral("读取模块参数"));
    QCOMPARE(rig.Find<QPushButton>("cmdModuleInfoSend")->text(), QStringLiteral("发送模块参数"));
    QCOMPARE(rig.Find<QAction>("Toolbar1_Button_1")->toolTip(), QStringLiteral("打开配置文件"));
    QCOMPARE(TabCaptions(rig.Find<QTabBar>("TabStripOperate")),
             QStringList({"1-4通道", "5-8通道"}));
}

// The object names are the way in which the tests reach the controls, so a renamed or missing
// control is reported here by its name. Load() is not called: the controls must exist as soon as
// the window has been constructed.
void MainWindowTest::everyNamedControlExists() {
    WindowRig rig(kEnglish);
    QStringList names = {"frmMain",
                         "Toolbar1",
                         "TabStripCom",
                         "cmdSearch",
                         "ProgressBarModule",
                         "Frame6",
                         "cmdFrame3Receive",
                         "cmdFrame1Send",
                         "cmdBalance",
                         "cmdFrame3Send",
                         "cmbComPort",
                         "Text1",
                         "cmbModuleIndex",
                         "lblModule_11",
                         "cmdBeckon",
                         "TabStrip1",
                         "Frame1",
                         "Frame2",
                         "Frame3",
                         "MSHGridOperate",
                         "MSHGridCalibration",
                         "MSHGridNoOperate",
                         "TabStripOperate",
                         "TabStripNoOperate",
                         "lblCaption",
                         "cmbGain",
                         "Option1_0",
                         "Option1_1",
                         "txtOperate",
                         "cmdShow",
                         "cmdFrame1Receive",
                         "cmdFrame2Receive",
                         "cmdFrame2Send",
                         "Frame4",
                         "Frame5",
                         "Label1",
                         "Label2",
                         "Label3",
                         "Label4",
                         "cmbModuleType",
                         "txtModuleNumber",
                         "txtVer",
                         "cmbBalanceType",
                         "cmbExcitationType",
                         "cmbACType",
                         "cmbFilterType",
                         "cmbHoldType",
                         "cmbZeroType",
                         "cmbAdjustType",
                         "cmbIntegral",
                         "cmbGainType",
                         "cmdModuleInfoReceive",
                         "cmdModuleInfoSend",
                         "lblModuleString",
                         "lblModuleReturnString",
                         "txtEdit",
                         "txtCalibration"};
    // Control arrays carry their index as a suffix. This loop adds eight names, from cmdSend_0 to
    // cmdNoOperateReceive_1.
    for (int i = 0; i < 2; ++i) {
        for (const char* array :
             {"cmdSend_%1", "cmdReceive_%1", "cmdNoOperateSend_%1", "cmdNoOperateReceive_%1"})
            names.append(QString::fromLatin1(array).arg(i));
    }
    // Sixteen names, four for each of the sent and returned frame labels of the two channel pages.
    for (int i = 0; i < 4; ++i) {
        for (const char* array :
             {"lblModuleOperateString_%1", "lblModuleOperateReturnString_%1",
              "lblModuleNoOperateString_%1", "lblModuleNoOperateReturnString_%1"})
            names.append(QString::fromLatin1(array).arg(i));
    }
    // The bound is inclusive here, which makes thirteen labels, 0 to 12, while the txtModulePar
    // boxes below are twelve, 0 to 11.
    for (int i = 0; i <= 12; ++i)
        names.append(QStringLiteral("lblModule_%1").arg(i));
    for (int i = 0; i < 12; ++i)
        names.append(QStringLiteral("txtModulePar_%1").arg(i));
    for (const QString& name : names) {
        // findChild looks through descendants and does not return the window itself, so frmMain is
        // compared with the window's own name instead.
        QVERIFY2(name == "frmMain" ? rig.window.objectName() == name
                                   : rig.window.findChild<QObject*>(name) != nullptr,
                 qPrintable(name));
    }
    // These boxes exist but must be hidden. unknownGainCodeShowsUnknown reads them as copies of
    // the texts shown in the panel.
    for (int i = 0; i < 12; ++i)
        QVERIFY(rig.Find<QLineEdit>(QStringLiteral("txtModulePar_%1").arg(i))->isHidden());
}

// The tool bar is complete without Load(), since it is built together with the window.
void MainWindowTest::toolBarButtons() {
    WindowRig rig(kEnglish);
    const QList<QAction*> actions = rig.Find<QToolBar>("Toolbar1")->actions();
    // Separators are actions too: five buttons and two separators make seven. The empty strings in
    // the list of tips stand at the separators' positions, 2 and 5, to keep both lists on the same
    // index.
    QCOMPARE(actions.size(), 7);
    const QStringList tips = {
        "打开配置文件", "保存配置文件", "", "读取配置数据", "发送配置数据", "", "帮助信息"};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(actions[i]->isSeparator(), i == 2 || i == 5);
        if (!actions[i]->isSeparator()) {
            // A button has an icon and no text, so its tip is the one place where its purpose is
            // put into words.
            QCOMPARE(actions[i]->toolTip(), tips[i]);
            QVERIFY(!actions[i]->icon().isNull());
            QVERIFY(actions[i]->text().isEmpty());
        }
    }
}

// The shortcuts are in place before Load(). Ctrl+A and Ctrl+X belong to Save As and Exit here, not
// to the usual select all and cut.
void MainWindowTest::menuShortcuts() {
    WindowRig rig(kEnglish);
    const QList<QPair<const char*, QKeySequence>> shortcuts = {
        {"MnuFile_Open", QKeySequence(QStringLiteral("Ctrl+O"))},
        {"MnuFile_Save", QKeySequence(QStringLiteral("Ctrl+S"))},
        {"MnuFile_SaveAs", QKeySequence(QStringLiteral("Ctrl+A"))},
        {"MnuFile_Exit", QKeySequence(QStringLiteral("Ctrl+X"))},
        {"MnuOperate_Send", QKeySequence(QStringLiteral("Ctrl+T"))},
        {"MnuOperate_Read", QKeySequence(QStringLiteral("Ctrl+R"))},
        {"MnuHelp_Content", QKeySequence(QStringLiteral("F1"))},
    };
    for (const auto& [name, keys] : shortcuts)
        QCOMPARE(rig.Find<QAction>(QString::fromLatin1(name))->shortcut(), keys);
}

// Checks that the width has a lower limit and that the frames follow the window at fixed
// distances. The distances are in twips, of which there are 1440 to the inch: at 96 dots per inch
// 15 twips make a pixel, so the 8000 twips of the minimum are about 533 pixels and the margin of
// 455 about 30.
void MainWindowTest::minimumWidthAndMargins() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.window.show();
    // The sizes are not final until the platform has shown the window, so measuring has to wait
    // for that.
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    // Start-up shows the information page, with Frame1 hidden. Its own page must be in front for
    // the layout to give it and its grid a current size.
    rig.Find<QTabBar>("TabStrip1")->setCurrentIndex(0);
    // Taken before the first resize, so that a rule which also touches the height is noticed in
    // the loop below.
    const int height = rig.window.height();
    const int minimum = Twips(&rig.window, 8000);
    // 6000 twips lie below the minimum, so the window must come to rest at 8000. The platform may
    // apply a new size later, hence the waiting comparison.
    rig.window.resize(Twips(&rig.window, 6000), rig.window.height());
    QTRY_COMPARE(rig.window.width(), minimum);

    // Measuring at the minimum and again 400 pixels wider shows that the distances stay the same,
    // so the frames take up the added width.
    for (int width : {minimum, minimum + 400}) {
        rig.window.resize(width, rig.window.height());
        QTRY_COMPARE(rig.window.width(), width);
        // Layout work set off by the resize can still be queued, and the widths would then be
        // those of the previous size.
        QApplication::processEvents();
        const int inner = rig.window.centralWidget()->width();
        // Conversions from twips are rounded to whole pixels and such errors can add up in a
        // difference, so two pixels are tolerated.
        const auto near = [](int actual, int expected) { return std::abs(actual - expected) <= 2; };
        QVERIFY2(near(rig.Find<QWidget>("Frame1")->width(), inner - Twips(&rig.window, 455)),
                 "Frame1 455 twips narrower than the inner width");
        QVERIFY2(
            near(rig.Find<QWidget>("TabStripComFrame")->width(), inner - Twips(&rig.window, 210)),
            "TabStripCom 210 twips narrower than the inner width");
        // The grid is measured against Frame1 and not against the window, so an error in the width
        // of Frame1 does not count twice.
        QVERIFY2(near(rig.Find<QWidget>("MSHGridOperate")->width(),
                      rig.Find<QWidget>("Frame1")->width() - Twips(&rig.window, 235)),
                 "grid 235 twips narrower than Frame1");
        // Heights are not changed.
        QCOMPARE(rig.window.height(), height);
    }
}

// Tab index n shows the frame numbered n + 1 and hides the other two. The checks use isHidden()
// because the window itself is not shown.
void MainWindowTest::pageTabs() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    auto* tabs = rig.Find<QTabBar>("TabStrip1");
    QWidget* frame1 = rig.Find<QWidget>("Frame1");
    QWidget* frame2 = rig.Find<QWidget>("Frame2");
    QWidget* frame3 = rig.Find<QWidget>("Frame3");
    // The information page comes first.
    QCOMPARE(tabs->currentIndex(), 2);
    QVERIFY(frame1->isHidden() && frame2->isHidden() && !frame3->isHidden());
    tabs->setCurrentIndex(1);
    QVERIFY(frame1->isHidden() && !frame2->isHidden() && frame3->isHidden());
    tabs->setCurrentIndex(2);
    QVERIFY(frame1->isHidden() && frame2->isHidden() && !frame3->isHidden());
    tabs->setCurrentIndex(0);
    QVERIFY(!frame1->isHidden() && frame2->isHidden() && frame3->isHidden());
}

// Reads module information from one simulated module and compares the controls during the exchange
// with those after it. A module has to be on the bus, as ExchangeFailed must be false at the end.
void MainWindowTest::busyLockDuringExchange() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1")).AddModule(0, 2); // answers at the line rate
    rig.window.Load();
    QPushButton* search = rig.Find<QPushButton>("cmdSearch");

    rig.Find<QPushButton>("cmdModuleInfoReceive")->click();
    // The click returns while the exchange is in flight. No events are processed between the
    // following checks, so the locked state holds still while it is read.
    QVERIFY(rig.engine.Busy());
    for (const char* name : kBusyLock)
        QVERIFY2(!OwnEnabled(rig.Find<QWidget>(name)), name);
    QVERIFY(!rig.Find<QWidget>("TabStrip1")->isEnabled());
    QVERIFY(!rig.Find<QWidget>("Frame3")->isEnabled());
    // The search button is outside the lock. Pressing it while busy is therefore possible, and the
    // refusal has to come from the command itself.
    QVERIFY(search->isEnabled());

    // A second command while the first is in flight is refused and says so.
    search->click();
    QVERIFY(!rig.window.statusBar()->currentMessage().isEmpty());

    // Waiting also processes events, which the exchange needs to finish; five seconds is the upper
    // limit.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 5000);
    QVERIFY(!rig.engine.ExchangeFailed);
    QVERIFY(rig.answerer.seen.isEmpty());
    // The controls' own state is tested here because Frame3 stays disabled after the read, and
    // isEnabled() would be false for the buttons inside it.
    for (const char* name : kBusyLock)
        QVERIFY2(OwnEnabled(rig.Find<QWidget>(name)), name);
    QVERIFY(rig.Find<QWidget>("TabStrip1")->isEnabled());
    QVERIFY(!rig.Find<QWidget>("Frame3")->isEnabled());
    QVERIFY(rig.Find<QWidget>("Frame2")->isEnabled());
    // The answer begins with the same three bytes as the frame that start-up previews for sending.
    QVERIFY(
        rig.Find<QLabel>("lblModuleReturnString")->text().startsWith(QStringLiteral("AA  AA  33")));
}

// While an answer is due, the current record must stay the current one. The test tries to change
// it by a module tab and by opening a file, then repeats the tab change when the engine is idle.
void MainWindowTest::busyRefusesModuleTabAndOpen() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1")).AddModule(0, 2);
    rig.window.Load();
    // Two modules are set up by hand instead of by a search. The tabs alone are not enough: with a
    // ModuleCount of 1 a tab change would be ignored for that reason, and the test would prove
    // nothing about the busy state.
    rig.window.AddModuleTab(QStringLiteral("1 RX-930"));
    rig.window.AddModuleTab(QStringLiteral("2 RX-930"));
    rig.table.ModuleCount = 2;
    // The file does not exist and need not, since the refusal must come before a file dialog
    // appears. An opened dialog would show up in the answerer's list.
    rig.answerer.SetFile(rig.folder.filePath(QStringLiteral("any.cfg")));

    rig.Find<QPushButton>("cmdModuleInfoReceive")->click();
    QVERIFY(rig.engine.Busy());
    // Another current record, or a loaded one, would take the answer in flight.
    rig.Find<QTabBar>("TabStripCom")->setCurrentIndex(1);
    QCOMPARE(rig.table.CurrentModule, 0);
    // The bar was set to 1, so the window has to put it back to 0 to keep the tab and the current
    // record in agreement.
    QCOMPARE(rig.Find<QTabBar>("TabStripCom")->currentIndex(), 0);
    QVERIFY(!rig.window.statusBar()->currentMessage().isEmpty());
    // Cleared so that the next message can be credited to the refused Open and not to the refused
    // tab.
    rig.window.statusBar()->clearMessage();
    rig.Find<QAction>("MnuFile_Open")->trigger();
    QVERIFY(rig.answerer.seen.isEmpty());
    QVERIFY(!rig.window.statusBar()->currentMessage().isEmpty());

    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 5000);
    // The same change succeeds once the engine is idle, which shows that the exchange was the
    // reason for the refusal.
    rig.Find<QTabBar>("TabStripCom")->setCurrentIndex(1);
    QCOMPARE(rig.table.CurrentModule, 1);
}

// A refused number stays in the box, so box and record differ for a while: 70000 is shown and 7000
// is stored. The selection lets the next key start the number afresh.
void MainWindowTest::serialNumberRejectsTheFifthDigit() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    auto* box = rig.Find<QLineEdit>("txtModuleNumber");
    box->setFocus();
    // The record follows the typing without a confirming key, so it holds 7000 as soon as the
    // fourth digit is in.
    QTest::keyClicks(box, QStringLiteral("7000"));
    QCOMPARE(rig.table.Current().SerialNumber, 7000);
    QVERIFY(rig.answerer.seen.isEmpty());

    // This makes 70000. One message must appear, and the record must keep its last accepted value.
    QTest::keyClick(box, Qt::Key_0);
    QCOMPARE(rig.answerer.seen.size(), 1);
    QCOMPARE(rig.answerer.seen[0].Text, QStringLiteral("Input data error."));
    QCOMPARE(rig.answerer.seen[0].Title, QStringLiteral("Module Setup"));
    QCOMPARE(rig.table.Current().SerialNumber, 7000);
    QCOMPARE(box->text(), QStringLiteral("70000"));
    QCOMPARE(box->selectionStart(), 0);
    QCOMPARE(box->selectedText(), QStringLiteral("70000"));

    // The next key replaces the selected text.
    QTest::keyClick(box, Qt::Key_5);
    QCOMPARE(box->text(), QStringLiteral("5"));
    QCOMPARE(rig.table.Current().SerialNumber, 5);
}

// Two kinds of bad input are told apart: a key that is no digit is dropped silently, while a
// number that is too large raises a message. The single recorded dialog at the end belongs to the
// second kind.
void MainWindowTest::numberBoxesTakeDigitsOnly() {
    WindowRig rig(kSimplified);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    auto* box = rig.Find<QLineEdit>("txtVer");
    // Of these six keys the letter, the minus, the point and the space are dropped, which leaves
    // 12.
    QTest::keyClicks(box, QStringLiteral("1a-.2 "));
    QCOMPARE(box->text(), QStringLiteral("12"));
    QCOMPARE(rig.table.Current().Version, uint8_t(12));
    // Removes the 2, so that the three nines below build on 1.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("1"));
    QTest::keyClicks(box, QStringLiteral("999"));
    // 19 and 199 pass, 1999 is refused: the Chinese message, and the version keeps 199.
    QCOMPARE(rig.answerer.seen.size(), 1);
    QCOMPARE(rig.answerer.seen[0].Text, QStringLiteral("输入数据错误"));
    QCOMPARE(rig.answerer.seen[0].Title, QStringLiteral("模块参数设置"));
    QCOMPARE(rig.table.Current().Version, uint8_t(199));
}

// An emptied box counts as zero and not as an input error, so no message may appear and the old
// version must not remain in the record.
void MainWindowTest::emptyVersionStoresZero() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.table.Current().Version = 42;
    // The record was changed behind the window's back, and the box shows the new value only after
    // the panel has been filled again.
    rig.window.FillInfoPanel();
    auto* box = rig.Find<QLineEdit>("txtVer");
    QCOMPARE(box->text(), QStringLiteral("42"));
    // Backspace removes the character before the cursor. From behind the 2, the first press leaves
    // 4 and the second leaves nothing.
    box->setCursorPosition(2);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(box->text().isEmpty());
    QCOMPARE(rig.table.Current().Version, uint8_t(0));
    QVERIFY(rig.answerer.seen.isEmpty());
}

// Filling the panel is not a pure display step: it writes corrected codes back to the record. Gain
// 12 becomes 8, filter 9 becomes 5 and type 200 becomes 9, so a caller must not expect
// out-of-range codes to survive it.
void MainWindowTest::unknownGainCodeShowsUnknown() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.table.Current().GainType = 12;
    rig.table.Current().FilterType = 9;
    rig.table.Current().TypeCode = 200;
    rig.window.FillInfoPanel();
    QCOMPARE(rig.Find<QComboBox>("cmbGainType")->currentText(), QStringLiteral("Unknown"));
    QCOMPARE(rig.table.Current().GainType, uint8_t(8));
    QCOMPARE(rig.table.Current().FilterType, uint8_t(5));
    QCOMPARE(rig.table.Current().TypeCode, uint8_t(9));
    // The mirror boxes copy the displayed texts.
    QCOMPARE(rig.Find<QLineEdit>("txtModulePar_11")->text(), QStringLiteral("Unknown"));
    QCOMPARE(rig.Find<QLineEdit>("txtModulePar_0")->text(), QStringLiteral("Unknown"));
}

// Unknown is an entry like the others and has a code that is stored: 9 for the model and 4 for the
// excitation. For the card number the code is the number shown.
void MainWindowTest::choosingEntriesStoresCodes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("code");
    QTest::newRow("model Unknown") << "cmbModuleType"
                                   << "Unknown" << 9;
    QTest::newRow("model RX-830") << "cmbModuleType"
                                  << "RX-830" << 4;
    QTest::newRow("gain 1,2,5,10") << "cmbGainType"
                                   << "1,2,5,10" << 2;
    QTest::newRow("excitation Unknown") << "cmbExcitationType"
                                        << "Unknown" << 4;
    QTest::newRow("filter 30k") << "cmbFilterType"
                                << "30k" << 4;
    QTest::newRow("card number 17") << "cmbModuleIndex"
                                    << "17" << 17;
}

// Picks an entry by its text and checks that its code reaches the right field of the record, that
// the channel gains stay as they were and that the preview follows.
void MainWindowTest::choosingEntriesStoresCodes() {
    QFETCH(QString, box);
    QFETCH(QString, entry);
    QFETCH(int, code);
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    // Start-up leaves the boxes blank, so the panel is filled first to give them a defined entry
    // to change from.
    rig.window.FillInfoPanel();
    // This is a copy, while record below is a reference into the table. The two can therefore be
    // compared after the choice.
    const ModuleRecord before = rig.table.Current();
    auto* combo = rig.Find<QComboBox>(box);
    // The position is looked up by text, so the test does not assume an order of entries; findText
    // gives -1 for an entry that is missing.
    const int index = combo->findText(entry);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    const ModuleRecord& record = rig.table.Current();
    // Names the field that belongs to the box. The last branch stands for cmbModuleIndex, so a row
    // for a further box needs a branch of its own or it would be compared with the card number.
    const int stored = box == "cmbModuleType"       ? record.TypeCode
                       : box == "cmbGainType"       ? record.GainType
                       : box == "cmbExcitationType" ? record.ExcitationType
                       : box == "cmbFilterType"     ? record.FilterType
                                                    : record.CardNumber;
    QCOMPARE(stored, code);
    // A module-wide choice changes no channel setting.
    for (int c = 0; c < ChannelsInUse(record); ++c)
        QCOMPARE(record.Channels[size_t(c)].Gain, before.Channels[size_t(c)].Gain);
    // Every stored edit refreshes the preview of the frame a write would send.
    const QString preview = rig.Find<QLabel>("lblModuleString")->text();
    // A byte takes two hex digits and two spaces in the preview, so byte n starts at character 4n.
    // Characters 36 and 37 are therefore byte 9, counted from zero, which carries the type code:
    // choosing RX-830 with code 4 must give 04 there.
    if (box == "cmbModuleType")
        QCOMPARE(preview.mid(9 * 4, 2),
                 QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper());
}

// The first column is the module table's language number, not a locale identifier. Numbers 0 and 2
// share the English texts, as in startUp_data.
void MainWindowTest::aboutTexts_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("version");
    QTest::newRow("English") << 2 << "About Tarvex"
                             << "Tarvex"
                             << "Ver. 2.6.5";
    QTest::newRow("Traditional") << 0 << "About Tarvex"
                                 << "Tarvex"
                                 << "Ver. 2.6.5";
    QTest::newRow("Chinese") << 1 << "关于模块参数设置程序"
                             << "模块参数设置程序"
                             << "版本 2.6.5";
}

// The box is built directly from a language number, so its texts are tested without a window;
// aboutFromMenu covers the way to it.
void MainWindowTest::aboutTexts() {
    QFETCH(int, language);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QString, version);
    AboutBox about(language);
    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.windowTitle(), caption);
    QCOMPARE(about.lblTitle->text(), title);
    QCOMPARE(about.lblVersion->text(), version);
    QVERIFY(about.lblDescription->text().isEmpty());
    // The button has the same Chinese text in all three rows, also where the rest of the box is
    // English.
    QCOMPARE(about.cmdOK->text(), QStringLiteral("确定"));
}

// The answerer has dealt with the box by the time trigger() returns, so the record can be read at
// once. The object name tells the about box from a plain message.
void MainWindowTest::aboutFromMenu() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.Find<QAction>("MnuHelp_About")->trigger();
    QCOMPARE(rig.answerer.seen.size(), 1);
    QCOMPARE(rig.answerer.seen[0].ObjectName, QStringLiteral("frmAbout"));
    QCOMPARE(rig.answerer.seen[0].Title, QStringLiteral("About Tarvex"));
}

// Opens the help in both languages, looks for texts it must explain and checks that a second call
// returns to the top.
void MainWindowTest::helpOpensAtContents() {
    for (int lcid : {kEnglish, kSimplified}) {
        WindowRig rig(lcid);
        rig.AddPort(1, QStringLiteral("ttyT1"));
        rig.window.Load();
        rig.Find<QAction>("MnuHelp_Content")->trigger();
        // The help is a child of the main window and stays open while the test goes on, so it is
        // found by name and not through the answerer.
        auto* help = rig.window.findChild<QWidget*>(QStringLiteral("frmHelp"));
        QVERIFY(help && help->isVisible());
        auto* browser = help->findChild<QTextBrowser*>();
        QVERIFY(browser);
        const QString text = browser->toPlainText();
        // The document explains the pages, the commands and the messages.
        if (lcid == kEnglish) {
            // The help quotes captions and messages as the window shows them, such as Module
            // Index. When one of these texts changes, the help document and this test have to
            // follow.
            QVERIFY(text.contains(QStringLiteral("Contents")));
            QVERIFY(text.contains(QStringLiteral("No respond.")));
            QVERIFY(text.contains(QStringLiteral("Module Index")));
        } else {
            QVERIFY(text.contains(QStringLiteral("目录")));
            QVERIFY(text.contains(QStringLiteral("通讯失败，没有响应。")));
            QVERIFY(text.contains(QStringLiteral("修改模块卡号")));
        }
        // Asked again after reading further down, the help comes back to its contents.
        QScrollBar* scroll = browser->verticalScrollBar();
        scroll->setValue(scroll->maximum());
        // Makes sure that the document is long enough to scroll. In a short one the position would
        // be near the top anyway, and the last check would pass without a jump.
        QVERIFY(scroll->value() > 100);
        // The scroll bar is kept from the first call, so this also relies on the second call using
        // the same help window again.
        rig.Find<QAction>("MnuHelp_Content")->trigger();
        // A few pixels are allowed, since the contents need not begin at exactly zero.
        QVERIFY(scroll->value() < 20);
    }
}

// Runs a complete search over one port with two modules, then checks the tabs, the current record
// and the controls it unlocks.
void MainWindowTest::searchReachesItsTabs() {
    WindowRig rig(kEnglish);
    SimBus& bus = rig.AddPort(4, QStringLiteral("ttyT4"));
    // The arguments are the card number and the type code: card 1 with code 3 ends up as the tab 1
    // RX-820.
    bus.AddModule(1, 3); // RX-820
    bus.AddModule(2, 7); // RX-720M
    rig.window.Load();

    rig.Find<QPushButton>("cmdSearch")->click();
    // A search takes more exchanges than the single read in busyLockDuringExchange, so it is given
    // 20 seconds instead of five.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);

    QCOMPARE(rig.answerer.Texts(), QStringList({"Found 2 modules."}));
    QCOMPARE(rig.answerer.seen[0].Title, QStringLiteral("Module Setup"));
    auto* tabs = rig.Find<QTabBar>("TabStripCom");
    // The caption is the card number, a space and the model name padded to 20 characters: RX-820
    // has 6 and gets 14 spaces, RX-720M has 7 and gets 13.
    QCOMPARE(TabCaptions(tabs), QStringList({QStringLiteral("1 RX-820") + QString(14, ' '),
                                             QStringLiteral("2 RX-720M") + QString(13, ' ')}));
    // After the search the last module found is the current one, and the panel shows its values.
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(rig.table.CurrentModule, 1);
    QCOMPARE(rig.table.Current().ComPort, int16_t(4));
    QCOMPARE(rig.Find<QComboBox>("cmbModuleType")->currentText(), QStringLiteral("RX-720M"));
    QCOMPARE(rig.Find<QComboBox>("cmbModuleIndex")->currentText(), QStringLiteral("2"));
    QVERIFY(rig.Find<QWidget>("ProgressBarModule")->isHidden());
    QCOMPARE(rig.Find<QProgressBar>("ProgressBarModule")->maximum(), 17);
    // The opposite of the state in startUp: with modules found, the channel frame and the menu
    // commands can be used.
    for (const char* name : {"Frame1", "Frame3", "Frame6"})
        QVERIFY2(rig.Find<QWidget>(name)->isEnabled(), name);
    for (const char* name : {"MnuOperate_Read", "MnuOperate_Send", "MnuOperate_Balance"})
        QVERIFY2(rig.Find<QAction>(name)->isEnabled(), name);
    // Whether the balance button shows depends on the current module: hidden for RX-720M here, and
    // shown below once RX-820 is chosen.
    QVERIFY(rig.Find<QWidget>("cmdBalance")->isHidden());

    // Choosing the first module's tab makes it current; it balances its bridges itself.
    tabs->setCurrentIndex(0);
    QCOMPARE(rig.table.CurrentModule, 0);
    QCOMPARE(rig.Find<QComboBox>("cmbModuleType")->currentText(), QStringLiteral("RX-820"));
    QVERIFY(!rig.Find<QWidget>("cmdBalance")->isHidden());
}

// The number of modules, not the number of tabs, decides whether a tab change selects another
// record. The same two tabs are tried with a count of 1 and then of 2.
void MainWindowTest::moduleTabWithOneModuleChangesNothing() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.window.AddModuleTab(QStringLiteral("1 RX-930"));
    rig.window.AddModuleTab(QStringLiteral("2 RX-930"));
    rig.table.ModuleCount = 1;
    // A mark on the second record: 321 can appear in the box only if that record has been chosen
    // and shown.
    rig.table.Modules[1].SerialNumber = 321;
    rig.Find<QTabBar>("TabStripCom")->setCurrentIndex(1);
    QCOMPARE(rig.table.CurrentModule, 0);
    QVERIFY(rig.Find<QLineEdit>("txtModuleNumber")->text().isEmpty());

    rig.table.ModuleCount = 2;
    // A tab bar sends no signal when it is set to the tab it already has. Going to 0 first makes
    // the step to 1 a real change, wherever the first attempt left the bar.
    rig.Find<QTabBar>("TabStripCom")->setCurrentIndex(0);
    rig.Find<QTabBar>("TabStripCom")->setCurrentIndex(1);
    QCOMPARE(rig.table.CurrentModule, 1);
    QCOMPARE(rig.Find<QLineEdit>("txtModuleNumber")->text(), QStringLiteral("321"));
}

// Saves a record under a chosen name, spoils it in memory and loads it back, then tries a
// cancelled Open.
void MainWindowTest::saveAsAndOpen() {
    WindowRig rig(kEnglish);
    rig.AddPort(6, QStringLiteral("ttyT6"));
    rig.window.Load();
    ModuleRecord& record = rig.table.Current();
    record.SerialNumber = 1234;
    // A port that this system does not list, so that the replacement after loading can be seen.
    record.ComPort = 9;
    const QString path = rig.folder.filePath(QStringLiteral("chosen.cfg"));
    // The answerer hands this path to the next file dialogs, so both Save As and Open below use
    // it.
    rig.answerer.SetFile(path);
    rig.Find<QAction>("MnuFile_SaveAs")->trigger();
    // The default file written on closing has the same size, 8679 bytes.
    QCOMPARE(QFileInfo(path).size(), 8679);

    // Both values are spoiled on purpose, so that the checks below can hold only if Open has set
    // them again.
    record.SerialNumber = 1;
    rig.engine.ReleaseAllowed = false;
    rig.Find<QAction>("MnuFile_Open")->trigger();
    // record is a reference into the table. Loading fills the table in place, so the reference
    // shows the loaded value without being fetched again.
    QCOMPARE(record.SerialNumber, 1234);
    // The port of the present system replaces the loaded one.
    QCOMPARE(record.ComPort, int16_t(6));
    QVERIFY(rig.engine.ReleaseAllowed);
    QCOMPARE(rig.Find<QLineEdit>("txtModuleNumber")->text(), QStringLiteral("1234"));
    QCOMPARE(rig.Find<QComboBox>("cmbModuleType")->currentText(), QStringLiteral("RX-930"));

    // A cancelled dialog changes nothing.
    rig.answerer.SetFile(QString());
    record.SerialNumber = 77;
    rig.Find<QAction>("MnuFile_Open")->trigger();
    QCOMPARE(record.SerialNumber, 77);
    // File dialogs are recorded as well, but with no text. A text here would mean that a message
    // box appeared.
    for (const auto& seen : rig.answerer.seen)
        QVERIFY2(seen.Text.isEmpty(), qPrintable(seen.Text));
}

// A failed save must tell the user, both from the menu and on closing, and must not keep the
// window open.
void MainWindowTest::saveFailureIsReported() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.window.show();
    // The folder named missing was not created, and opening a file for writing does not create
    // folders, so the save fails on every platform.
    rig.window.Config().SetDefaultPath(
        rig.folder.filePath(QStringLiteral("missing/TestConfig.cfg")));
    rig.Find<QAction>("MnuFile_Save")->trigger();
    QCOMPARE(rig.answerer.Texts(), QStringList({"Open configure file fail!"}));
    QCOMPARE(rig.answerer.seen[0].Title, QStringLiteral("Module Setup"));
    // Closing shows the same message and still closes.
    rig.window.close();
    QCOMPARE(rig.answerer.Texts().size(), 2);
    QVERIFY(!rig.window.isVisible());
}

// The Exit entry and the window's own close must both end in a saved default file, so the same
// checks run for each.
void MainWindowTest::closingSavesDefaultFile() {
    for (const bool viaMenu : {false, true}) {
        WindowRig rig(kEnglish);
        rig.AddPort(1, QStringLiteral("ttyT1"));
        rig.window.Load();
        rig.window.show();
        const QString path = rig.window.Config().DefaultPath();
        // Start-up must not have created the file, or its presence afterwards would say nothing
        // about the closing.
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
        // The file starts with the model name of the first record, padded with spaces to 20 bytes:
        // 6 characters and 14 spaces.
        QCOMPARE(bytes.left(20), QByteArray("RX-930              "));
        QVERIFY(rig.answerer.seen.isEmpty());
    }
}

// Closes the window in the middle of a search. The search has to give up its wait, release the
// port and still let the configuration be saved.
void MainWindowTest::closingDuringSearchEndsTheWait() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.AddPort(2, QStringLiteral("ttyT2"));
    rig.window.Load();
    rig.window.show();
    // Set before the click, because the click does not return until the search is over; the timer
    // fires in the events processed meanwhile. No module answers on either port, so after 400 ms
    // the search is still waiting on the first.
    QTimer::singleShot(400, &rig.window, &QWidget::close);
    rig.Find<QPushButton>("cmdSearch")->click(); // returns once the search has unwound
    QTRY_VERIFY(!rig.window.isVisible());
    // The search ended with the close: the second port was never probed.
    for (const auto& written : rig.link.Written)
        QCOMPARE(written.first, int16_t(1));
    // The engine must be idle and the port closed before the rig is taken down, and the early end
    // must not have skipped the save.
    QVERIFY(!rig.engine.Busy());
    QVERIFY(!rig.link.IsOpen());
    QVERIFY(QFile::exists(rig.window.Config().DefaultPath()));
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
