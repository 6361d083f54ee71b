// End to end against tarvex-sim on its pseudo-terminal, through the real serial link and the
// protocol's own timing: every model read in full, changed, sent in full and read back from a
// fresh start; its file written and read back; a search that reads every module it finds; and
// answers that belong to other exchanges (late, of another block or another card), passed over.
#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include "model/ConfigFile.h"
#include "model/ModuleTable.h"
#include "model/RecordImage.h"
#include "model/TypeCatalogue.h"
#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/ModuleCommands.h"
#include "protocol/NullWindow.h"
#include "serial/PortList.h"
#include "serial/QtSerialLink.h"
#include "tests/support/SimProcess.h"

namespace {

// A window that remembers only its messages: any message here is a failed exchange.
class MessageLog : public NullWindow {
public:
    QStringList Messages;
    MessageAnswer ShowMessage(const QString& text, const QString&, MessageButtons) override {
        Messages.append(text);
        return MessageAnswer::Ok;
    }
};

// The program's core on the ports that TARVEX_PORTS names; the machine's own serial ports are
// left out, so that the search probes only the simulated bus.
struct SimulatedCore {
    Core core{[](PortRegistry& ports) {
        QList<PortEntry> simulated;
        const QString listed = qEnvironmentVariable("TARVEX_PORTS");
        for (const PortEntry& entry : ports.ListSerialPorts()) {
            if (listed.split(QLatin1Char(':')).contains(entry.Device))
                simulated.append(entry);
        }
        return simulated;
    }};
    ModuleTable& table = core.Table();
    PortRegistry& ports = core.Ports();
    ExchangeEngine& engine = core.Engine();
    ModuleCommands& commands = core.Commands();
    MessageLog window;
    QStringList frames; // the frame log, for a failure's report

    SimulatedCore() {
        QObject::connect(&core, &Core::Problem, [this](const ProblemReport& problem) {
            window.Messages.append(problem.Text);
        });
        core.SetWindow(&window);
        QObject::connect(&core, &Core::Frame, [this](const FrameEvent& event) {
            frames.append(
                QStringLiteral("%1 %2 %3")
                    .arg(event.MonotonicMs)
                    .arg(VerdictText(event.Verdict), QString::fromLatin1(event.Bytes.toHex(' '))));
        });
        table.InitialiseModules();
        table.Language = UiLanguage::English;
    }
    // The record of the module on card `card` of the bus behind `device`.
    void Select(const QString& device, int card) {
        for (const PortEntry& entry : ports.ListSerialPorts()) {
            if (entry.Device == device)
                table.Current().ComPort = entry.Number;
        }
        table.Current().CardNumber = int16_t(card);
    }
    void Run(void (ModuleCommands::*command)(int)) {
        (commands.*command)(table.CurrentModule);
        WaitForCommand(core);
    }
    void Search() {
        commands.Search();
        WaitForCommand(core);
    }
};

int RequestsIn(const QString& log) {
    return int(log.count(QStringLiteral(" <- ")));
}

} // namespace

class WholeModuleTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { qunsetenv("TARVEX_PORTS"); }

    void everyModelRoundTrips_data() {
        QTest::addColumn<int>("type");
        for (int type = 0; type < kModelCount; ++type)
            QTest::newRow(qPrintable(ModelNameForCode(type))) << type;
    }
    void everyModelRoundTrips() {
        QFETCH(int, type);
        SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM),
                       {"--module", QStringLiteral("card=3,type=%1").arg(type), "--instant"});
        QCOMPARE(sim.Paths.size(), 1);
        qputenv("TARVEX_PORTS", sim.Paths[0].toLocal8Bit());

        SimulatedCore first;
        first.Select(sim.Paths[0], 3);
        first.Run(&ModuleCommands::ReadAll);
        QCOMPARE(first.window.Messages, QStringList());
        ModuleRecord& record = first.table.Current();
        const int channels = ChannelCountForCode(type);
        QCOMPARE(int(record.ChannelCount), channels);
        QCOMPARE(RequestsIn(sim.Log()), 1 + 2 * (channels / 4) + channels / 2);

        // One value of every page, in the last channel so that the last group travels too.
        ChannelRecord& last = record.Channels[size_t(channels - 1)];
        last.Balance = (last.Balance + 123) % 1000;
        last.CutOff = last.CutOff == 500 ? 600 : 500;
        const int unusedGain = (last.Gain + 1) % 4; // not the one that the read keeps in step
        last.NoOperateGain[size_t(unusedGain)] = 777;
        last.CalibrationGain[0] = 15000;
        first.Run(&ModuleCommands::SendAll);
        QCOMPARE(first.window.Messages, QStringList());

        SimulatedCore fresh;
        fresh.Select(sim.Paths[0], 3);
        fresh.Run(&ModuleCommands::ReadAll);
        QCOMPARE(fresh.window.Messages, QStringList());
        const ModuleRecord& back = fresh.table.Current();
        QCOMPARE(back.Channels[size_t(channels - 1)].NoOperateGain[size_t(unusedGain)], 777);
        QCOMPARE(back.Channels[size_t(channels - 1)].CalibrationGain[0], 15000);
        QCOMPARE(RecordToImage(back).toHex(), RecordToImage(record).toHex());

        // The file holds the record; Open reads it over a fresh one.
        const QString path = sim.TempPath(QStringLiteral("TestConfig.cfg"));
        QVERIFY(WriteConfigFile(path, record).Written);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), RecordToImage(record).left(8679));
        ModuleTable other;
        other.InitialiseModules();
        ReadConfigFile(path, other.Current());
        QCOMPARE(RecordToImage(other.Current()).left(8679), RecordToImage(record).left(8679));
    }

    // An answer that comes after its exchange's time-out lands in the exchanges that follow;
    // they pass it over and take their own.
    void lateAnswerSpoilsNothingAfterIt() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM),
                       {"--module", "card=3,type=4", "--fault", "late,ms=2500,from=1,times=1"});
        QCOMPARE(sim.Paths.size(), 1);
        qputenv("TARVEX_PORTS", sim.Paths[0].toLocal8Bit());
        SimulatedCore program;
        program.Select(sim.Paths[0], 3);
        program.Run(&ModuleCommands::ModuleInfoReceive);
        QCOMPARE(program.window.Messages, QStringList{"No respond."});
        program.window.Messages.clear();
        program.Run(&ModuleCommands::ReadAll);
        if (!program.window.Messages.isEmpty())
            fprintf(stderr, "%s\n%s\n", qPrintable(program.frames.join('\n')),
                    qPrintable(sim.Log()));
        QVERIFY2(program.window.Messages.isEmpty(), "");
        QCOMPARE(RequestsIn(sim.Log()), 1 + 17);
        QCOMPARE(int(program.table.Current().ChannelCount), 16);
        QCOMPARE(int(program.table.Current().CardNumber), 3);
    }

    // A module that answers with another block is not answering: the batch stops there.
    void wrongBlockEndsInNoRespond() {
        SimProcess sim(
            QStringLiteral(TARVEX_SIM_PROGRAM),
            {"--module", "card=3,type=4", "--fault", "wrong-block,block=2,from=2", "--instant"});
        qputenv("TARVEX_PORTS", sim.Paths[0].toLocal8Bit());
        SimulatedCore program;
        program.Select(sim.Paths[0], 3);
        const int16_t fifthBalance = program.table.Current().Channels[4].Balance;
        program.Run(&ModuleCommands::ReadAll);
        QCOMPARE(program.window.Messages, QStringList{"No respond."});
        QCOMPARE(RequestsIn(sim.Log()), 2);
        QCOMPARE(program.table.Current().Channels[4].Balance, fifthBalance);
    }

    // Card 2 answers after its probe's time-out, inside the next probe: it is not taken for the
    // card probed then, so no module appears twice or under another card.
    void lateProbeAnswerMakesNoPhantom() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM),
                       {"--module", "card=1,type=0", "--module", "card=2,type=0", "--module",
                        "card=3,type=0", "--fault", "late,ms=900,card=2"});
        qputenv("TARVEX_PORTS", sim.Paths[0].toLocal8Bit());
        SimulatedCore program;
        program.Search();
        QVERIFY2(program.table.ModuleCount == 2, qPrintable(sim.Log()));
        QCOMPARE(int(program.table.Modules[0].CardNumber), 1);
        QCOMPARE(int(program.table.Modules[1].CardNumber), 3);
        QCOMPARE(program.window.Messages, QStringList{"Found 2 modules."});
    }

    void searchReadsEveryModuleInFull() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM),
                       {"--module", "card=1,type=3", "--module", "card=2,type=7", "--module",
                        "card=5,type=4", "--instant"});
        QCOMPARE(sim.Paths.size(), 1);
        qputenv("TARVEX_PORTS", sim.Paths[0].toLocal8Bit());
        SimulatedCore core;
        core.Search();
        QCOMPARE(core.table.ModuleCount, 3);
        QCOMPARE(core.window.Messages, QStringList{"Found 3 modules."});
        // 17 probes, then 9 + 9 + 17 exchanges for the RX-820, RX-720M and RX-830.
        QCOMPARE(RequestsIn(sim.Log()), 17 + 9 + 9 + 17);
        QCOMPARE(core.table.Modules[2].Channels[15].ChannelNo, int16_t(15));
    }
};

QTEST_GUILESS_MAIN(WholeModuleTest)
#include "tst_sim_whole_module.moc"
