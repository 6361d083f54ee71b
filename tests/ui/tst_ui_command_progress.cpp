#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"

// The status bar's progress and end note of the long commands, started with real clicks.
class CommandProgressTest : public QObject {
    Q_OBJECT
private slots:
    void readAllCountsAndNotes_data();
    void readAllCountsAndNotes();
    void failedGroupIsNamed_data();
    void failedGroupIsNamed();
    void balanceCountsItsWait();
    void balanceBarFillsOverItsWait();
    void searchKeepsItsOwnBar();
    void searchBarSaysWhereItIs_data();
    void searchBarSaysWhereItIs();
};

namespace {

// A window on card 5, an RX-830, found by a search clicked.
struct FoundRig {
    WindowRig rig;
    SimBus& bus;
    QLabel* text = nullptr;
    QProgressBar* bar = nullptr;
    QStringList seen;     // the text at each step of the progress
    QList<bool> barShown; // whether the bar showed then
    QStringList atStart;  // the text as each command's first frame goes out

    explicit FoundRig(int lcid, ExchangeTiming timing = ExchangeTiming::Fast())
        : rig(lcid, timing), bus(rig.AddPort(1, QStringLiteral("ttyT1"))) {
        bus.AddModule(5, 4);
        rig.bus.SetInstant(true);
        rig.window.Load();
        rig.window.show();
        text = rig.Find<QLabel>("CommandProgressText");
        bar = rig.Find<QProgressBar>("CommandProgressBar");
    }

    bool Search() {
        QTest::mouseClick(rig.Find<QPushButton>("cmdSearch"), Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return !rig.engine.Busy(); }, 20000))
            return false;
        rig.answerer.seen.clear();
        return true;
    }

    // Clicks the button and records the status bar until the command has ended.
    bool Run(const char* button) {
        seen.clear();
        barShown.clear();
        bool first = true;
        const auto progress = QObject::connect(&rig.core, &Core::Progress, &rig.window, [this] {
            seen.append(text->text());
            barShown.append(bar->isVisible());
        });
        const auto frames = QObject::connect(
            &rig.core, &Core::Frame, &rig.window, [this, &first](const FrameEvent& event) {
                if (first && event.Direction == FrameDirection::Sent)
                    atStart.append(text->text());
                first = false;
            });
        QTest::mouseClick(rig.Find<QPushButton>(QString::fromLatin1(button)), Qt::LeftButton);
        const bool ended = QTest::qWaitFor(
            [this] { return !rig.engine.Busy() && !rig.core.Runner().Running(); }, 20000);
        QObject::disconnect(progress);
        QObject::disconnect(frames);
        return ended;
    }
};

QStringList Counted(const QString& pattern, int from, int to) {
    QStringList texts;
    for (int i = from; i <= to; ++i)
        texts.append(pattern.arg(i));
    return texts;
}

} // namespace

void CommandProgressTest::readAllCountsAndNotes_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("note");
    QTest::newRow("English") << kEnglish << "Reading card 5 RX-830: %1/17"
                             << "Read card 5 RX-830: 17 groups.";
    QTest::newRow("Chinese") << kSimplified << "正在读取5号卡 RX-830：%1/17"
                             << "已读取5号卡 RX-830：17组。";
}

void CommandProgressTest::readAllCountsAndNotes() {
    QFETCH(int, lcid);
    QFETCH(QString, running);
    QFETCH(QString, note);
    FoundRig r(lcid);
    QVERIFY(r.Search());
    QCOMPARE(r.text->text(), QString());
    QVERIFY(r.Run("cmdFrame3Receive"));
    QCOMPARE(r.seen, Counted(running, 1, 17));
    QCOMPARE(r.barShown, QList<bool>(17, true));
    QCOMPARE(r.text->text(), note);
    QVERIFY(!r.bar->isVisible());
    // The note stays while nothing runs, through the status bar's own notes as well...
    r.rig.window.statusBar()->showMessage(QStringLiteral("other"), 10);
    QTest::qWait(100);
    QCOMPARE(r.text->text(), note);
    // ...and goes when the next command starts.
    QVERIFY(r.Run("cmdFrame3Receive"));
    QCOMPARE(r.atStart.last(), QString());
    QCOMPARE(r.text->text(), note);
    QVERIFY(r.rig.answerer.seen.isEmpty());
}

void CommandProgressTest::failedGroupIsNamed_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<int>("failingRequest"); // of the read-all, counted from 1
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("message");
    // The read-all asks the information, then channel groups 1-4, 5-8, 9-12, 13-16, then the
    // non-operate groups, then the calibration groups by pairs of channels.
    QTest::newRow("group 9-12") << kEnglish << 4 << "Stopped at group 9-12 of card 5: No respond."
                                << "No respond.";
    QTest::newRow("information") << kEnglish << 1
                                 << "Stopped at the module information of card 5: No respond."
                                 << "No respond.";
    QTest::newRow("calibration 3-4")
        << kEnglish << 11 << "Stopped at group 3-4 of card 5: No respond."
        << "No respond.";
    QTest::newRow("Chinese") << kSimplified << 4
                             << "在5号卡的第9-12通道组停止：通讯失败，没有响应。"
                             << "通讯失败，没有响应。";
}

void CommandProgressTest::failedGroupIsNamed() {
    QFETCH(int, lcid);
    QFETCH(int, failingRequest);
    QFETCH(QString, note);
    QFETCH(QString, message);
    FoundRig r(lcid);
    QVERIFY(r.Search());
    BusFault silent;
    silent.Kind = FaultKind::NoAnswer;
    silent.FirstRequest = r.bus.RequestCount() + failingRequest;
    r.bus.AddFault(silent);
    // What the status bar says behind the message box of the failure.
    QStringList behindBox;
    QList<bool> barBehindBox;
    QObject::connect(&r.rig.core, &Core::Problem, &r.rig.window, [&] {
        behindBox.append(r.text->text());
        barBehindBox.append(r.bar->isVisible());
    });
    QVERIFY(r.Run("cmdFrame3Receive"));
    QCOMPARE(behindBox, QStringList{QString()});
    QCOMPARE(barBehindBox, QList<bool>{false});
    QVERIFY(!r.rig.answerer.Texts().isEmpty());
    QCOMPARE(r.rig.answerer.Texts().first(), message);
    QCOMPARE(r.text->text(), note);
    QVERIFY(!r.bar->isVisible());
}

void CommandProgressTest::balanceCountsItsWait() {
    ExchangeTiming timing = ExchangeTiming::Fast();
    timing.BalanceWaitMs = 2300;
    FoundRig r(kEnglish, timing);
    QVERIFY(r.Search());
    QStringList waits;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        const QString now = r.text->text();
        if (now.startsWith(QStringLiteral("Balancing")) && (waits.isEmpty() || waits.last() != now))
            waits.append(now);
    });
    look.start(20);
    QVERIFY(r.Run("cmdBalance"));
    QCOMPARE(waits, QStringList({"Balancing: 0 s", "Balancing: 1 s", "Balancing: 2 s"}));
    // After the wait the module is read back, counted on from the balance's own exchange.
    QCOMPARE(r.seen.mid(1), Counted(QStringLiteral("Reading card 5 RX-830: %1/18"), 2, 18));
    QCOMPARE(r.text->text(), QStringLiteral("Balanced card 5 RX-830 and read it back: 18 groups."));
}

void CommandProgressTest::balanceBarFillsOverItsWait() {
    ExchangeTiming timing = ExchangeTiming::Fast();
    timing.BalanceWaitMs = 2300;
    FoundRig r(kEnglish, timing);
    QVERIFY(r.Search());
    // The bar as the balance's answer has been taken, and as the read-back's first request goes
    // out when the wait is over.
    QList<QPair<int, int>> answered;
    QList<QPair<int, int>> waited;
    const auto progress = QObject::connect(&r.rig.core, &Core::Progress, &r.rig.window, [&] {
        if (answered.isEmpty())
            answered.append({r.bar->value(), r.bar->maximum()});
    });
    const auto frames =
        QObject::connect(&r.rig.core, &Core::Frame, &r.rig.window, [&](const FrameEvent& event) {
            if (event.Direction == FrameDirection::Sent && event.Code == 0x11 && waited.isEmpty())
                waited.append({r.bar->value(), r.bar->maximum()});
        });
    QVERIFY(r.Run("cmdBalance"));
    QObject::disconnect(progress);
    QObject::disconnect(frames);
    QCOMPARE(answered.size(), 1);
    QVERIFY2(
        answered.first().first < answered.first().second,
        qPrintable(
            QStringLiteral("%1 of %2").arg(answered.first().first).arg(answered.first().second)));
    QCOMPARE(waited.size(), 1);
    QCOMPARE(waited.first().first, waited.first().second);
    QVERIFY(waited.first().second > 1);
}

void CommandProgressTest::searchBarSaysWhereItIs_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QString>("probing");
    QTest::addColumn<QString>("reading");
    QTest::newRow("English") << kEnglish << "ttyT1: card %1 of 17"
                             << "reading card 5 RX-830: %1/17";
    QTest::newRow("Chinese") << kSimplified << "ttyT1：第%1个卡号，共17个"
                             << "正在读取卡号5 RX-830：%1/17";
}

void CommandProgressTest::searchBarSaysWhereItIs() {
    QFETCH(int, lcid);
    QFETCH(QString, probing);
    QFETCH(QString, reading);
    FoundRig r(lcid);
    auto* bar = r.rig.Find<QProgressBar>("ProgressBarModule");
    QStringList texts; // the bar's text as each exchange of the search has ended
    QObject::connect(&r.rig.core, &Core::Progress, &r.rig.window, [&] {
        QVERIFY(bar->isVisible());
        QVERIFY(bar->isTextVisible());
        texts.append(bar->text());
    });
    QVERIFY(r.Search());
    // 17 probes, card 5 answering the sixth, then the 17 exchanges of its read.
    QCOMPARE(texts, Counted(probing, 1, 17) + Counted(reading, 1, 17));
    QVERIFY(bar->isHidden());
}

void CommandProgressTest::searchKeepsItsOwnBar() {
    FoundRig r(kEnglish);
    QStringList texts;
    QObject::connect(&r.rig.core, &Core::Progress, &r.rig.window,
                     [&] { texts.append(r.text->text()); });
    QVERIFY(r.Search());
    QCOMPARE(r.text->text(), QString());
    QVERIFY(!r.bar->isVisible());
    for (const QString& text : texts)
        QCOMPARE(text, QString());
}

QTEST_MAIN(CommandProgressTest)
#include "tst_ui_command_progress.moc"
