/*
 * Runs the command-line search as a child process against a simulated bus and compares its exit
 * status, its tab-separated or JSON stdout and its stderr messages with what the simulated modules
 * should give. Apart from the unknown argument test, each test starts a SimProcess of its own,
 * takes the pseudo-terminal from Paths and hands it to the tool. Some tests go through Search,
 * which names the port in an environment variable, and the others call RunCli with --port. The
 * frame log test also sets the tool's log against the simulator's own record of the same traffic.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include "tests/cli/CliProcess.h"
#include "tests/support/SimProcess.h"

// tarvex-cli search against tarvex-sim on a pseudo-terminal: the same search as the window, its
// results on stdout and the window's messages on stderr.
class CliSearchTest : public QObject {
    Q_OBJECT

    struct Run {
        // Keeps -1 until the process has finished, a status that no test expects.
        int Status = -1;
        QString Out;
        QString Err;
    };

    // The port goes in through the environment, on top of what the test itself inherited; the
    // arguments follow the word "search".
    static Run Search(const QString& ports, const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TARVEX_PORTS"), ports);
        // The tests compare English message texts, so the child does not take over the machine's
        // own LANG.
        env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TARVEX_CLI_PATH), QStringList{"search"} + arguments);
        // Returned unchanged on a time-out, with status -1 and no text, while the QProcess
        // destructor kills the child that still runs.
        Run run;
        // Every port of the machine is searched too: about 4.5 s for each one without modules.
        if (!process.waitForFinished(300000))
            return run;
        run.Status = process.exitCode();
        run.Out = QString::fromUtf8(process.readAllStandardOutput());
        run.Err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

private slots:
    void findsTheModulesOfTheBus() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH),
                       {"--module", "card=3,type=3", "--module", "card=9,type=7"});
        // Both modules sit on the one pseudo-terminal and are told apart by card number, so a
        // single path is expected.
        QCOMPARE(sim.Paths.size(), 1);
        const QString pty = sim.Paths.first();

        const Run run = Search(pty, {});
        QCOMPARE(run.Status, 0);
        QVERIFY2(run.Err.contains(QStringLiteral("Module Setup: Found 2 modules.")),
                 qPrintable(run.Err));
        // Leaves out the empty piece after the last newline, so that two modules give exactly two
        // lines.
        const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        // port, card number, model, serial number, version
        const QStringList first = lines[0].split('\t');
        const QStringList second = lines[1].split('\t');
        // The line must have all five fields, but values are compared just for the three that the
        // simulator's arguments settle: type 3 has to read as RX-820 and type 7 as RX-720M.
        QCOMPARE(first.size(), 5);
        QCOMPARE(first.mid(0, 3), QStringList({pty, "3", "RX-820"}));
        QCOMPARE(second.mid(0, 3), QStringList({pty, "9", "RX-720M"}));
    }

    void jsonNamesTheFields() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH),
                       {"--module", "card=16,type=0", "--instant"});
        QCOMPARE(sim.Paths.size(), 1);

        const Run run = Search(sim.Paths.first(), {"--json"});
        QCOMPARE(run.Status, 0);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(run.Out.toUtf8(), &error);
        // Checked before the fields, because fromJson gives a null document for bad input and the
        // lookups below would then fail without showing the text.
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(run.Out));
        // QJsonValue compares the type as well, so a version written as the string "1" fails.
        QCOMPARE(doc.object().value("FormatVersion"), QJsonValue(1));
        const QJsonArray modules = doc.object().value("Modules").toArray();
        QCOMPARE(modules.size(), 1);
        const QJsonObject module = modules.first().toObject();
        QCOMPARE(module.value("Port").toString(), sim.Paths.first());
        QCOMPARE(module.value("CardNumber").toInt(), 16);
        QCOMPARE(module.value("ModelName").toString(), QStringLiteral("RX-710"));
        QCOMPARE(module.value("TypeCode").toInt(), 0);
        // The arguments above set neither value, so only the presence of the two fields is
        // checked.
        QVERIFY(module.contains("SerialNumber"));
        QVERIFY(module.contains("Version"));
    }

    void emptyBusSaysSo() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH), {"--instant"});
        QCOMPARE(sim.Paths.size(), 1);

        const Run run = Search(sim.Paths.first(), {});
        // Nothing answered: not the status of a search that found modules.
        QCOMPARE(run.Status, 5);
        // Null and empty strings compare equal, so this asks for no output at all on stdout.
        QCOMPARE(run.Out, QString());
        QVERIFY2(run.Err.contains(QStringLiteral("Module Setup: No module to be found.")),
                 qPrintable(run.Err));
    }

    // With --port only that port is searched; the status says what the bus did.
    void statusTellsWhatTheBusDid_data() {
        // Four outcomes have a status each: 0 for modules found, 5 for silence, 6 for answers that
        // were refused and 4 for a port that does not open. The last three close with the same
        // message, so the status alone separates them.
        QTest::addColumn<QStringList>("sim");
        QTest::addColumn<QString>("port"); // empty: the bus's
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("lastLine"); // of stderr
        QTest::newRow("a module") << QStringList{"--module", "card=2,type=0", "--instant"}
                                  << QString() << 0 << "Module Setup: Found 1 modules.";
        QTest::newRow("nothing answers")
            << QStringList{"--instant"} << QString() << 5 << "Module Setup: No module to be found.";
        // The module does answer, but with a wrong checksum; that must not be reported as the 5 of
        // a silent bus.
        QTest::newRow("answers not taken")
            << QStringList{"--module", "card=2,type=0", "--fault", "bad-checksum", "--instant"}
            << QString() << 6 << "Module Setup: No module to be found.";
        // A missing path in the bus's own folder: the port's lock file is named after its
        // path, and another test opening the same missing path at the same moment would hold it.
        QTest::newRow("no port opens") << QStringList{"--instant"} << "{dir}/no-port" << 4
                                       << "Module Setup: No module to be found.";
    }
    void statusTellsWhatTheBusDid() {
        QFETCH(QStringList, sim);
        QFETCH(QString, port);
        QFETCH(int, status);
        QFETCH(QString, lastLine);
        SimProcess bus(QStringLiteral(TARVEX_SIM_PATH), sim);
        QCOMPARE(bus.Paths.size(), 1);
        // The rows are filled in before this simulator exists, so a row can only carry a
        // placeholder for its folder. An empty port stays empty here and selects the bus's own
        // path below.
        port.replace(QStringLiteral("{dir}"), bus.TempFolder());
        const CliRun run = RunCli({"search", "--port", port.isEmpty() ? bus.Paths.first() : port});
        QCOMPARE(run.Status, status);
        const QStringList lines = run.ErrText().split('\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.last(), lastLine);
        // Only a row with a path of its own fails to open. arg() fills both places marked %1, so
        // the path is expected twice.
        if (!port.isEmpty())
            QCOMPARE(lines.first(), QStringLiteral("Module Setup: Open %1 fail. %1: No such file "
                                                   "or directory.")
                                        .arg(port));
    }

    // The frame log of a search: a line per request and per answer or time-out, in the order
    // the bus saw them and with the bytes it logged.
    void frameLogFollowsTheBus() {
        SimProcess bus(QStringLiteral(TARVEX_SIM_PATH),
                       {"--module", "card=3,type=3", "--module", "card=11,type=0", "--instant"});
        QCOMPARE(bus.Paths.size(), 1);
        const QString pty = bus.Paths.first();
        const QString log = bus.TempPath(QStringLiteral("frames.log"));
        QVERIFY(WriteFileBytes(log, "an earlier run\n")); // appended to, not replaced
        const CliRun run = RunCli({"search", "--port", pty, "--log", log});
        QCOMPARE(run.Status, 0);

        // The simulator marks the frames it received with "<-" and those it sent with "->".
        const QList<QByteArray> requests = SimFrames(bus.Log(), "<-");
        const QList<QByteArray> answers = SimFrames(bus.Log(), "->");
        // 17 probes, then 9 and 5 reads of the RX-820 and the RX-710.
        QCOMPARE(requests.size(), 17 + 9 + 5);
        // Of the 17 probes only those for cards 3 and 11 are answered, which gives 2, while each
        // of the 14 reads gets its answer.
        QCOMPARE(answers.size(), 2 + 9 + 5);

        QStringList lines = QString::fromUtf8(FileBytes(log)).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.takeFirst(), QStringLiteral("an earlier run"));
        // 31 requests need 62 lines: 31 for sending, 16 for answers and 15 for probes that timed
        // out.
        QCOMPARE(lines.size(), 2 * requests.size());
        const auto hex = [](const QByteArray& bytes) {
            return QString::fromLatin1(bytes.toHex(' ').toUpper());
        };
        // The moment varies from run to run, so only the form is checked: date, time with
        // milliseconds, then Z or an offset.
        const QRegularExpression time(QStringLiteral(
            "^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}(Z|[+-]\\d\\d:\\d\\d)$"));
        // Index of the next answer not yet matched. A time-out has no frame in the simulator's
        // list, so it must not move this on.
        int answer = 0;
        for (int i = 0; i < lines.size(); i += 2) {
            const QStringList tx = lines[i].split('\t');
            const QStringList rx = lines[i + 1].split('\t');
            QCOMPARE(tx.size(), 7);
            QCOMPARE(rx.size(), 7);
            const QByteArray request = requests[i / 2];
            QVERIFY2(time.match(tx[0]).hasMatch(), qPrintable(tx[0]));
            QCOMPARE(tx[1], pty);
            // Byte 3 of a request holds the card and byte 5 the block. The cast keeps values from
            // 128 up from turning negative where char is signed.
            QCOMPARE(tx[2], QStringLiteral("card %1").arg(uint8_t(request[3])));
            QCOMPARE(tx[3], QStringLiteral("tx"));
            QCOMPARE(tx[4], QStringLiteral("read block %1").arg(uint8_t(request[5])));
            QCOMPARE(tx[5], hex(request));
            QCOMPARE(tx[6], QStringLiteral("sent"));
            QCOMPARE(rx.mid(1, 3), (QStringList{pty, tx[2], QStringLiteral("rx")}));
            QCOMPARE(rx[4], tx[4]);
            if (rx[5] == QLatin1String("-")) {
                QCOMPARE(rx[6], QStringLiteral("time-out"));
                continue;
            }
            QCOMPARE(rx[5], hex(answers[answer++]));
            QCOMPARE(rx[6], QStringLiteral("accepted"));
        }
        // Catches an answer that the simulator sent but the log left out.
        QCOMPARE(answer, answers.size());
    }

    // A rejected answer's message is followed by where the exchange went, indented.
    void rejectedAnswerSaysWhere() {
        SimProcess bus(QStringLiteral(TARVEX_SIM_PATH),
                       {"--module", "card=2,type=0", "--fault", "bad-checksum", "--instant"});
        QCOMPARE(bus.Paths.size(), 1);
        const QString pty = bus.Paths.first();
        const CliRun run = RunCli({"search", "--port", pty});
        QCOMPARE(run.Status, 6);
        const QStringList lines = run.ErrText().split('\n', Qt::SkipEmptyParts);
        // Other lines may come before the message, so it is looked up by its exact text; indexOf
        // gives -1 when it is absent.
        const qsizetype at = lines.indexOf(QStringLiteral("Module Setup: Return data fail."));
        QVERIFY2(at >= 0, qPrintable(run.ErrText()));
        // at + 3 is the index of the third detail line, which has to exist before the three are
        // compared.
        QVERIFY(at + 3 < lines.size());
        QCOMPARE(lines.mid(at + 1, 3),
                 QStringList({QStringLiteral("  Port: %1").arg(pty), QStringLiteral("  Card: 2"),
                              QStringLiteral("  Request: read, module information (block 0)")}));
    }

    void unknownArgumentFails() {
        // Needs no simulator: a wrong argument must end in status 2 with a single line on stderr.
        const Run run = Search(QString(), {"--bogus"});
        QCOMPARE(run.Status, 2);
        QCOMPARE(run.Err.count('\n'), 1);
    }
};

// Builds a QCoreApplication, so the test runs without a display. The .moc include below is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(CliSearchTest)
#include "tst_cli_search.moc"
