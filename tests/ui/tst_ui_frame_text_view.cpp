#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include "model/TypeCatalogue.h"
#include "protocol/CoreWait.h"
#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/pages/FrameTextView.h"

// The frame texts of the channel page (Frame4) and the non-operate page (Frame5): the label
// stacks under their captions, the group tab strips and their tab change, and the texts that the
// requests, the answers and the previews put there.

namespace {

struct Strip {
    const char* TabStrip;
    const char* SendCaption;
    const char* ReturnCaption;
    const char* SendLabel;
    const char* ReturnLabel;
};

constexpr Strip kOperate{"TabStripOperate", "Label1", "Label2", "lblModuleOperateString",
                         "lblModuleOperateReturnString"};
constexpr Strip kNoOperate{"TabStripNoOperate", "Label3", "Label4", "lblModuleNoOperateString",
                           "lblModuleNoOperateReturnString"};

QLabel* Label(WindowRig& rig, const char* stack, int k) {
    return rig.Find<QLabel>(QStringLiteral("%1_%2").arg(QLatin1String(stack)).arg(k));
}

QString Text(WindowRig& rig, const char* name) {
    return rig.Find<QLabel>(QLatin1String(name))->text();
}

// The index of the one label of a stack that is shown; -1 when none or several are.
int ShownIndex(WindowRig& rig, const char* stack) {
    int shown = -1;
    for (int k = 0; k < 4; ++k) {
        if (!Label(rig, stack, k)->isHidden()) {
            if (shown >= 0)
                return -1;
            shown = k;
        }
    }
    return shown;
}

void ClickTab(QTabBar* bar, int index) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index - 1).center());
}

// A shown window whose current record is a module of the type with card number 1 on port 1,
// as a search leaves it.
void UseModule(WindowRig& rig, uint8_t type) {
    rig.AddPort(1, QStringLiteral("ttyT1")).AddModule(1, type);
    rig.bus.SetInstant(true);
    rig.window.Load();
    ModuleRecord& record = rig.table.Current();
    SetModelType(record, type);
    record.CardNumber = 1;
    record.ComPort = 1;
    rig.table.ModuleCount = 1;
    rig.window.Bridge().SetChannelGroupTabs((ChannelsInUse(record) + 3) / 4);
    rig.Find<QWidget>("Frame1")->setEnabled(true);
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
}

} // namespace

class FrameTextViewTest : public QObject {
    Q_OBJECT
private slots:
    void beforeTheFirstTabChange_data();
    void beforeTheFirstTabChange();
    void tabChange_data();
    void tabChange();
    void requestSelectsItsTab_data();
    void requestSelectsItsTab();
    void answerTextsAndPreview();
    void answerShowsItsOwnFrame_data();
    void answerShowsItsOwnFrame();
    void rebuiltTabsKeepTheShownGroup();
    void everyGroupAfterReadAll_data();
    void everyGroupAfterReadAll();
    void textsFollowTheLanguage();
};

void FrameTextViewTest::beforeTheFirstTabChange_data() {
    QTest::addColumn<int>("lcid");
    QTest::newRow("Chinese") << kSimplified;
    QTest::newRow("English") << kEnglish;
}

void FrameTextViewTest::beforeTheFirstTabChange() {
    QFETCH(int, lcid);
    WindowRig rig(lcid);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    // The group tabs and the design captions, in the window's language.
    const bool english = lcid == kEnglish;
    const QStringList tabs =
        english ? QStringList{"Channels 1-4", "Channels 5-8"} : QStringList{"1-4通道", "5-8通道"};
    QCOMPARE(TabCaptions(rig.Find<QTabBar>("TabStripOperate")), tabs);
    QCOMPARE(TabCaptions(rig.Find<QTabBar>("TabStripNoOperate")), tabs);
    QCOMPARE(Text(rig, "Label1"),
             english ? QStringLiteral("Sent Frame") : QStringLiteral("发送字符串"));
    QCOMPARE(Text(rig, "Label2"),
             english ? QStringLiteral("Returned Frame") : QStringLiteral("返回字符串"));
    QCOMPARE(Text(rig, "Label3"), QString());
    QCOMPARE(Text(rig, "Label4"), QString());
    // Only the first group's labels are seen.
    for (const Strip& strip : {kOperate, kNoOperate}) {
        QCOMPARE(ShownIndex(rig, strip.SendLabel), 0);
        QCOMPARE(ShownIndex(rig, strip.ReturnLabel), 0);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(Label(rig, strip.ReturnLabel, k)->text(), QString());
    }
    for (int k = 2; k < 4; ++k) {
        QCOMPARE(Label(rig, kOperate.SendLabel, k)->text(), QStringLiteral("11 22 33 "));
        QCOMPARE(Label(rig, kNoOperate.SendLabel, k)->text(), QString());
    }
    // The start-up rebuild of the non-operate grid previews the write of record 0 (card 0, every
    // value 0), four lines of sixteen bytes at most.
    QCOMPARE(Label(rig, kNoOperate.SendLabel, 0)->text(),
             QStringLiteral("AA  AA  33  00  12  05  00  00  00  00  00  00  00  00  00  00  \r\n"
                            "00  00  00  00  00  00  00  00  00  00  00  00  00  00  00  00  \r\n"
                            "00  00  00  00  00  00  00  00  00  00  00  00  00  00  00  00  \r\n"
                            "00  00  00  00  00  00  17  "));
}

void FrameTextViewTest::tabChange_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<bool>("operate");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("send");
    QTest::addColumn<QString>("received");
    const char* chineseSends[4] = {"1-4通道发送字符串", "5-8通道发送字符串", "9-12通道发送字符串",
                                   "13-16通道发送字符串"};
    const char* chineseReturns[4] = {"1-4通道返回字符串", "5-8通道返回字符串", "9-12通道返回字符串",
                                     "13-16通道返回字符串"};
    const char* englishSends[4] = {"Channels 1-4 Sent Frame", "Channels 5-8 Sent Frame",
                                   "Channels 9-12 Sent Frame", "Channels 13-16 Sent Frame"};
    const char* englishReturns[4] = {"Channels 1-4 Returned Frame", "Channels 5-8 Returned Frame",
                                     "Channels 9-12 Returned Frame",
                                     "Channels 13-16 Returned Frame"};
    for (int lcid : {kSimplified, kEnglish}) {
        const char* const* sends = lcid == kEnglish ? englishSends : chineseSends;
        const char* const* returns = lcid == kEnglish ? englishReturns : chineseReturns;
        for (bool operate : {true, false}) {
            // The first tab is the one already selected: its click runs the tab change too.
            for (int tab : {1, 3, 4, 2}) {
                QTest::addRow("%s %s tab %d", lcid == kEnglish ? "English" : "Chinese",
                              operate ? "channel" : "non-operate", tab)
                    << lcid << operate << tab << QString::fromUtf8(sends[tab - 1])
                    << QString::fromUtf8(returns[tab - 1]);
            }
        }
    }
}

void FrameTextViewTest::tabChange() {
    QFETCH(int, lcid);
    QFETCH(bool, operate);
    QFETCH(int, tab);
    QFETCH(QString, send);
    QFETCH(QString, received);
    WindowRig rig(lcid);
    UseModule(rig, 2); // sixteen channels: four tabs
    const Strip& strip = operate ? kOperate : kNoOperate;
    rig.Find<QTabBar>("TabStrip1")->setCurrentIndex(operate ? 0 : 1);
    auto* bar = rig.Find<QTabBar>(strip.TabStrip);
    QCOMPARE(bar->count(), 4);

    ClickTab(bar, tab);
    QCOMPARE(Text(rig, strip.SendCaption), send);
    QCOMPARE(Text(rig, strip.ReturnCaption), received);
    QCOMPARE(ShownIndex(rig, strip.SendLabel), tab - 1);
    QCOMPARE(ShownIndex(rig, strip.ReturnLabel), tab - 1);
    // The other page's strip keeps its own state.
    const Strip& other = operate ? kNoOperate : kOperate;
    QCOMPARE(ShownIndex(rig, other.SendLabel), 0);
}

void FrameTextViewTest::requestSelectsItsTab_data() {
    QTest::addColumn<bool>("operate");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("request");
    // Read requests of card number 1: AA AA 03 01 11 block checksum.
    QTest::newRow("channels 1-4") << true << 0 << "AA  AA  03  01  11  01  13  ";
    QTest::newRow("channels 5-8") << true << 1 << "AA  AA  03  01  11  02  14  ";
    QTest::newRow("non-operate 1-4") << false << 0 << "AA  AA  03  01  11  05  17  ";
    QTest::newRow("non-operate 5-8") << false << 1 << "AA  AA  03  01  11  06  18  ";
}

void FrameTextViewTest::requestSelectsItsTab() {
    QFETCH(bool, operate);
    QFETCH(int, group);
    QFETCH(QString, request);
    WindowRig rig(kEnglish);
    UseModule(rig, 1); // eight channels
    const Strip& strip = operate ? kOperate : kNoOperate;
    auto* bar = rig.Find<QTabBar>(strip.TabStrip);
    QCOMPARE(bar->currentIndex(), 0);

    // Tab 1 is selected already, and yet the request runs the tab change.
    const QString button =
        QStringLiteral("%1_%2")
            .arg(operate ? QLatin1String("cmdReceive") : QLatin1String("cmdNoOperateReceive"))
            .arg(group);
    rig.Find<QPushButton>(button)->click();
    QCOMPARE(bar->currentIndex(), group);
    QCOMPARE(Text(rig, strip.SendCaption), group == 0 ? QStringLiteral("Channels 1-4 Sent Frame")
                                                      : QStringLiteral("Channels 5-8 Sent Frame"));
    QCOMPARE(ShownIndex(rig, strip.SendLabel), group);
    QCOMPARE(Label(rig, strip.SendLabel, group)->text(), request);
    WaitForCommand(rig.core);
    QVERIFY(!rig.engine.ExchangeFailed());
    QVERIFY(rig.answerer.seen.isEmpty());
}

void FrameTextViewTest::answerTextsAndPreview() {
    WindowRig rig(kEnglish);
    UseModule(rig, 1);
    rig.Find<QPushButton>("cmdNoOperateReceive_1")->click();
    WaitForCommand(rig.core);
    QVERIFY(!rig.engine.ExchangeFailed());

    // The return label of the group read shows its answer, with the answer's code; the other
    // labels stay as they were.
    const QString text = Label(rig, kNoOperate.ReturnLabel, 1)->text();
    QVERIFY2(text.startsWith(QStringLiteral("AA  AA  33  01  41  06  ")), qPrintable(text));
    QCOMPARE(text.count(QStringLiteral("\r\n")), 3);
    QCOMPARE(text.size(), 55 * 4 + 3 * 2);
    for (int k : {0, 2, 3})
        QCOMPARE(Label(rig, kNoOperate.ReturnLabel, k)->text(), QString());
    // The send label of the read keeps the request; the preview of channels 1-4 is rebuilt.
    QCOMPARE(Label(rig, kNoOperate.SendLabel, 1)->text(),
             QStringLiteral("AA  AA  03  01  11  06  18  "));
    rig.window.Bridge().ShowNoOperateGrid();
    QVERIFY(Label(rig, kNoOperate.SendLabel, 0)
                ->text()
                .startsWith(QStringLiteral("AA  AA  33  01  12  05  ")));
}

void FrameTextViewTest::answerShowsItsOwnFrame_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("operate");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("answer"); // the frame the module sent, as the label shows it
    QTest::addColumn<bool>("among");     // the frame comes after and before other bytes
    // The simulator's start values of card 1. Channels, per channel c: excitation, balance
    // 300 + 40c, coupling and integration, gain, cut-off, hold, zero 10 + c, gain adjustment
    // 500 + 16c, extra byte.
    const QString rx710Channels =
        QStringLiteral("AA  AA  33  01  41  01  00  2C  01  00  00  00  00  00  0A  F4  \r\n"
                       "01  00  01  54  01  01  01  01  00  01  0B  04  02  01  02  7C  \r\n"
                       "01  00  02  02  00  02  0C  14  02  02  03  A4  01  01  03  00  \r\n"
                       "00  03  0D  24  02  03  69  ");
    const QString rx710NoOperate =
        QStringLiteral("AA  AA  33  01  41  05  0A  15  16  17  F4  01  93  01  96  01  \r\n"
                       "99  01  1E  0B  20  21  AE  01  04  02  B4  01  B7  01  28  29  \r\n"
                       "0C  2B  CC  01  CF  01  14  02  D5  01  32  33  34  0D  EA  01  \r\n"
                       "ED  01  F0  01  24  02  80  ");
    QTest::newRow("RX-710 channels")
        << 0 << "cmdFrame1Receive" << true << 0 << rx710Channels << false;
    QTest::newRow("RX-710 non-operate")
        << 0 << "cmdFrame2Receive" << false << 0 << rx710NoOperate << false;
    // The calibration answers that follow the non-operate ones in a read of everything show
    // nowhere.
    QTest::newRow("RX-710 everything, channels")
        << 0 << "cmdFrame3Receive" << true << 0 << rx710Channels << false;
    QTest::newRow("RX-710 everything, non-operate")
        << 0 << "cmdFrame3Receive" << false << 0 << rx710NoOperate << false;
    QTest::newRow("RX-720 channels 5-8")
        << 1 << "cmdReceive_1" << true << 1
        << QStringLiteral("AA  AA  33  01  41  02  00  CC  01  10  00  8C  00  00  0E  34  \r\n"
                          "02  04  01  F4  01  21  01  96  00  01  0F  44  02  05  02  1C  \r\n"
                          "02  00  02  A0  00  02  10  54  02  06  03  44  02  11  03  AA  \r\n"
                          "00  03  11  64  02  07  B6  ")
        << false;
    QTest::newRow("RX-710 channels among other bytes")
        << 0 << "cmdFrame1Receive" << true << 0 << rx710Channels << true;
    QTest::newRow("RX-720 non-operate 5-8")
        << 1 << "cmdNoOperateReceive_1" << false << 1
        << QStringLiteral("AA  AA  33  01  41  06  0E  3D  3E  3F  34  02  0B  02  0E  02  \r\n"
                          "11  02  46  0F  48  49  26  02  44  02  2C  02  2F  02  50  51  \r\n"
                          "10  53  44  02  47  02  54  02  4D  02  5A  5B  5C  11  62  02  \r\n"
                          "65  02  68  02  64  02  1E  ")
        << false;
}

// An answer's return label shows the bytes that came, and no other label of the page changes:
// a 4-channel module's reads leave the labels of channels 5-8 empty.
void FrameTextViewTest::answerShowsItsOwnFrame() {
    QFETCH(int, type);
    QFETCH(QString, button);
    QFETCH(bool, operate);
    QFETCH(int, group);
    QFETCH(QString, answer);
    QFETCH(bool, among);
    WindowRig rig(kEnglish);
    if (among) {
        SimBus& bus = rig.bus.BusOnPort(1);
        bus.AddFault({FaultKind::Noise, -1, 1, -1, -1, -1, QByteArray::fromHex("0013")});
        bus.AddFault({FaultKind::ExtraBytes, -1, 1, -1, -1, -1, QByteArray::fromHex("AAAA00")});
    }
    UseModule(rig, uint8_t(type));
    // Enabled as a search leaves them.
    rig.Find<QWidget>("Frame2")->setEnabled(true);
    rig.Find<QWidget>("Frame6")->setEnabled(true);
    auto* pages = rig.Find<QTabBar>("TabStrip1");
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(operate ? 0 : 1).center());
    auto* command = rig.Find<QPushButton>(button);
    command->setEnabled(true);
    QTRY_VERIFY(command->isVisible());
    QTest::mouseClick(command, Qt::LeftButton);
    WaitForCommand(rig.core);
    QVERIFY(!rig.engine.ExchangeFailed());
    QVERIFY(rig.answerer.seen.isEmpty());

    const Strip& strip = operate ? kOperate : kNoOperate;
    for (int k = 0; k < 4; ++k)
        QCOMPARE(Label(rig, strip.ReturnLabel, k)->text(), k == group ? answer : QString());
}

void FrameTextViewTest::rebuiltTabsKeepTheShownGroup() {
    WindowRig rig(kEnglish);
    UseModule(rig, 1);
    rig.Find<QPushButton>("cmdReceive_1")->click();
    WaitForCommand(rig.core);
    auto* bar = rig.Find<QTabBar>(kOperate.TabStrip);
    QCOMPARE(bar->currentIndex(), 1);

    // The tabs rebuilt for the same module, as the end of a read of everything does: the tab of
    // the labels shown stays selected.
    rig.window.Bridge().SetChannelGroupTabs(2);
    QCOMPARE(bar->currentIndex(), 1);
    QCOMPARE(Text(rig, kOperate.SendCaption), QStringLiteral("Channels 5-8 Sent Frame"));
    QCOMPARE(ShownIndex(rig, kOperate.SendLabel), 1);

    // Rebuilt with the group gone: the first tab and its labels.
    rig.window.Bridge().SetChannelGroupTabs(1);
    QCOMPARE(bar->currentIndex(), 0);
    QCOMPARE(Text(rig, kOperate.SendCaption), QStringLiteral("Channels 1-4 Sent Frame"));
    QCOMPARE(Text(rig, kOperate.ReturnCaption), QStringLiteral("Channels 1-4 Returned Frame"));
    QCOMPARE(ShownIndex(rig, kOperate.SendLabel), 0);
    QCOMPARE(ShownIndex(rig, kOperate.ReturnLabel), 0);
    // The non-operate page had no tab change yet: its captions stay empty.
    QCOMPARE(Text(rig, kNoOperate.SendCaption), QString());
}

void FrameTextViewTest::everyGroupAfterReadAll_data() {
    QTest::addColumn<bool>("operate");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("send");   // the whole text, or its start when it is a preview
    QTest::addColumn<QString>("answer"); // the answer's start: AA AA 33, card, 41, block
    // Card 5. Groups 1-4 and 5-8 show the preview of a write (code 12) after the grids are
    // rebuilt; groups 9-12 and 13-16 keep their read requests: AA AA 03 05 11 block checksum.
    QTest::newRow("channels 1-4") << true << 1 << "AA  AA  33  05  12  01  "
                                  << "AA  AA  33  05  41  01  ";
    QTest::newRow("channels 5-8") << true << 2 << "AA  AA  33  05  12  02  "
                                  << "AA  AA  33  05  41  02  ";
    QTest::newRow("channels 9-12") << true << 3 << "AA  AA  03  05  11  03  19  "
                                   << "AA  AA  33  05  41  03  ";
    QTest::newRow("channels 13-16") << true << 4 << "AA  AA  03  05  11  04  1A  "
                                    << "AA  AA  33  05  41  04  ";
    QTest::newRow("non-operate 1-4") << false << 1 << "AA  AA  33  05  12  05  "
                                     << "AA  AA  33  05  41  05  ";
    QTest::newRow("non-operate 5-8") << false << 2 << "AA  AA  33  05  12  06  "
                                     << "AA  AA  33  05  41  06  ";
    QTest::newRow("non-operate 9-12") << false << 3 << "AA  AA  03  05  11  07  1D  "
                                      << "AA  AA  33  05  41  07  ";
    QTest::newRow("non-operate 13-16") << false << 4 << "AA  AA  03  05  11  08  1E  "
                                       << "AA  AA  33  05  41  08  ";
}

// A 16-channel module found by a search and read with Ctrl+R: each group tab shows the last
// request and answer of its own block, also for the groups beyond the first two.
void FrameTextViewTest::everyGroupAfterReadAll() {
    QFETCH(bool, operate);
    QFETCH(int, tab);
    QFETCH(QString, send);
    QFETCH(QString, answer);
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1")).AddModule(5, 4); // RX-830
    rig.bus.SetInstant(true);
    rig.window.Load();
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    QTest::mouseClick(rig.Find<QPushButton>("cmdSearch"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy() && !rig.core.Runner().Running(), 20000);
    rig.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    QTest::keyClick(&rig.window, Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy() && !rig.core.Runner().Running(), 20000);
    QCOMPARE(rig.answerer.Texts(), QStringList{"Found 1 modules."});

    const Strip& strip = operate ? kOperate : kNoOperate;
    // The page of the strip in sight, then its tab clicked.
    auto* pages = rig.Find<QTabBar>("TabStrip1");
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(operate ? 0 : 1).center());
    auto* bar = rig.Find<QTabBar>(strip.TabStrip);
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(bar->count(), 4);
    ClickTab(bar, tab);
    QCOMPARE(ShownIndex(rig, strip.SendLabel), tab - 1);
    QCOMPARE(ShownIndex(rig, strip.ReturnLabel), tab - 1);
    const QString sent = Label(rig, strip.SendLabel, tab - 1)->text();
    if (send.size() == 7 * 4)
        QCOMPARE(sent, send);
    else
        QVERIFY2(sent.startsWith(send), qPrintable(sent));
    const QString returned = Label(rig, strip.ReturnLabel, tab - 1)->text();
    QVERIFY2(returned.startsWith(answer), qPrintable(returned));
    // 55 bytes: four lines, CR LF after the 16th, 32nd and 48th byte.
    QCOMPARE(returned.size(), 55 * 4 + 3 * 2);
    QCOMPARE(returned.count(QStringLiteral("\r\n")), 3);
    if (operate && tab == 3) {
        // Channels 9-12 (c = 8 .. 11) at the simulator's start values: excitation c mod 7,
        // balance 300 + 40c, cut-off 100 + 10c, hold c mod 4, zero 10 + c, gain adjust
        // 500 + 16c, extra byte c.
        QCOMPARE(returned, QStringLiteral("AA  AA  33  05  41  03  01  6C  02  20  08  B4  00  "
                                          "00  12  74  \r\n02  08  02  94  02  01  09  BE  00  "
                                          "01  13  84  02  09  03  BC  \r\n02  10  0A  C8  00  "
                                          "02  14  94  02  0A  04  E4  02  21  00  D2  \r\n00  "
                                          "03  15  A4  02  0B  26  "));
    }
    if (!operate && tab == 3) {
        // Non-operate channels 9-12: zero[j] 20 + 10c + j, gain[j] 400 + 30c + 3j, except
        // zero[g] and gain[g] at the present gain g.
        QVERIFY2(returned.startsWith(QStringLiteral("AA  AA  33  05  41  07  64  65  66  67  "
                                                    "80  02  83  02  86  02  \r\n89  02  ")),
                 qPrintable(returned));
    }
}

// The window's language given after a tab change: the tabs and the captions of the group shown
// take it, and give it back.
void FrameTextViewTest::textsFollowTheLanguage() {
    FrameTextView view({"Frame4", "TabStripOperate", "Label1", "Label2", "lblModuleOperateString",
                        "lblModuleOperateReturnString"});
    auto* tabs = view.findChild<QTabBar*>(QStringLiteral("TabStripOperate"));
    auto* sendCaption = view.findChild<QLabel*>(QStringLiteral("Label1"));
    auto* returnCaption = view.findChild<QLabel*>(QStringLiteral("Label2"));
    QVERIFY(tabs && sendCaption && returnCaption);
    view.SetGroupTabs(4);
    view.SelectTab(3);
    QCOMPARE(TabCaptions(tabs), (QStringList{"1-4通道", "5-8通道", "9-12通道", "13-16通道"}));
    QCOMPARE(sendCaption->text(), QStringLiteral("9-12通道发送字符串"));
    view.ApplyTexts(UiLanguage::English);
    QCOMPARE(TabCaptions(tabs),
             (QStringList{"Channels 1-4", "Channels 5-8", "Channels 9-12", "Channels 13-16"}));
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(sendCaption->text(), QStringLiteral("Channels 9-12 Sent Frame"));
    QCOMPARE(returnCaption->text(), QStringLiteral("Channels 9-12 Returned Frame"));
    // Tabs rebuilt for another module come in the language given.
    view.SetGroupTabs(2);
    QCOMPARE(TabCaptions(tabs), (QStringList{"Channels 1-4", "Channels 5-8"}));
    QCOMPARE(sendCaption->text(), QStringLiteral("Channels 1-4 Sent Frame"));
    view.ApplyTexts(UiLanguage::Chinese);
    QCOMPARE(TabCaptions(tabs), (QStringList{"1-4通道", "5-8通道"}));
    QCOMPARE(returnCaption->text(), QStringLiteral("1-4通道返回字符串"));
}

QTEST_MAIN(FrameTextViewTest)
#include "tst_ui_frame_text_view.moc"
