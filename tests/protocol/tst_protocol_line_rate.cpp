// Line rate: an answer is taken as soon as it is complete instead of at the next poll tick; the
// frames, their order and their verdicts are those of the protocol's timing.
#include <QTest>

#include "model/ModuleTable.h"
#include "model/TypeCatalogue.h"
#include "protocol/ExchangeDiagnostics.h"
#include "protocol/ModuleCommands.h"
#include "tests/protocol/ProtocolRig.h"
#include "tests/support/InProcessBus.h"

namespace {

// A 16-channel RX-930 (type 4) on card 5 of port 1 of the in-process bus.
struct LineRig {
    ProtocolRig rig;
    InProcessBus bus{rig.link};
    QStringList frames; // direction, verdict and bytes of every frame event, in order

    LineRig(ExchangeTiming timing, bool instant) : rig(timing) {
        bus.SetInstant(instant);
        bus.BusOnPort(1).AddModule(5, 4);
        ModuleRecord& record = rig.table.Current();
        SetModelType(record, 4);
        record.ComPort = 1;
        record.CardNumber = 5;
        QObject::connect(&rig.core, &Core::Frame, [this](const FrameEvent& event) {
            frames.append(QStringLiteral("%1 %2 %3")
                              .arg(event.Direction == FrameDirection::Sent ? "tx" : "rx")
                              .arg(int(event.Verdict))
                              .arg(QString::fromLatin1(event.Bytes.toHex(' '))));
        });
    }

    void Run(void (ModuleCommands::*command)(int)) {
        (rig.commands.*command)(rig.table.CurrentModule);
        rig.Finish();
    }
};

// Poll ticks and time-outs that never come within a test: whatever ends, ends without them.
constexpr ExchangeTiming kNoTicks{600000, 600000, 600000, 600000, 300};

using Command = void (ModuleCommands::*)(int);

} // namespace

Q_DECLARE_METATYPE(Command)

class LineRateTest : public QObject {
    Q_OBJECT
private slots:
    void offByDefault() {
        ProtocolRig rig;
        QVERIFY(!rig.engine.LineRate());
    }

    void sameFramesInBothModes_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("requests");
        QTest::newRow("read everything") << Command(&ModuleCommands::ReadAll) << 17;
        QTest::newRow("send everything") << Command(&ModuleCommands::SendAll) << 16;
    }
    void sameFramesInBothModes() {
        QFETCH(Command, command);
        QFETCH(int, requests);
        LineRig ticks(ExchangeTiming::Fast(), true);
        ticks.Run(command);
        LineRig lineRate(ExchangeTiming::Fast(), true);
        lineRate.rig.engine.SetLineRate(true);
        lineRate.Run(command);

        QCOMPARE(ticks.rig.WrittenFrames().size(), requests);
        QCOMPARE(ticks.frames.size(), 2 * requests);
        QCOMPARE(lineRate.frames, ticks.frames);
        QVERIFY(ticks.rig.window.Messages.isEmpty());
        QVERIFY(lineRate.rig.window.Messages.isEmpty());
        QVERIFY(lineRate.rig.engine.LastSucceeded());
    }

    // At 4800 baud on the bus's own timing, with poll ticks that would come only after minutes:
    // every exchange of the read-all ends on its answer's arrival, none on a tick.
    void readAllEndsWithoutATick() {
        LineRig line(kNoTicks, false);
        line.rig.engine.SetLineRate(true);
        line.rig.commands.ReadAll(line.rig.table.CurrentModule);
        QTRY_VERIFY_WITH_TIMEOUT(
            !line.rig.core.Runner().Running() && !line.rig.engine.ExchangeInFlight(), 120000);
        QVERIFY(line.rig.engine.LastSucceeded());
        QCOMPARE(line.rig.WrittenFrames().size(), 17);
        QCOMPARE(line.frames.size(), 34);
        QVERIFY(line.rig.window.Messages.isEmpty());
        QVERIFY(!line.rig.link.IsOpen());
    }

    // An answer that comes in two parts is taken when the second has come, not before.
    void partialAnswerWaitsForTheRest() {
        ProtocolRig rig(kNoTicks);
        rig.AddPort(1);
        rig.table.Current().ComPort = 1;
        rig.table.Current().CardNumber = 5;
        rig.engine.SetLineRate(true);
        const QByteArray answer = InfoAnswer(Hex("05 41 00 00 D2 04 03 01"));
        rig.link.OnWrite = [&rig, answer](int16_t, const QByteArray&) {
            rig.link.QueueBytes(answer.left(30), 5);
            rig.link.QueueBytes(answer.mid(30), 60);
        };
        rig.commands.ModuleInfoReceive(rig.table.CurrentModule);
        QTRY_VERIFY(rig.link.PendingDeliveries() == 1);
        QCoreApplication::processEvents();
        QVERIFY(rig.engine.ExchangeInFlight());
        QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.ExchangeInFlight(), 60000);
        QVERIFY(rig.engine.Diagnostics().Received());
    }

    // A time-out stays a time-out: an answer one byte short is not taken early.
    void shortAnswerTimesOut() {
        ProtocolRig rig(ExchangeTiming{600000, 300, 250, 2000, 3000});
        rig.AddPort(1);
        rig.table.Current().ComPort = 1;
        rig.engine.SetLineRate(true);
        rig.AnswerEveryWrite(InfoAnswer(Hex("05 41 00 00 D2 04 03 01")).left(54));
        rig.commands.ModuleInfoReceive(rig.table.CurrentModule);
        rig.Finish();
        QCOMPARE(rig.engine.LastEnd(), ExchangeEnd::TimedOut);
        QCOMPARE(rig.window.MessageTexts(), QStringList{"No respond."});
    }
};

QTEST_GUILESS_MAIN(LineRateTest)
#include "tst_protocol_line_rate.moc"
