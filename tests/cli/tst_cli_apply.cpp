// tarvex-cli apply, the production line: one file to several modules of a tarvex-sim bus.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "tests/cli/CliProcess.h"
#include "tests/support/SimProcess.h"

namespace {

// The golden file: card 1 read in full, then one gain changed as an engineer would in the
// window, so that the others have something to take.
QString GoldenFile(const QString& pty, const QString& path) {
    // An empty result means that the read or the write of the file failed; callers must check it
    // before they apply the file.
    if (RunCli({"read", "--port", pty, "--card", "1", "-o", path}).Status != 0)
        return {};
    QByteArray bytes = FileBytes(path);
    // The channel records start at byte 80 and take 508 bytes each, with the gain at byte 10 of a
    // record: 80 + 4572 + 10 = 4662. Only the file changes; the module it was read from keeps its
    // old gain.
    bytes[80 + 9 * 508 + 10] = char(3); // Channels[9].Gain
    return WriteFileBytes(path, bytes) ? path : QString();
}

} // namespace

// Qt Test runs each private slot as a test, and each test starts buses of its own, so no module
// carries settings from one test into the next. They share only the directory, which is why their
// files have different names.
class CliApplyTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // Card 2 stays silent for the whole run. The modules before and after it must still be written
    // and verified, while the exit status tells of the failure.
    void oneSilentModuleFailsAloneAndSetsTheStatus() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH),
                       {"--module", "card=1,type=4", "--module", "card=2,type=4", "--module",
                        "card=3,type=4", "--fault", "no-answer,card=2", "--instant"});
        QCOMPARE(sim.Paths.size(), 1);
        const QString pty = sim.Paths[0];
        const QString golden = GoldenFile(pty, dir_.filePath("golden.cfg"));
        QVERIFY(!golden.isEmpty());
        // The gain is 9 before the run, so the 3 found at the end can only have come from the
        // file.
        QCOMPARE(GainOf(pty, 3, 9), 9);
        // The log already holds the requests that made the golden file and read the gain. Their
        // number lets the check below skip them.
        const int before = int(SimRequests(sim.Log()).size());

        const CliRun run = RunCli({"apply", golden, "--cards", "1,2,3", "--port", pty});
        // Two verified modules do not hide the failed one: the status is 5, as on a bus where
        // nothing answers.
        QCOMPARE(run.Status, 5);
        QCOMPARE(run.Err, QByteArray());
        // The columns are port, card, model, result and detail, with a tab between them. Card 2
        // has no model, as it never answered the read of block 0. One arg() call fills in every
        // %1.
        QCOMPARE(QString::fromUtf8(run.Out),
                 QStringLiteral("%1\t1\tRX-830\tverified\t-\n"
                                "%1\t2\t-\tno answer\tcard 2 on %1: no answer to read block 0 "
                                "(time-out)\n"
                                "%1\t3\tRX-830\tverified\t-\n"
                                "3 modules: 2 verified, 1 failed\n")
                     .arg(pty));

        // Cards 1 and 3 took blocks 1 .. 16 in order; card 2 was never written.
        QList<BusRequest> writes = WithCode(SimRequests(sim.Log()).mid(before), 0x12);
        // Two modules of 16 blocks each; a block sent twice would raise the number.
        QCOMPARE(writes.size(), 32);
        // Index 15 is card 1, block 16, and index 16 is card 3, block 1, so card 1 must be
        // complete before card 3 begins. The comparison of BusRequest leaves out the bytes, so
        // they can stay empty here.
        for (int i = 0; i < 32; ++i)
            QCOMPARE(writes[i], (BusRequest{i < 16 ? 1 : 3, 0x12, 1 + i % 16, {}}));
        QCOMPARE(GainOf(pty, 3, 9), 3);
        // Each module kept its own card number and serial number.
        const CliRun info = RunCli({"info", "--port", pty, "--card", "3", "--json"});
        const QJsonObject three = QJsonDocument::fromJson(info.Out).object();
        QCOMPARE(three["CardNumber"].toInt(), 3);
        // This gives 2447 for card 3. Card 1, the source of the file, has 2445, so a serial number
        // copied along with the settings would show.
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
        // The status of the refused module becomes that of the run, although the other two were
        // verified.
        QCOMPARE(run.Status, 7);
        QCOMPARE(run.Err, QByteArray());
        // Text that does not parse would give an empty object, and the checks below would then
        // fail with misleading zeros; the parse error is compared first to tell the two apart.
        QJsonParseError error;
        const QJsonObject report = QJsonDocument::fromJson(run.Out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(report["Verified"].toInt(), 2);
        QCOMPARE(report["Failed"].toInt(), 1);
        const QJsonArray modules = report["Modules"].toArray();
        QCOMPARE(modules.size(), 3);
        QCOMPARE(report["FormatVersion"].toInt(), 1);
        // QJsonObject::keys() returns the keys sorted, so this list must stay in alphabetical
        // order. The comparison is exact: a key added to the report must be added here too.
        const QStringList keys{"BlocksWritten", "CardNumber", "Differences", "ExitStatus",
                               "ModelName",     "Port",       "Reason",      "Result",
                               "SerialNumber",  "StoppedAt",  "Version"};
        QJsonArray everyBlock;
        for (int block = 1; block <= 16; ++block)
            everyBlock.append(block);
        // The rows stand in the order of the report, by card number. The loop below also relies on
        // the refused module being at index 1.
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
            // The type is part of the serial number: card 4 of type 3 has 2000 + 333 + 4 = 2337,
            // card 6 of type 4 has 2000 + 444 + 6 = 2450.
            QCOMPARE(m["SerialNumber"].toInt(), 2000 + 111 * (i == 1 ? 3 : 4) + expected[i].card);
            // The refused module must report no block at all, the others all of 1 .. 16.
            QCOMPARE(m["BlocksWritten"].toArray(), i == 1 ? QJsonArray() : everyBlock);
            QVERIFY(m["StoppedAt"].isNull());
        }
        // The whole log is searched, without skipping earlier requests, since card 4 must not be
        // written at any time.
        for (const BusRequest& write : WithCode(SimRequests(sim.Log()), 0x12))
            QVERIFY(write.Card == 1 || write.Card == 6);
        QCOMPARE(GainOf(pty, 6, 9), 3);
    }

    // Faults on the line during apply, each on a bus of its own. The bus counts requests from
    // 1; for the first module of --cards the information read is request 1, the writes of
    // blocks 1 .. 16 are requests 2 .. 17 and the read-back 18 .. 34.
    void faultsDuringApply_data() {
        // A row holds the arguments of the simulator, the further options of apply, the expected
        // exit status and one pattern for each module line. The patterns are regular expressions,
        // hence the escaped parentheses, and {pty} stands for the path, which is known only once
        // the bus runs.
        QTest::addColumn<QStringList>("sim");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("lines");
        // The information answer of card 3 comes 2.5 s late, while card 8's writes go out: it
        // is another card's answer to another request, and card 8 is not disturbed by it.
        QTest::newRow("a neighbour's late answer")
            << QStringList{"--module",      "card=3,type=4", "--module",
                           "card=8,type=4", "--fault",       "late,ms=2500,card=3,from=1,times=1"}
            << QStringList{"--cards", "3,8", "--retries", "0"} << 5
            << QStringList{"{pty}\t3\t-\tno answer\tcard 3 on {pty}: no answer to read block "
                           "0 \\(time-out\\)",
                           "{pty}\t8\tRX-830\tverified\t-"};
        // Request 9 is the write of block 8, as block 1 is request 2. The fault strikes once, so
        // the repeated write goes through and the run ends with 0.
        QTest::newRow("a bad checksum in the middle of the send, tried again")
            << QStringList{"--module", "card=1,type=4", "--fault", "bad-checksum,from=9,times=1"}
            << QStringList{"--cards", "1"} << 0 << QStringList{"{pty}\t1\tRX-830\tverified\t-"};
        QTest::newRow("a wrong block in the middle of the send, tried again")
            << QStringList{"--module", "card=1,type=4", "--fault", "wrong-block,from=9,times=1"}
            << QStringList{"--cards", "1"} << 0 << QStringList{"{pty}\t1\tRX-830\tverified\t-"};
        // Without times= the fault lasts from request 9 on, so the one retry fails as well. Blocks
        // 1 .. 7 were answered in requests 2 .. 8, which makes the module partly written, with
        // status 8 instead of 5.
        QTest::newRow("a module that stops answering in the middle")
            << QStringList{"--module", "card=1,type=4", "--fault", "no-answer,from=9"}
            << QStringList{"--cards", "1", "--retries", "1"} << 8
            << QStringList{"{pty}\t1\tRX-830\tpartly written\tblocks 1-7 written; stopped "
                           "at block 8: card 1 on {pty}: no answer to write block 8 "
                           "\\(time-out\\)"};
        QTest::newRow("noise before every answer")
            << QStringList{"--module", "card=1,type=4", "--fault", "noise"}
            << QStringList{"--cards", "1"} << 0 << QStringList{"{pty}\t1\tRX-830\tverified\t-"};
        // Differs from the row above only in the option given to apply; the bus itself still runs
        // with --instant.
        QTest::newRow("noise before every answer, at the line rate")
            << QStringList{"--module", "card=1,type=4", "--fault", "noise"}
            << QStringList{"--cards", "1", "--line-rate"} << 0
            << QStringList{"{pty}\t1\tRX-830\tverified\t-"};
    }
    void faultsDuringApply() {
        QFETCH(QStringList, sim);
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QStringList, lines);
        // The file comes from a module of the model on a bus without faults.
        const QString golden = dir_.filePath(QStringLiteral("faults.cfg"));
        {
            // The faults count requests from 1, so reading the golden file on the faulty bus would
            // use up numbers and move from=9 to another block. A bus of its own keeps the count
            // right.
            SimProcess clean(QStringLiteral(TARVEX_SIM_PATH),
                             {"--module", "card=1,type=4", "--instant"});
            QCOMPARE(clean.Paths.size(), 1);
            QVERIFY(!GoldenFile(clean.Paths[0], golden).isEmpty());
        }
        SimProcess bus(QStringLiteral(TARVEX_SIM_PATH), sim + QStringList{"--instant"});
        QCOMPARE(bus.Paths.size(), 1);
        const QString pty = bus.Paths[0];
        const QString report = dir_.filePath(QStringLiteral("faults.jsonl"));
        // All rows use the same report name. A report left by the row before could otherwise be
        // taken for the new one or add to its lines.
        QFile::remove(report);
        const CliRun run =
            RunCli(QStringList{"apply", golden, "--port", pty, "--report", report} + options);
        const QStringList out = QString::fromUtf8(run.Out).split('\n', Qt::SkipEmptyParts);
        // On a failure this shows what apply printed and the end of the bus log, which a plain
        // comparison of the status would not.
        QVERIFY2(run.Status == status, run.Out + run.Err + bus.Log().right(2000).toUtf8());
        // One line for each module and the summary.
        QCOMPARE(out.size(), lines.size() + 1);
        for (int i = 0; i < lines.size(); ++i) {
            // The anchors make the pattern cover the whole line, so extra text in the detail
            // column fails. The path is escaped because it becomes part of the pattern.
            const QRegularExpression line(
                QLatin1Char('^') +
                QString(lines[i]).replace(QStringLiteral("{pty}"),
                                          QRegularExpression::escape(pty)) +
                QLatin1Char('$'));
            QVERIFY2(line.match(out[i]).hasMatch(), qPrintable(out[i]));
        }
        // The report has a line a module and the summary, each a JSON object of its own.
        const QList<QByteArray> reportLines = FileBytes(report).split('\n');
        // With two modules there are four pieces: two module lines, the summary, and the empty
        // piece that split() gives after the last newline.
        QCOMPARE(reportLines.size(), lines.size() + 2); // and the empty rest after the last
        const QJsonObject summary = QJsonDocument::fromJson(reportLines[lines.size()]).object();
        QCOMPARE(summary["FormatVersion"].toInt(), 1);
        QCOMPARE(summary["ExitStatus"].toInt(), status);
        // Only the row of the module that falls silent expects 8. Its report must name the same
        // blocks as the printed line: 1 .. 7 written, stopped at 8.
        if (status == 8) {
            const QJsonObject module = QJsonDocument::fromJson(reportLines[0]).object();
            QCOMPARE(module["Result"].toString(), QStringLiteral("partly written"));
            QCOMPARE(module["BlocksWritten"].toArray(), (QJsonArray{1, 2, 3, 4, 5, 6, 7}));
            QCOMPARE(module["StoppedAt"].toObject()["Block"].toInt(), 8);
        }
    }

    // A dry run reads and compares and writes nothing.
    void dryRunWritesNothing() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH),
                       {"--module", "card=1,type=4", "--module", "card=2,type=4", "--instant"});
        QCOMPARE(sim.Paths.size(), 1);
        const QString pty = sim.Paths[0];
        const QString golden = GoldenFile(pty, dir_.filePath("dry.cfg"));
        QVERIFY(!golden.isEmpty());
        const int before = int(SimRequests(sim.Log()).size());
        const CliRun run = RunCli({"apply", golden, "--all", "--port", pty, "--dry-run"});
        // Differences found by a dry run give 1, apart from the statuses of failed modules.
        QCOMPARE(run.Status, 1);
        // The value of the file comes first, then that of the module. Card 1 differs too, although
        // the file was read from it, because the gain was changed in the file alone.
        QCOMPARE(QString::fromUtf8(run.Out),
                 QStringLiteral("%1\t1\tRX-830\tdiffers\tChannels[9].Gain: 3 -> 9\n"
                                "%1\t2\tRX-830\tdiffers\tChannels[9].Gain: 3 -> 9\n"
                                "2 modules: 0 same as the file, 2 not\n")
                     .arg(pty));
        // Only requests made after the golden file was read count; no write may be among them.
        QVERIFY(WithCode(SimRequests(sim.Log()).mid(before), 0x12).isEmpty());
    }

    // A card number whose probe met an answer it could not take, or an answer from another
    // card, is no module found, but it is not dropped: it has its own line and its status.
    void probesThatFoundNoModuleAreReported() {
        // Card 2 answers with bad checksums and card 4 answers as card 9. Card 1 has no fault, so
        // the golden file can be read from this same bus.
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH),
                       {"--module", "card=1,type=4", "--module", "card=2,type=4", "--module",
                        "card=4,type=4", "--fault", "bad-checksum,card=2", "--fault",
                        "other-card,card=4,as=9", "--instant"});
        QCOMPARE(sim.Paths.size(), 1);
        const QString pty = sim.Paths[0];
        const QString golden = GoldenFile(pty, dir_.filePath("probes.cfg"));
        QVERIFY(!golden.isEmpty());
        const CliRun run =
            RunCli({"apply", golden, "--all", "--port", pty, "--retries", "0", "--line-rate"});
        // The two cards fail in different ways, and the run has one status for both: 6, not the 5
        // that a missing answer alone gives in the other tests.
        QCOMPARE(run.Status, 6);
        QStringList lines = QString::fromUtf8(run.Out).split('\n', Qt::SkipEmptyParts);
        // The summary is taken off before the sort, which would otherwise treat it as one more
        // module line. This also checks that it is printed last.
        QCOMPARE(lines.takeLast(), QStringLiteral("3 modules: 1 verified, 2 failed"));
        lines.sort(); // they print as they finish
        // All lines begin with the same path, so after the sort the card numbers decide: 1, 2, 4.
        QCOMPARE(lines,
                 (QStringList{QStringLiteral("%1\t1\tRX-830\tverified\t-").arg(pty),
                              QStringLiteral("%1\t2\t-\trejected\tthe answer to its probe was "
                                             "not taken (rejected: bad checksum); nothing was "
                                             "sent")
                                  .arg(pty),
                              QStringLiteral("%1\t4\t-\tno answer\tanswered as card 9; nothing "
                                             "was sent")
                                  .arg(pty)}));
    }

    void anEmptyBusIsNoAnswer() {
        // With no module on the bus there is none to read a golden file from, so the file is made
        // by "config new".
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH), {"--instant"});
        QCOMPARE(sim.Paths.size(), 1);
        const QString file = dir_.filePath("new.cfg");
        QCOMPARE(RunCli({"config", "new", file}).Status, 0);
        const CliRun run = RunCli({"apply", file, "--all", "--port", sim.Paths[0]});
        QCOMPARE(run.Status, 5);
        // Nothing goes to the standard output, not even a summary of zero modules; the message is
        // on the error output only.
        QCOMPARE(run.Out, QByteArray());
        QCOMPARE(run.Err, QByteArray("tarvex-cli apply: no module answered\n"));
    }
};

// The tests need an event loop for their processes but no display, so the main function without a
// GUI is enough.
QTEST_GUILESS_MAIN(CliApplyTest)
#include "tst_cli_apply.moc"
