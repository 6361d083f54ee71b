// Line rate against tarvex-sim on its pseudo-terminal at 4800 baud, through the link on its own
// thread: the read-all and the send-all of a 16-channel module make the same frames, in the
// same order and with the same verdicts, whether answers are taken at the poll tick or as soon
// as they are complete.
#include <QTest>

#include "model/ModuleTable.h"
#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/ModuleCommands.h"
#include "serial/PortList.h"
#include "serial/SerialLink.h"
#include "tests/support/SimProcess.h"

namespace {

// The core on the one simulated device.
struct SimCore {
    Core core;
    QStringList frames; // direction, verdict and bytes of every frame, in order
    QStringList problems;

    explicit SimCore(const QString& device)
        : core([device](PortRegistry& ports) {
              QList<PortEntry> simulated;
              for (const PortEntry& entry : ports.ListSerialPorts()) {
                  if (entry.Device == device)
                      simulated.append(entry);
              }
              return simulated;
          }) {
        ModuleTable& table = core.Table();
        table.InitialiseModules();
        table.Language = UiLanguage::English;
        for (const PortEntry& entry : core.Ports().ListSerialPorts()) {
            if (entry.Device == device)
                table.Current().ComPort = entry.Number;
        }
        table.Current().CardNumber = 3;
        QObject::connect(&core, &Core::Frame, [this](const FrameEvent& event) {
            frames.append(QStringLiteral("%1 %2 %3")
                              .arg(event.Direction == FrameDirection::Sent ? "tx" : "rx",
                                   VerdictText(event.Verdict),
                                   QString::fromLatin1(event.Bytes.toHex(' '))));
        });
        QObject::connect(&core, &Core::Problem,
                         [this](const ProblemReport& problem) { problems.append(problem.Text); });
    }
    void Run(void (ModuleCommands::*command)(int)) {
        (core.Commands().*command)(core.Table().CurrentModule);
        WaitForCommand(core);
    }
};

} // namespace

class SimLineRateTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { qunsetenv("TARVEX_PORTS"); }

    void sameFramesAtTheTickAndAtLineRate_data() {
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("a good bus") << QStringList();
        // Bytes before every answer's start do not count towards its length: at line rate too,
        // each answer is taken once it is whole, not once 55 bytes with the noise are in.
        QTest::newRow("noise 00 13 before every answer") << QStringList{"--fault", "noise"};
    }
    void sameFramesAtTheTickAndAtLineRate() {
        QFETCH(QStringList, faults);
        QStringList byMode[2];
        for (const bool lineRate : {false, true}) {
            // A module of its own for each, as the send changes what the next read would read.
            SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM),
                           QStringList{"--module", "card=3,type=4"} + faults);
            QCOMPARE(sim.Paths.size(), 1);
            qputenv("TARVEX_PORTS", sim.Paths[0].toLocal8Bit());
            SimCore program(sim.Paths[0]);
            program.core.Engine().SetLineRate(lineRate);
            program.Run(&ModuleCommands::ReadAll);
            QCOMPARE(program.problems, QStringList());
            QVERIFY(program.core.Engine().LastSucceeded());
            program.Run(&ModuleCommands::SendAll);
            QCOMPARE(program.problems, QStringList());
            QVERIFY(program.core.Engine().LastSucceeded());
            QVERIFY(!program.core.Link().IsOpen());
            byMode[lineRate] = program.frames;
        }
        // 17 requests and answers of the read, 16 of the send.
        QCOMPARE(byMode[0].size(), 2 * (17 + 16));
        QCOMPARE(byMode[0].first(), QStringLiteral("tx sent aa aa 03 03 11 00 14"));
        QCOMPARE(byMode[1], byMode[0]);
        if (!faults.isEmpty())
            QVERIFY(byMode[1][1].startsWith(QStringLiteral("rx accepted 00 13 aa aa 33 03 41 00")));
    }
};

QTEST_GUILESS_MAIN(SimLineRateTest)
#include "tst_sim_line_rate.moc"
