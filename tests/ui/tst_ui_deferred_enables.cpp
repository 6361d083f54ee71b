// Between the exchanges of a step list the page controls that one exchange's end enables and
// the next one's start disables again are not changed at all, and no held-back enable comes
// through while an exchange is in flight.
#include <QTest>

#include "protocol/CoreWait.h"
#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"

namespace {

// Counts the enabled-state changes of a widget.
class EnableChanges : public QObject {
public:
    explicit EnableChanges(QWidget* widget) { widget->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange)
            ++Count;
        return false;
    }
};

} // namespace

class DeferredEnablesTest : public QObject {
    Q_OBJECT
private slots:
    void pageControlsStayPutBetweenExchanges() {
        WindowRig rig(kEnglish);
        rig.AddPort(1, QStringLiteral("ttyT1")).AddModule(0, 2); // 16 channels: 17 exchanges
        rig.bus.SetInstant(true);
        rig.window.Load();
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        rig.table.Current().ComPort = 1;
        rig.table.Current().CardNumber = 0;
        QWidget* tabs = rig.Find<QWidget>("TabStrip1");
        QVERIFY(tabs->isEnabled());
        EnableChanges changes(tabs);

        int sent = 0;
        QStringList enabledInFlight;
        QObject::connect(&rig.core, &Core::Frame, [&](const FrameEvent& event) {
            if (event.Direction != FrameDirection::Sent)
                return;
            ++sent;
            if (tabs->isEnabled())
                enabledInFlight.append(QString::number(sent));
        });
        rig.commands.ReadAll(rig.table.CurrentModule);
        WaitForCommand(rig.core);
        QTRY_VERIFY(tabs->isEnabled());

        QCOMPARE(sent, 17);
        QCOMPARE(enabledInFlight, QStringList{});
        // Disabled at the first exchange, enabled after the last.
        QCOMPARE(changes.Count, 2);
    }
};

QTEST_MAIN(DeferredEnablesTest)
#include "tst_ui_deferred_enables.moc"
