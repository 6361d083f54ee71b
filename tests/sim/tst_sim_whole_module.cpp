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
#include "tests/sim/SimRig.h"
#include "tests/support/SimProcess.h"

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

        SimRig first({sim.Paths[0]});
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

        SimRig fresh({sim.Paths[0]});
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
        SimRig program({sim.Paths[0]});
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
        SimRig program({sim.Paths[0]});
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
        SimRig program({sim.Paths[0]});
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
        SimRig core({sim.Paths[0]});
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
