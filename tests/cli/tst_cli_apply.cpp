// tarvex-cli apply, the production line: one file to several modules of a tarvex-sim bus.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "tests/cli/CliProcess.h"
#include "tests/support/SimProcess.h"

namespace {

// The golden file: card 1 read in full, then one gain changed as an engineer would in the
// window, so that the others have something to take.
QString GoldenFile(const QString& pty, const QString& path) {
    if (RunCli({"read", "--port", pty, "--card", "1", "-o", path}).Status != 0)
        return {};
    QByteArray bytes = FileBytes(path);
    bytes[80 + 9 * 508 + 10] = char(3); // Channels[9].Gain
    return WriteFileBytes(path, bytes) ? path : QString();
}

int GainOf(const QString& pty, int card, int channel) {
    const CliRun run = RunCli({"read", "--port", pty, "--card", QString::number(card), "--json"});
    return QJsonDocument::fromJson(run.Out)
        .object()["Channels"]
        .toArray()[channel]
        .toObject()["Gain"]
        .toInt(-1);
}

} // namespace

class CliApplyTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void oneSilentModuleFailsAloneAndSetsTheStatus() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH),
                       {"--module", "card=1,type=4", "--module", "card=2,type=4", "--module",
                        "card=3,type=4", "--fault", "no-answer,card=2", "--instant"});
        QCOMPARE(sim.Paths.size(), 1);
        const QString pty = sim.Paths[0];
        const QString golden = GoldenFile(pty, dir_.filePath("golden.cfg"));
        QVERIFY(!golden.isEmpty());
        QCOMPARE(GainOf(pty, 3, 9), 9);
        const int before = int(SimRequests(sim.Log()).size());

        const CliRun run = RunCli({"apply", golden, "--cards", "1,2,3", "--port", pty});
        QCOMPARE(run.Status, 5);
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(QString::fromUtf8(run.Out),
                 QStringLiteral("%1\t1\tRX-830\tverified\t-\n"
                                "%1\t2\t-\tno answer\tcard 2 on %1: no answer to read block 0 "
                                "(time-out)\n"
                                "%1\t3\tRX-830\tverified\t-\n"
                                "3 modules: 2 verified, 1 failed\n")
                     .arg(pty));

        // Cards 1 and 3 took blocks 1 .. 16 in order; card 2 was never written.
        QList<BusRequest> writes = WithCode(SimRequests(sim.Log()).mid(before), 0x12);
        QCOMPARE(writes.size(), 32);
        for (int i = 0; i < 32; ++i)
            QCOMPARE(writes[i], (BusRequest{i < 16 ? 1 : 3, 0x12, 1 + i % 16, {}}));
        QCOMPARE(GainOf(pty, 3, 9), 3);
        // Each module kept its own card number and serial number.
        const CliRun info = RunCli({"info", "--port", pty, "--card", "3", "--json"});
        const QJsonObject three = QJsonDocument::fromJson(info.Out).object();
        QCOMPARE(three["CardNumber"].toInt(), 3);
        QCOMPARE(three["SerialNumber"].toInt(), 2000 + 111 * 4 + 3);
    }

    // A search finds the modules; the one of another model is refused and left unwritten.
    void searchedModulesOfAnotherModelAreRefused() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH),
                       {"--module", "card=1,type=4", "--module", "card=4,type=3", "--module",
                        "card=6,type=4", "--instant"});
        QCOMPARE(sim.Paths.size(), 1);
        const QString pty = sim.Paths[0];
        const QString golden = GoldenFile(pty, dir_.filePath("golden2.cfg"));
        QVERIFY(!golden.isEmpty());

        const CliRun run = RunCli({"apply", golden, "--all", "--port", pty, "--json"});
        QCOMPARE(run.Status, 7);
        QCOMPARE(run.Err, QByteArray());
        QJsonParseError error;
        const QJsonObject report = QJsonDocument::fromJson(run.Out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(report["Verified"].toInt(), 2);
        QCOMPARE(report["Failed"].toInt(), 1);
        const QJsonArray modules = report["Modules"].toArray();
        QCOMPARE(modules.size(), 3);
        QCOMPARE(report["FormatVersion"].toInt(), 1);
        const QStringList keys{"BlocksWritten", "CardNumber", "Differences", "ExitStatus",
                               "ModelName",     "Port",       "Reason",      "Result",
                               "SerialNumber",  "StoppedAt",  "Version"};
        QJsonArray everyBlock;
        for (int block = 1; block <= 16; ++block)
            everyBlock.append(block);
        const struct {
            int card;
            const char* model;
            const char* result;
            int status;
            const char* reason;
        } expected[] = {
            {1, "RX-830", "verified", 0, ""},
            {4, "RX-820", "wrong model", 7,
             "the module is an RX-820 (type 3), the file is for an RX-830 (type 4); nothing was "
             "sent"},
            {6, "RX-830", "verified", 0, ""},
        };
        for (int i = 0; i < 3; ++i) {
            const QJsonObject m = modules[i].toObject();
            QCOMPARE(m.keys(), keys);
            QCOMPARE(m["Port"].toString(), pty);
            QCOMPARE(m["CardNumber"].toInt(), expected[i].card);
            QCOMPARE(m["ModelName"].toString(), QString::fromLatin1(expected[i].model));
            QCOMPARE(m["Result"].toString(), QString::fromLatin1(expected[i].result));
            QCOMPARE(m["ExitStatus"].toInt(), expected[i].status);
            QCOMPARE(m["Reason"].toString(), QString::fromLatin1(expected[i].reason));
            QCOMPARE(m["Differences"].toArray(), QJsonArray());
            QCOMPARE(m["SerialNumber"].toInt(), 2000 + 111 * (i == 1 ? 3 : 4) + expected[i].card);
            QCOMPARE(m["BlocksWritten"].toArray(), i == 1 ? QJsonArray() : everyBlock);
            QVERIFY(m["StoppedAt"].isNull());
        }
        for (const BusRequest& write : WithCode(SimRequests(sim.Log()), 0x12))
            QVERIFY(write.Card == 1 || write.Card == 6);
        QCOMPARE(GainOf(pty, 6, 9), 3);
    }

    void anEmptyBusIsNoAnswer() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH), {"--instant"});
        QCOMPARE(sim.Paths.size(), 1);
        const QString file = dir_.filePath("new.cfg");
        QCOMPARE(RunCli({"config", "new", file}).Status, 0);
        const CliRun run = RunCli({"apply", file, "--all", "--port", sim.Paths[0]});
        QCOMPARE(run.Status, 5);
        QCOMPARE(run.Out, QByteArray());
        QCOMPARE(run.Err, QByteArray("tarvex-cli apply: no module answered\n"));
    }
};

QTEST_GUILESS_MAIN(CliApplyTest)
#include "tst_cli_apply.moc"
