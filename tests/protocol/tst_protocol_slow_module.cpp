// The search in the protocol's own timing, on an in-process bus at 4800 baud, of a module that
// takes its time to turn round: the 200 ms poll tick comes before its answer is complete and the
// search's 250 ms time-out after it has begun. It is found all the same, at the poll tick and at
// the line rate alike.
#include <QTest>

#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "tests/protocol/ProtocolRig.h"
#include "tests/support/InProcessBus.h"

class SlowModuleTest : public QObject {
    Q_OBJECT

private slots:
    void searchFindsASlowModule_data() {
        QTest::addColumn<int>("turnaroundMs");
        QTest::addColumn<bool>("lineRate");
        // The probe's 7 bytes and the 55 of the answer take 129 ms on the line: from 70 ms of
        // turnaround on, the answer is not in by the first tick.
        QTest::newRow("5 ms") << 5 << false;
        QTest::newRow("100 ms") << 100 << false;
        QTest::newRow("160 ms") << 160 << false;
        QTest::newRow("160 ms, line rate") << 160 << true;
    }
    void searchFindsASlowModule() {
        QFETCH(int, turnaroundMs);
        QFETCH(bool, lineRate);
        ProtocolRig rig;
        InProcessBus bus(rig.link);
        SimBus& simBus = bus.BusOnPort(1);
        simBus.SetTurnaroundMs(turnaroundMs);
        simBus.AddModule(4, 4);
        rig.ports = {{QStringLiteral("ttyA"), 1, {}}};
        rig.engine.SetLineRate(lineRate);
        rig.commands.ProbeModules();
        rig.Finish();

        QCOMPARE(rig.window.MessageTexts(), QStringList{"Found 1 modules."});
        QCOMPARE(rig.table.ModuleCount, 1);
        QCOMPARE(rig.table.Modules[0].CardNumber, int16_t(4));
        QCOMPARE(rig.table.Modules[0].ComPort, int16_t(1));
        // Every card number is probed once, the silent ones as ever.
        QCOMPARE(rig.link.Written.size(), 17);
        int timedOut = 0;
        for (const FrameEvent& event : rig.window.Frames)
            timedOut += event.Verdict == FrameVerdict::TimedOut;
        QCOMPARE(timedOut, 16);
    }
};

QTEST_GUILESS_MAIN(SlowModuleTest)
#include "tst_protocol_slow_module.moc"
