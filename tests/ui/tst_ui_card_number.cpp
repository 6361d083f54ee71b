// The card number list and the card number change in the window: the list holds the number that
// the change sends, every other command goes to the module's own number, and a number that no
// search probes is asked about first.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"

namespace {

// Two modules on one port: card 1 an RX-830, card 2 an RX-720; after the search the tab of the
// RX-720 is chosen.
void SearchTwoModules(WindowRig& rig) {
    SimBus& bus = rig.AddPort(1, QStringLiteral("ttyT1"));
    bus.AddModule(1, 4);
    bus.AddModule(2, 1);
    rig.bus.SetInstant(true);
    rig.window.Load();
    rig.window.show();
    rig.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    QTest::mouseClick(rig.Find<QPushButton>("cmdSearch"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);
    QCOMPARE(rig.table.ModuleCount, 2);
    QVERIFY(rig.Find<QTabBar>("TabStripCom")->tabText(1).startsWith(QStringLiteral("2 RX-720")));
    rig.answerer.seen.clear();
}

// Moves the card number list by `steps` entries with the arrow keys, as a user does.
void StepCardList(WindowRig& rig, int steps) {
    auto* list = rig.Find<QComboBox>("cmbModuleIndex");
    list->setFocus();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(list, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
}

QString Note(WindowRig& rig) {
    auto* note = rig.Find<QLabel>("lblCardNumberNote");
    return note && note->isVisible() ? note->text() : QString();
}

} // namespace

class CardNumberTest : public QObject {
    Q_OBJECT
private slots:
    void otherCommandsKeepTheModulesNumber_data() {
        QTest::addColumn<int>("page"); // the page tab the button is on; -1: the operation area
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("status"); // how the status bar starts after it; empty: any
        QTest::newRow("send all") << -1 << "cmdFrame1Send"
                                  << "Sent card 2 RX-720: ";
        QTest::newRow("read all") << -1 << "cmdFrame3Receive"
                                  << "Read card 2 RX-720: ";
        QTest::newRow("read module information") << 2 << "cmdModuleInfoReceive"
                                                 << "";
        QTest::newRow("send channels 1-4") << 0 << "cmdSend_0"
                                           << "";
        QTest::newRow("read non-operate 5-8") << 1 << "cmdNoOperateReceive_1"
                                              << "";
    }

    // Choosing "1" on the RX-720's tab neither renumbers the record nor sends its settings to
    // the RX-830 at card 1.
    void otherCommandsKeepTheModulesNumber() {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(QString, status);
        WindowRig rig(kEnglish);
        SearchTwoModules(rig);
        if (page >= 0) {
            auto* pages = rig.Find<QTabBar>("TabStrip1");
            QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(page).center());
            QCOMPARE(pages->currentIndex(), page);
        }
        StepCardList(rig, -1);
        QCOMPARE(rig.Find<QComboBox>("cmbModuleIndex")->currentText(), QStringLiteral("1"));
        QCOMPARE(int(rig.table.Current().CardNumber), 2);
        QCOMPARE(Note(rig), QStringLiteral("(the module is card 2)"));
        QCOMPARE(rig.Find<QLabel>("lblCardNumberNote")->toolTip(),
                 QStringLiteral("The module is card 2; the card number change sets 1."));

        const qsizetype before = rig.link.Written.size();
        auto* command = rig.Find<QPushButton>(button);
        QTRY_VERIFY(command->isVisible() && command->isEnabled());
        QTest::mouseClick(command, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);
        QVERIFY(rig.link.Written.size() > before);
        for (qsizetype i = before; i < rig.link.Written.size(); ++i)
            QCOMPARE(uint8_t(rig.link.Written[i].second[3]), uint8_t(0x02));
        QVERIFY(rig.answerer.seen.isEmpty());
        QCOMPARE(int(rig.table.Current().CardNumber), 2);
        QCOMPARE(rig.bus.BusOnPort(1).FindModule(1)->TypeCode(), uint8_t(4));
        const QString told = rig.Find<QLabel>("CommandProgressText")->text();
        if (!status.isEmpty())
            QVERIFY2(told.startsWith(status), qPrintable(told));
    }

    void changeBeyondTheSearchAsks_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("steps"); // from card 2
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<int>("card"); // the module's card number afterwards
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("detail"); // the note's tool tip
        QTest::newRow("English 17, OK")
            << kEnglish << 15 << false
            << QStringList{QStringLiteral("Card number 17 is above 16: a search will not find "
                                          "the module there. Change it?"),
                           QStringLiteral("Only one module.")}
            << 17 << QString() << QString();
        QTest::newRow("Chinese 17, Cancel")
            << kSimplified << 15 << true
            << QStringList{QString::fromUtf8(
                   "卡号17大于16：搜索将找不到该卡号上的模块。确定修改吗？")}
            << 2 << QString::fromUtf8("（模块现为2号卡）")
            << QString::fromUtf8("模块现为2号卡；修改模块卡号后改为17。");
        QTest::newRow("English 16, not asked")
            << kEnglish << 14 << false << QStringList{QStringLiteral("Only one module.")} << 16
            << QString() << QString();
    }

    void changeBeyondTheSearchAsks() {
        QFETCH(int, language);
        QFETCH(int, steps);
        QFETCH(bool, cancel);
        QFETCH(QStringList, questions);
        QFETCH(int, card);
        QFETCH(QString, note);
        QFETCH(QString, detail);
        WindowRig rig(language);
        SimBus& bus = rig.AddPort(1, QStringLiteral("ttyT1"));
        bus.AddModule(2, 1);
        rig.bus.SetInstant(true);
        rig.window.Load();
        rig.window.show();
        rig.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.window));
        QTest::mouseClick(rig.Find<QPushButton>("cmdSearch"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);
        QCOMPARE(rig.table.ModuleCount, 1);
        rig.answerer.seen.clear();

        StepCardList(rig, steps);
        rig.answerer.SetCancel(cancel);
        QTest::mouseClick(rig.Find<QPushButton>("cmdFrame3Send"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);
        QCOMPARE(rig.answerer.Texts(), questions);
        QVERIFY(bus.FindModule(uint8_t(card)));
        QCOMPARE(int(rig.table.Current().CardNumber), card);
        QCOMPARE(Note(rig), note);
        QCOMPARE(rig.Find<QLabel>("lblCardNumberNote")->toolTip(), detail);
    }
};

QTEST_MAIN(CardNumberTest)
#include "tst_ui_card_number.moc"
