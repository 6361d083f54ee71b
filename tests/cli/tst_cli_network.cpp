#include <future>

#include <QProcess>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "tests/cli/CliProcess.h"
#include "tests/support/SimProcess.h"

// tarvex-cli on network ports: tarvex-sim serves its bus on a pseudo-terminal, on tcp:// and on
// rfc2217:// at once, and the module must receive the same frames whichever way it is reached.
class CliNetworkTest : public QObject {
    Q_OBJECT

    // One bus of an RX-830 (card 1) and an RX-820 (card 2), on a free port of each kind.
    static QStringList Bus() {
        return {"--module", "card=1,type=4", "--module", "card=2,type=3", "--tcp",
                "0",        "--rfc2217",     "0"};
    }

    // What the module receives and answers of a search, a read-all and an apply of each model.
    struct Frames {
        QList<QByteArray> Requests;
        QList<QByteArray> Answers;
        QString Failure; // the command that failed, with its status and message
    };
    static Frames SearchReadApply(int way) {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH), Bus(), 3);
        if (sim.Paths.size() != 3)
            return {};
        const QString port = sim.Paths[way];
        const QString file1 = sim.TempPath("card1.cfg");
        const QString file2 = sim.TempPath("card2.cfg");
        const QList<QStringList> commands = {
            {"search", "--port", port},
            {"read", "--port", port, "--card", "1", "-o", file1},
            {"read", "--port", port, "--card", "2", "-o", file2},
            {"apply", file1, "--cards", "1", "--port", port},
            {"apply", file2, "--cards", "2", "--port", port, "--line-rate"},
        };
        for (const QStringList& command : commands) {
            const CliRun run = RunCli(command);
            if (run.Status != 0)
                return {{},
                        {},
                        QStringLiteral("%1: status %2: %3")
                            .arg(command.join(u' '))
                            .arg(run.Status)
                            .arg(run.ErrText())};
        }
        sim.Stop();
        return {SimFrames(sim.Log(), "<-"), SimFrames(sim.Log(), "->"), QString()};
    }

    // A module of each of the nine models: the search and read-all of each (backup), then the
    // send-all of each, read back and verified (restore).
    static Frames BackupRestore(int way) {
        QStringList bus{"--tcp", "0", "--rfc2217", "0"};
        for (int type = 0; type < 9; ++type)
            bus << "--module" << QStringLiteral("card=%1,type=%2").arg(type + 1).arg(type);
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH), bus, 3);
        if (sim.Paths.size() != 3)
            return {};
        const QString folder = sim.TempPath("backup");
        const CliRun backup =
            RunCli({"backup", folder, "--port", sim.Paths[way], "--line-rate"}, {}, 120000);
        const CliRun restore = RunCli({"restore", folder, "--line-rate"}, {}, 120000);
        if (backup.Status != 0 || restore.Status != 0 ||
            !restore.Out.contains("9 modules: 9 verified, 0 failed"))
            return {{}, {}, backup.ErrText() + restore.ErrText() + QString::fromUtf8(restore.Out)};
        sim.Stop();
        return {SimFrames(sim.Log(), "<-"), SimFrames(sim.Log(), "->"), QString()};
    }

private slots:
    void everyModelReceivesTheSameFramesEveryWay() {
        // The three ways side by side, each on a bus of its own: a minute instead of three.
        std::future<Frames> ways[3];
        for (int way = 0; way < 3; ++way)
            ways[way] = std::async(std::launch::async, BackupRestore, way);
        const Frames pty = ways[0].get();
        const Frames raw = ways[1].get();
        const Frames rfc2217 = ways[2].get();
        for (const Frames* way : {&pty, &raw, &rfc2217})
            QVERIFY2(way->Failure.isEmpty(), qPrintable(way->Failure));
        // 17 probes, then per module its read-all, and its information, send-all and read-back.
        QVERIFY(pty.Requests.size() > 17 + 9 * 3);
        QCOMPARE(raw.Requests, pty.Requests);
        QCOMPARE(rfc2217.Requests, pty.Requests);
        QCOMPARE(raw.Answers, pty.Answers);
        QCOMPARE(rfc2217.Answers, pty.Answers);
        // Every module was written.
        QSet<int> written;
        for (const QByteArray& request : pty.Requests)
            if (request.size() > 4 && uint8_t(request[4]) == 0x12)
                written.insert(uint8_t(request[3]));
        QCOMPARE(written, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }

    void theModuleReceivesTheSameFramesEveryWay() {
        std::future<Frames> ways[3];
        for (int way = 0; way < 3; ++way)
            ways[way] = std::async(std::launch::async, SearchReadApply, way);
        const Frames pty = ways[0].get();
        const Frames raw = ways[1].get();
        const Frames rfc2217 = ways[2].get();
        for (const Frames* way : {&pty, &raw, &rfc2217})
            QVERIFY2(way->Failure.isEmpty(), qPrintable(way->Failure));
        // 17 probes, two read-alls of 17 and 9 blocks; each apply reads, writes and verifies.
        QVERIFY(pty.Requests.size() > 17 + 17 + 9);
        QCOMPARE(raw.Requests, pty.Requests);
        QCOMPARE(rfc2217.Requests, pty.Requests);
        QCOMPARE(raw.Answers, pty.Answers);
        QCOMPARE(rfc2217.Answers, pty.Answers);
        // The first probe and the read of card 1's module information, written out.
        QCOMPARE(pty.Requests.first(), QByteArray::fromHex("AAAA0300110011"));
        QVERIFY(pty.Requests.contains(QByteArray::fromHex("AAAA0301110012")));
    }

    void theLogAndTheLinesNameTheAddress_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("tcp") << 1;
        QTest::newRow("rfc2217") << 2;
    }

    void theLogAndTheLinesNameTheAddress() {
        QFETCH(int, way);
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH), Bus(), 3);
        QCOMPARE(sim.Paths.size(), 3);
        const QString address = sim.Paths[way];
        QVERIFY(address.startsWith(way == 1 ? "tcp://127.0.0.1:" : "rfc2217://127.0.0.1:"));
        const CliRun run = RunCli({"search", "--port", address, "--log", "-", "--line-rate"});
        QCOMPARE(run.Status, 0);
        const QStringList lines = QString::fromUtf8(run.Out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(address + "\t1\tRX-830\t"), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(address + "\t2\tRX-820\t"), qPrintable(lines[1]));
        QVERIFY(run.ErrText().contains(
            QStringLiteral("\t%1\tcard 0\ttx\tread block 0\tAA AA 03 00 11 00 11\tsent")
                .arg(address)));
    }

    // A connection that drops in the middle of a command is a vanished port: no answer, with
    // the reason, and the next command connects again.
    void droppedConnectionFailsTheCommandWithItsReason() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH),
                       {"--module", "card=1,type=4", "--tcp", "0", "--vanish-after", "1"}, 2);
        QCOMPARE(sim.Paths.size(), 2);
        const CliRun run = RunCli({"read", "--port", sim.Paths[1], "--card", "1", "-o",
                                   sim.TempPath("1.cfg"), "--retries", "0"},
                                  {}, 20000);
        QCOMPARE(run.Status, 5);
        QVERIFY2(run.ErrText().contains("the server closed the connection"), run.Err.constData());
        // The module information went; the channel group that followed met the drop.
        QCOMPARE(SimFrames(sim.Log(), "<-").size(), 2);
    }

    // The addresses of TARVEX_PORTS and of the window's settings are listed, and --port takes
    // the number listed.
    void portsListsAndNumbersTheNetworkPorts() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH), Bus(), 3);
        QCOMPARE(sim.Paths.size(), 3);
        QTemporaryDir config;
        QVERIFY(QDir().mkpath(config.filePath("Tarvex")));
        QVERIFY(WriteFileBytes(config.filePath("Tarvex/Tarvex.conf"),
                               "[Ports]\nNetwork=" + sim.Paths[2].toUtf8() + "\n"));
        const auto run = [&](const QStringList& arguments) {
            QProcess process;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("XDG_CONFIG_HOME", config.path());
            env.insert("TARVEX_PORTS", sim.Paths[1] + ":" + sim.Paths[0]);
            process.setProcessEnvironment(env);
            process.start(QStringLiteral(TARVEX_CLI_PATH), arguments);
            process.waitForFinished(30000);
            return QString::fromUtf8(process.readAllStandardOutput());
        };
        const QStringList lines = run({"ports"}).split('\n', Qt::SkipEmptyParts);
        QStringList network;
        QString settingsNumber;
        for (const QString& line : lines) {
            const QStringList fields = line.split('\t');
            if (fields.value(1).contains("://"))
                network << fields.mid(1).join('\t');
            if (fields.value(1) == sim.Paths[2])
                settingsNumber = fields[0];
        }
        QCOMPARE(network, QStringList({sim.Paths[1] + "\tnetwork, raw (TARVEX_PORTS)",
                                       sim.Paths[2] + "\tnetwork, RFC 2217 (settings)"}));
        QVERIFY(!settingsNumber.isEmpty());
        const QString info = run({"info", "--port", settingsNumber, "--card", "2"});
        QVERIFY2(info.contains("ModelName: RX-820"), qPrintable(info));
    }

    void badAddressesGiveOneLine_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("line");
        QTest::newRow("unknown scheme")
            << "udp://127.0.0.1:4001" << 2 << "unknown scheme \"udp\" in udp://127.0.0.1:4001";
        QTest::newRow("no port") << "rfc2217://127.0.0.1" << 2 << "no port in rfc2217://127.0.0.1";
        QTest::newRow("port out of range")
            << "tcp://127.0.0.1:65536" << 2 << "the port 65536 in tcp://127.0.0.1:65536 is outside";
        QTest::newRow("refused") << "tcp://127.0.0.1:REFUSED" << 4 << ": Connection refused.";
        QTest::newRow("refused by RFC 2217")
            << "rfc2217://127.0.0.1:REFUSED" << 4 << ": Connection refused.";
        QTest::newRow("silent RFC 2217 server")
            << "rfc2217://127.0.0.1:SILENT" << 4
            << ": the server did not answer the RFC 2217 negotiation within 2 s.";
        QTest::newRow("silent raw server") << "tcp://127.0.0.1:SILENT" << 5 << "no answer";
    }

    void badAddressesGiveOneLine() {
        QFETCH(QString, address);
        QFETCH(int, status);
        QFETCH(QString, line);
        // A port that nothing listens on, and a server that takes the connection and says
        // nothing.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const QString refused = QString::number(closed.serverPort());
        closed.close();
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        address.replace("REFUSED", refused).replace("SILENT", QString::number(silent.serverPort()));
        // The test's event loop does not run during the command: the silent server's kernel
        // takes the connection and nobody answers.
        const CliRun run =
            RunCli({"info", "--port", address, "--card", "1", "--retries", "0"}, {}, 10000);
        QCOMPARE(run.Status, status);
        const QStringList lines = run.ErrText().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(line), qPrintable(lines[0]));
    }
};

QTEST_GUILESS_MAIN(CliNetworkTest)
#include "tst_cli_network.moc"
