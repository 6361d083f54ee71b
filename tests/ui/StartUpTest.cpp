/*
 * Checks the main window as it stands after start-up: its texts in both languages, which controls
 * are enabled or hidden, the tab pages, the widths and the height it needs. A test builds its own
 * WindowRig for a Windows language id, usually adds a port, calls Load() and then looks controls
 * up by object name with Find. Ports, modules and record values have to be set before Load(),
 * because the checks expect the window to be filled from them. Slots ending in _data supply the
 * rows that their namesakes read with QFETCH.
 */
#include "tests/ui/StartUpTest.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QtTest>

#include "dialogs/AboutBox.h"
#include "protocol/ExchangeDiagnostics.h"
#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/grid/Twips.h"

namespace {

// Reads the caption whatever the control's class, since QObject has no text accessor of its own.
// An object of another class gives "<no text>", which equals no expected caption, so the
// comparison fails with a readable message.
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

void StartUpTest::startUp_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("search");
    // The ids 2052 and 4100 lead to the Chinese texts, and 1033, 1028 and 1031 to the English
    // ones. 1028 is traditional Chinese: its row holds that it gets English, not the simplified
    // Chinese texts.
    QTest::newRow("1033 English") << kEnglish << UiLanguage::English << "Tarvex"
                                  << "Search";
    QTest::newRow("1028 English") << kTraditional << UiLanguage::English << "Tarvex"
                                  << "Search";
    // QTest turns these plain literals into QStrings as UTF-8, so the file has to stay saved in
    // that encoding for the Chinese rows to match.
    QTest::newRow("2052 Chinese") << kSimplified << UiLanguage::Chinese << "模块参数设置"
                                  << "搜索模块";
    QTest::newRow("4100 Chinese") << kSingaporeChinese << UiLanguage::Chinese << "模块参数设置"
                                  << "搜索模块";
    QTest::newRow("1031 English") << kGerman << UiLanguage::English << "Tarvex"
                                  << "Search";
}

void StartUpTest::startUp() {
    QFETCH(int, lcid);
    QFETCH(UiLanguage, language);
    QFETCH(QString, caption);
    QFETCH(QString, search);

    WindowRig rig(lcid);
    rig.AddPort(7, QStringLiteral("ttyT7"));
    // Zeroed on purpose: the loop further down expects -1, all 32 bits set, and so proves that
    // Load() wrote the masks. Without this line, masks that already were -1 would pass too.
    rig.table.BalanceMask.fill(0);
    rig.window.Load();

    // The rig's answerer records each dialog it meets, so an empty list means that Load() did not
    // stop for one.
    QVERIFY(rig.answerer.seen.isEmpty());
    QCOMPARE(rig.table.Language, language);
    QCOMPARE(ShownTitle(rig.window), caption);
    QCOMPARE(rig.Find<QPushButton>("cmdSearch")->text(), search);
    QCOMPARE(rig.table.CurrentModule, 0);
    QCOMPARE(rig.table.ModuleCount, 0);
    QVERIFY(!rig.table.Searching);
    QVERIFY(rig.engine.Diagnostics().ReleaseAllowed());
    QVERIFY(!rig.engine.ShowingResponse());
    // The record holds the port's number and the box its place in the list. With one port numbered
    // 7 these are 7 and 0, so code that mixes up the two fails here.
    QCOMPARE(rig.table.Current().ComPort, int16_t(7));
    QCOMPARE(rig.Find<QComboBox>("cmbComPort")->currentIndex(), 0);
    // The fill shows the list's name of the record's port.
    QCOMPARE(rig.Find<QComboBox>("cmbComPort")->currentText(), QStringLiteral("ttyT7"));
    for (int32_t mask : rig.table.BalanceMask)
        QCOMPARE(mask, -1);

    // Nothing shows as known before a search.
    for (const char* name : {"cmbModuleType", "cmbBalanceType", "cmbExcitationType", "cmbACType",
                             "cmbFilterType", "cmbHoldType", "cmbIntegral", "cmbGainType",
                             "cmbZeroType", "cmbAdjustType", "cmbModuleIndex"})
        QVERIFY2(rig.Find<QComboBox>(name)->currentText().isEmpty(), name);
    QVERIFY(rig.Find<QLineEdit>("txtModuleNumber")->text().isEmpty());
    QVERIFY(rig.Find<QLineEdit>("txtVer")->text().isEmpty());

    // No module has been found yet (ModuleCount is 0), so the buttons that read, send or balance
    // are off. The information frame and its read button stay enabled.
    for (const char* name : {"Frame1", "cmdFrame3Receive", "cmdFrame1Send", "cmdBalance",
                             "cmdFrame3Send", "lblModule_11"})
        QVERIFY2(!rig.Find<QWidget>(name)->isEnabled(), name);
    QVERIFY(rig.Find<QWidget>("Frame3")->isEnabled());
    QVERIFY(rig.Find<QWidget>("cmdModuleInfoReceive")->isEnabled());
    for (const char* name : {"MnuOperate_Read", "MnuOperate_Send", "MnuOperate_Balance"})
        QVERIFY2(!rig.Find<QAction>(name)->isEnabled(), name);
    QVERIFY(rig.Find<QAction>("MnuOperate_Search")->isEnabled());
    // isHidden() asks whether the widget itself is hidden. isVisible() is also false while a
    // parent is not shown, so in a window that is not on the screen it could not tell these
    // widgets from the others.
    QVERIFY(rig.Find<QWidget>("cmdBalance")->isHidden());
    QVERIFY(rig.Find<QWidget>("cmdBeckon")->isHidden());
    QVERIFY(rig.Find<QWidget>("ProgressBarModule")->isHidden());
    QCOMPARE(rig.Find<QTabBar>("TabStripCom")->count(), 0);
    // The preview of the information frame is there, made from the start-up record.
    QVERIFY(rig.Find<QLabel>("lblModuleString")
                ->text()
                .startsWith(QStringLiteral("AA  AA  33  FF  12")));
}

void StartUpTest::startUpWithoutPort_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QString>("message");
    QTest::newRow("English") << kEnglish << "No COM port in the computer.";
    QTest::newRow("Chinese") << kSimplified << "当前系统中没有串口，无法正常操作。";
}

void StartUpTest::startUpWithoutPort() {
    QFETCH(int, lcid);
    QFETCH(QString, message);
    WindowRig rig(lcid);
    rig.window.Load();
    // Counted straight after Load(), with no waiting: the message has to hold Load() up until the
    // answerer has closed it. A second message would fail the count.
    QCOMPARE(rig.answerer.seen.size(), 1);
    QCOMPARE(rig.answerer.seen[0].Title, QStringLiteral("Tarvex"));
    QCOMPARE(rig.answerer.seen[0].Text, message);
    QCOMPARE(rig.Find<QComboBox>("cmbComPort")->count(), 0);
    // Start-up goes on: the panel was filled and emptied, the buttons are disabled.
    QVERIFY(!rig.Find<QWidget>("Frame1")->isEnabled());
}

void StartUpTest::englishTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    // A row holds both captions of one control, and the test picks the one for the language it is
    // running. In menu texts the "&" is part of the expected value, because text() and title()
    // return it; the Chinese ones put the key in brackets at the end, as in "文件(&F)".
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
    // In English this caption is fixed apart from its neighbours only by the Chinese column, which
    // speaks of balancing the bridge; MnuOperate_Balance has the same Chinese words plus its key.
    QTest::newRow("cmdFrame3Send") << "cmdFrame3Send"
                                   << "Module Index"
                                   << "修改模块卡号";
    // Despite the name this control shows a fixed caption, and TextOf has to find its class among
    // those it knows.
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
    // S already belongs to Search in this menu, so Send uses T, the letter of its Ctrl+T shortcut.
    // The English text therefore carries the key in brackets like the Chinese one.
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

void StartUpTest::englishTexts() {
    QFETCH(QString, name);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    // The rig is built inside the loop, so each language starts with a new window and no text can
    // be left over from the one before.
    for (int lcid : {kEnglish, kSimplified}) {
        WindowRig rig(lcid);
        rig.AddPort(1, QStringLiteral("ttyT1"));
        rig.window.Load();
        // Searched as QObject because the rows mix widgets with QActions, which are not widgets.
        // The check on the next line ends the test with the name before TextOf gets a null
        // pointer.
        QObject* control = rig.window.findChild<QObject*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(TextOf(control), lcid == kEnglish ? english : chinese);
    }
}

void StartUpTest::designCaptionsInTheWindowsLanguage() {
    for (int lcid : {kEnglish, kSimplified}) {
        const bool english = lcid == kEnglish;
        WindowRig rig(lcid);
        rig.AddPort(1, QStringLiteral("ttyT1"));
        rig.window.Load();
        // The lists are compared whole, so the number and the order of the tabs are held as well.
        // Other tests rely on that order when they select a page by index.
        QCOMPARE(TabCaptions(rig.Find<QTabBar>("TabStrip1")),
                 english ? QStringList({"Channel Parameters", "Non-operate Parameters",
                                        "Module Information"})
                         : QStringList({"操作参数设置", "非操作参数设置", "模块信息设置"}));
        QCOMPARE(rig.Find<QPushButton>("cmdModuleInfoReceive")->text(),
                 english ? QStringLiteral("Read Module") : QStringLiteral("读取模块参数"));
        QCOMPARE(rig.Find<QPushButton>("cmdModuleInfoSend")->text(),
                 english ? QStringLiteral("Send Module") : QStringLiteral("发送模块参数"));
        QCOMPARE(rig.Find<QLabel>("lblModuleStringCaption")->text(),
                 english ? QStringLiteral("Sent Frame") : QStringLiteral("发送字符串"));
        QCOMPARE(rig.Find<QLabel>("lblModuleReturnStringCaption")->text(),
                 english ? QStringLiteral("Returned Frame") : QStringLiteral("返回字符串"));
        // The tool bar actions have no text, so the tool tip is the caption to compare.
        QCOMPARE(rig.Find<QAction>("Toolbar1_Button_1")->toolTip(),
                 english ? QStringLiteral("Open a configuration file")
                         : QStringLiteral("打开配置文件"));
        QCOMPARE(rig.Find<QPushButton>("cmdShow")->text(),
                 english ? QStringLiteral("Show Calibration") : QStringLiteral("显示校正系数"));
        // The suffix counts groups of four from 0: _1 is the second group, channels 5-8, and the
        // _0 button checked next is the first, channels 1-4.
        QCOMPARE(rig.Find<QPushButton>("cmdReceive_1")->text(),
                 english ? QStringLiteral("Read Channels 5-8") : QStringLiteral("读取5-8通道"));
        QCOMPARE(rig.Find<QPushButton>("cmdNoOperateSend_0")->text(),
                 english ? QStringLiteral("Send Channels 1-4") : QStringLiteral("发送1-4通道"));
        QCOMPARE(rig.Find<QPushButton>("cmdFrame2Send")->text(),
                 english ? QStringLiteral("Send Page") : QStringLiteral("发送操作"));
        QCOMPARE(TabCaptions(rig.Find<QTabBar>("TabStripOperate")),
                 english ? QStringList({"Channels 1-4", "Channels 5-8"})
                         : QStringList({"1-4通道", "5-8通道"}));
        QCOMPARE(TabCaptions(rig.Find<QTabBar>("TabStripNoOperate")),
                 english ? QStringList({"Channels 1-4", "Channels 5-8"})
                         : QStringList({"1-4通道", "5-8通道"}));
    }
}

void StartUpTest::everyNamedControlExists() {
    // Load() is not called here, so the controls have to exist as soon as the rig has built the
    // window.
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
    // Names of control groups are a stem and an index: i = 1 turns "cmdSend_%1" into "cmdSend_1".
    // This loop adds 2 x 4 = 8 names and the next one 4 x 4 = 16.
    for (int i = 0; i < 2; ++i) {
        for (const char* array :
             {"cmdSend_%1", "cmdReceive_%1", "cmdNoOperateSend_%1", "cmdNoOperateReceive_%1"})
            names.append(QString::fromLatin1(array).arg(i));
    }
    for (int i = 0; i < 4; ++i) {
        for (const char* array :
             {"lblModuleOperateString_%1", "lblModuleOperateReturnString_%1",
              "lblModuleNoOperateString_%1", "lblModuleNoOperateReturnString_%1"})
            names.append(QString::fromLatin1(array).arg(i));
    }
    // The bound is inclusive: 13 labels, 0 to 12, against 12 boxes, 0 to 11, below. lblModule_11
    // is in the fixed list too and is simply checked twice.
    for (int i = 0; i <= 12; ++i)
        names.append(QStringLiteral("lblModule_%1").arg(i));
    for (int i = 0; i < 12; ++i)
        names.append(QStringLiteral("txtModulePar_%1").arg(i));
    for (const QString& name : names) {
        // findChild looks at descendants only and would not find the window itself, so frmMain is
        // compared with the window's own name.
        QVERIFY2(name == "frmMain" ? rig.window.objectName() == name
                                   : rig.window.findChild<QObject*>(name) != nullptr,
                 qPrintable(name));
    }
    // These boxes have to exist, as checked above, and still be hidden.
    for (int i = 0; i < 12; ++i)
        QVERIFY(rig.Find<QLineEdit>(QStringLiteral("txtModulePar_%1").arg(i))->isHidden());
}

void StartUpTest::toolBarButtons_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QStringList>("tips");
    // Seven entries for seven actions. Entries 2 and 5 stand where the separators are; they are
    // not compared, but they keep tips[i] in step with actions[i].
    QTest::newRow("Chinese") << kSimplified << QStringList{"打开配置文件", "保存配置文件", "",
                                                           "读取配置数据", "发送配置数据", "",
                                                           "帮助信息"};
    QTest::newRow("English") << kEnglish
                             << QStringList{"Open a configuration file",
                                            "Save the configuration file",
                                            "",
                                            "Read the module's settings",
                                            "Send the module's settings",
                                            "",
                                            "Help"};
}

void StartUpTest::toolBarButtons() {
    QFETCH(int, lcid);
    QFETCH(QStringList, tips);
    WindowRig rig(lcid);
    // No port was added, so Load() brings up the message about the missing port, and the rig's
    // answerer closes it.
    rig.window.Load();
    const QList<QAction*> actions = rig.Find<QToolBar>("Toolbar1")->actions();
    // Checked before the loop, which reads up to index 6; a shorter list ends the test here
    // instead of being read past its end.
    QCOMPARE(actions.size(), 7);
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(actions[i]->isSeparator(), i == 2 || i == 5);
        if (!actions[i]->isSeparator()) {
            QCOMPARE(actions[i]->toolTip(), tips[i]);
            QVERIFY(!actions[i]->icon().isNull());
            QVERIFY(actions[i]->text().isEmpty());
        }
    }
}

void StartUpTest::menuShortcuts() {
    WindowRig rig(kEnglish);
    // Ctrl+A is Save As and Ctrl+X is Exit here, not select all and cut as in a text box. Monkey
    // counts on this: it leaves Ctrl+X out of its keys because it would end the run.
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

void StartUpTest::minimumWidthAndMargins() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    // Qt holds back the resize events of a hidden widget until it is shown, so the widths below
    // would not follow the window without this.
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    // Frame1 and its grid are on page 0, while start-up opens page 2. On a hidden page they would
    // not be laid out for the new width.
    rig.Find<QTabBar>("TabStrip1")->setCurrentIndex(0);
    const int height = rig.window.height();
    // A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel. 8000 twips are then about 533
    // pixels, and the 6000 asked for next are 400: less than the minimum, so the window has to
    // stop at the minimum.
    const int minimum = Twips(&rig.window, 8000);
    rig.window.resize(Twips(&rig.window, 6000), rig.window.height());
    // A resize of a shown window can take effect later, so this keeps handling events until the
    // width is right or the time runs out.
    QTRY_COMPARE(rig.window.width(), minimum);

    // Two widths show that the contents follow the window: a frame of fixed width could match at
    // the minimum but not 400 pixels above it.
    for (int width : {minimum, minimum + 400}) {
        rig.window.resize(width, rig.window.height());
        QTRY_COMPARE(rig.window.width(), width);
        QApplication::processEvents();
        const int inner = rig.window.centralWidget()->width();
        // Twip lengths seldom come out as whole pixels (455 twips are 30.33 at 96 dpi), so 2
        // pixels either way are allowed.
        const auto near = [](int actual, int expected) { return std::abs(actual - expected) <= 2; };
        QVERIFY2(near(rig.Find<QWidget>("Frame1")->width(), inner - Twips(&rig.window, 455)),
                 "Frame1 455 twips narrower than the inner width");
        QVERIFY2(
            near(rig.Find<QWidget>("TabStripComFrame")->width(), inner - Twips(&rig.window, 210)),
            "TabStripCom 210 twips narrower than the inner width");
        // Measured against Frame1, not the window. Together the two margins make the grid 455 +
        // 235 = 690 twips narrower than the inner width.
        QVERIFY2(near(rig.Find<QWidget>("MSHGridOperate")->width(),
                      rig.Find<QWidget>("Frame1")->width() - Twips(&rig.window, 235)),
                 "grid 235 twips narrower than Frame1");
        // Heights are not changed.
        QCOMPARE(rig.window.height(), height);
    }
}

void StartUpTest::pageTabs() {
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
    // The order 1, 2, 0 makes each call a real change from the page before it. QTabBar does not
    // signal when the current tab is selected again, so such a step would prove nothing about the
    // switching.
    tabs->setCurrentIndex(1);
    QVERIFY(frame1->isHidden() && !frame2->isHidden() && frame3->isHidden());
    tabs->setCurrentIndex(2);
    QVERIFY(frame1->isHidden() && frame2->isHidden() && !frame3->isHidden());
    tabs->setCurrentIndex(0);
    QVERIFY(!frame1->isHidden() && frame2->isHidden() && frame3->isHidden());
}

void StartUpTest::qtTextsFollowTheLanguage_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("1033 English") << kEnglish << false;
    QTest::newRow("1028 English") << kTraditional << false;
    QTest::newRow("2052 Chinese") << kSimplified << true;
    QTest::newRow("1031 English") << kGerman << false;
}

void StartUpTest::qtTextsFollowTheLanguage() {
    QFETCH(int, lcid);
    QFETCH(bool, chinese);
    // Without Qt's own Chinese translation file the Chinese row would fail because of the
    // installation, not the program. QSKIP leaves the function, so the row ends here.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_zh_CN.qm")))
        QSKIP("Qt's translations are not installed (qt6-translations-l10n)");
    // A lambda, because the result depends on the translators installed at the moment of the call;
    // a stored string would show the same text before and after. With no matching translation
    // translate() returns the source text, which the comparisons below rely on.
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    const auto undo = [] { return QCoreApplication::translate("QLineEdit", "&Undo"); };
    {
        // The block is there to destroy the rig at its end: the last check needs the window gone
        // while the application lives on.
        WindowRig rig(lcid);
        rig.AddPort(1, QStringLiteral("ttyT1"));
        rig.window.Load();
        // Only whether the text differs from the source is compared with the row. The Chinese
        // wording belongs to Qt's translation file and may change with it, so it is not fixed
        // here.
        QCOMPARE(lookIn() != QStringLiteral("Look in:"), chinese);
        QCOMPARE(undo() != QStringLiteral("&Undo"), chinese);
    }
    // They go with the window.
    QCOMPARE(lookIn(), QStringLiteral("Look in:"));
}

void StartUpTest::fitsALaptopScreen_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<int>("type");
    // The number is the module type handed to AddModule; going by the row names, type 1 has 16
    // channels and type 4 has 4. The Chinese row is there because other texts can need another
    // height.
    QTest::newRow("English, 16 channels") << kEnglish << 1;
    QTest::newRow("Chinese, 16 channels") << kSimplified << 1;
    QTest::newRow("English, 4 channels") << kEnglish << 4;
}

void StartUpTest::fitsALaptopScreen() {
    QFETCH(int, lcid);
    QFETCH(int, type);
    // A 1366 x 768 screen with a panel leaves about 700 pixels for the window and its title bar;
    // 1920 x 1080 at a scale of 1.5 leaves a little less.
    constexpr int kHeightBudget = 660;
    WindowRig rig(lcid);
    rig.AddPort(1, QStringLiteral("ttyT1")).AddModule(0, uint8_t(type));
    rig.bus.SetInstant(true);
    rig.window.Load();
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.Find<QPushButton>("cmdSearch")->click();
    // The search goes on in the event loop after click() has returned, so the sizes are taken only
    // when the engine is idle. The 20 seconds are a limit for a search that hangs, not a wait.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);
    // Shrunk to the least height the layout accepts. A page that needs more then has to make the
    // window grow, which the size check in the loop notices; in a taller window the extra need
    // would stay hidden.
    rig.window.resize(rig.window.width(), rig.window.minimumSizeHint().height());
    QApplication::processEvents();
    const QSize size = rig.window.size();
    auto* tabs = rig.Find<QTabBar>("TabStrip1");
    // Page 0 comes twice, so that the way back from page 2 is measured too, after all pages have
    // been shown once.
    for (int page : {0, 1, 2, 0}) {
        tabs->setCurrentIndex(page);
        // Layout changes arrive as posted events; unless they are handled first, the sizes read
        // below could still be those of the page before.
        QApplication::processEvents();
        QVERIFY2(rig.window.minimumSizeHint().height() <= kHeightBudget,
                 qPrintable(QStringLiteral("page %1 needs %2 pixels")
                                .arg(page)
                                .arg(rig.window.minimumSizeHint().height())));
        // The hint above is what the layout asks for, while minimumHeight() is the limit set on
        // the window itself. A set limit overrides the hint, so both have to stay within the 660
        // pixels.
        QVERIFY2(rig.window.minimumHeight() <= kHeightBudget, qPrintable(QString::number(page)));
        // The pages share one place: none of them resizes the window.
        QCOMPARE(rig.window.size(), size);
    }
}
