// The module information page (Frame3) after an exchange: usable again once a search has found
// a module, whichever command ran; greyed while no module was found. Driven by real clicks and
// keys.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"

namespace {

// The page's own controls: fields a person edits and the page's two buttons.
const char* const kPageControls[] = {"txtModuleNumber", "txtVer", "cmbModuleType",
                                     "cmdModuleInfoReceive", "cmdModuleInfoSend"};

bool Idle(WindowRig& rig) {
    return !rig.engine.Busy() && !rig.core.Runner().Running();
}

void ShowInfoPage(WindowRig& rig) {
    auto* tabs = rig.Find<QTabBar>("TabStrip1");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QTRY_VERIFY(rig.Find<QWidget>("Frame3")->isVisible());
}

void ClickSearch(WindowRig& rig) {
    QTest::mouseClick(rig.Find<QPushButton>("cmdSearch"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Idle(rig), 20000);
}

// The enabled state that a person sees: the control's own and that of every frame around it.
QStringList Disabled(WindowRig& rig) {
    QStringList disabled;
    for (const char* name : kPageControls) {
        auto* widget = rig.Find<QWidget>(QLatin1String(name));
        if (!widget || !widget->isEnabled())
            disabled.append(QLatin1String(name));
    }
    return disabled;
}

} // namespace

class InfoPageEnablesTest : public QObject {
    Q_OBJECT
private slots:
    void usableAfterExchange_data();
    void usableAfterExchange();
    void greyedWithoutModule_data();
    void greyedWithoutModule();
};

void InfoPageEnablesTest::usableAfterExchange_data() {
    QTest::addColumn<bool>("readAll");
    QTest::addColumn<int>("exchanges"); // what the command sends to the 16-channel module
    QTest::newRow("read-all, Ctrl+R") << true << 17;
    QTest::newRow("the page's own read") << false << 1;
}

void InfoPageEnablesTest::usableAfterExchange() {
    QFETCH(bool, readAll);
    QFETCH(int, exchanges);
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1")).AddModule(5, 4); // RX-830
    rig.bus.SetInstant(true);
    rig.window.Load();
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    ClickSearch(rig);
    QCOMPARE(rig.answerer.Texts(), QStringList{"Found 1 modules."});
    ShowInfoPage(rig);
    QCOMPARE(Disabled(rig), QStringList());

    // Twice: the first command's end must leave the page as usable as the search did.
    for (int round = 0; round < 2; ++round) {
        int sent = 0;
        const auto counting =
            QObject::connect(&rig.core, &Core::Frame, [&sent](const FrameEvent& event) {
                if (event.Direction == FrameDirection::Sent)
                    ++sent;
            });
        if (readAll) {
            // The search's closing message had the keyboard.
            rig.window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&rig.window));
            QTest::keyClick(&rig.window, Qt::Key_R, Qt::ControlModifier);
        } else
            QTest::mouseClick(rig.Find<QPushButton>("cmdModuleInfoReceive"), Qt::LeftButton);
        // While the command runs its buttons are under the busy lock.
        QVERIFY(rig.engine.Busy());
        QVERIFY(!rig.Find<QWidget>("cmdModuleInfoReceive")->isEnabled());
        QVERIFY(!rig.Find<QWidget>("cmdModuleInfoSend")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(Idle(rig), 20000);
        QObject::disconnect(counting);
        QCOMPARE(sent, exchanges);
        QVERIFY(!rig.engine.ExchangeFailed());
        QTRY_COMPARE(Disabled(rig), QStringList());
        QVERIFY(rig.Find<QWidget>("Frame3")->isEnabled());
    }
    QCOMPARE(rig.answerer.Texts(), QStringList{"Found 1 modules."});

    // The user edits the information again and presses the page's button: the edit goes out.
    auto* serial = rig.Find<QLineEdit>("txtModuleNumber");
    serial->setFocus();
    serial->selectAll();
    QTest::keyClicks(serial, QStringLiteral("1234"));
    QCOMPARE(serial->text(), QStringLiteral("1234"));
    QList<QByteArray> sent;
    QObject::connect(&rig.core, &Core::Frame, [&sent](const FrameEvent& event) {
        if (event.Direction == FrameDirection::Sent)
            sent.append(event.Bytes);
    });
    QTest::mouseClick(rig.Find<QPushButton>("cmdModuleInfoSend"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Idle(rig), 20000);
    QCOMPARE(sent.size(), 1);
    // A write of the information (code 12, block 0) carrying serial number 1234 = 04 D2.
    QCOMPARE(sent.first().left(6), QByteArray::fromHex("AAAA33FF1200"));
    QCOMPARE(sent.first().mid(7, 2), QByteArray::fromHex("D204"));
    QVERIFY(!rig.engine.ExchangeFailed());
    QTRY_COMPARE(Disabled(rig), QStringList());
}

void InfoPageEnablesTest::greyedWithoutModule_data() {
    QTest::addColumn<bool>("searchFirst");
    QTest::newRow("a search that found none") << true;
    QTest::newRow("the page's read before any search") << false;
}

void InfoPageEnablesTest::greyedWithoutModule() {
    QFETCH(bool, searchFirst);
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1")); // no module answers
    rig.bus.SetInstant(true);
    rig.window.Load();
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    if (searchFirst) {
        ClickSearch(rig);
        QCOMPARE(rig.answerer.Texts(), QStringList{"No module to be found."});
        // The read-all of the menu is not offered: the shortcut sends nothing.
        int sent = 0;
        QObject::connect(&rig.core, &Core::Frame, [&sent](const FrameEvent& event) {
            sent += event.Direction == FrameDirection::Sent ? 1 : 0;
        });
        rig.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.window));
        QTest::keyClick(&rig.window, Qt::Key_R, Qt::ControlModifier);
        QTest::qWait(50);
        QCOMPARE(sent, 0);
    } else {
        ShowInfoPage(rig);
        QVERIFY(rig.Find<QWidget>("Frame3")->isEnabled());
        QTest::mouseClick(rig.Find<QPushButton>("cmdModuleInfoReceive"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(rig), 20000);
        QCOMPARE(rig.answerer.Texts(), QStringList{"No respond."});
    }
    QVERIFY(!rig.Find<QWidget>("Frame3")->isEnabled());
    QCOMPARE(Disabled(rig), QStringList(std::begin(kPageControls), std::end(kPageControls)));
}

QTEST_MAIN(InfoPageEnablesTest)
#include "tst_ui_info_page_enables.moc"
