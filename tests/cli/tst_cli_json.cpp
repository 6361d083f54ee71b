// The JSON contract of tarvex-cli: every JSON document it writes parses as an object with
// "FormatVersion": 1 and exactly the top-level keys docs/command-line.md lists as stable.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "tests/cli/CliProcess.h"
#include "tests/support/SimProcess.h"

namespace {

// Runs tarvex-cli as a user would and checks the shape of the JSON it writes, to stdout or into
// files. initTestCase puts two simulated modules on one pseudo-terminal, then reads card 1 into a
// file and backs up the line; the later tests use the port, file and directory it leaves in the
// members. One table-driven test runs a command per row and compares the document's top-level keys
// with the row's list, and a second looks into the nested lists. Key lists are compared whole and
// in order, so those written here must stay sorted by character code, capitals before small
// letters.
const QStringList kRecordKeys{"ACType",       "AdjustType",    "BalanceType", "CardNumber",
                              "ChannelCount", "Channels",      "ComPort",     "ExcitationType",
                              "FilterType",   "FormatVersion", "GainType",    "HoldType",
                              "InfoReserved", "IntegralType",  "ModelName",   "SerialNumber",
                              "TypeCode",     "Version",       "ZeroType"};
// Shared by apply and restore, whose --json outcome must have the same keys.
const QStringList kOutcomeKeys{"Failed", "FormatVersion", "Modules", "Verified"};

// The sorted list is compared with QCOMPARE, so a missing key, an extra key and a renamed key all
// fail a row.
QStringList SortedKeys(const QJsonObject& object) {
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

} // namespace

// Members are destroyed in reverse order: the simulator goes before the temporary directory that
// holds the files made from it.
class CliJsonTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Held by pointer because it starts in initTestCase, not with the object. It must outlive
    // every row, as pty_ names its terminal.
    std::unique_ptr<SimProcess> sim_;
    QString pty_;
    QString file_;
    // Its last part is "line", and the manifest row finds its document as line/manifest.json:
    // change both together.
    QString backup_;

    // %PTY%, %FILE%, %DIR% and %REPORT% in a row's arguments; a command on the bus takes each
    // answer as soon as it is complete, which changes no document.
    QStringList Expanded(QStringList arguments) const {
        // The switch goes to commands that talk to a module. A diff of two files has no --port and
        // gets none, while a diff of a file with --port does. The list must not be empty, since
        // its first entry picks the case.
        if (arguments.first() != "ports" && arguments.first() != "config" &&
            !(arguments.first() == "diff" && !arguments.contains("--port")))
            arguments << "--line-rate";
        // The list is a copy, so the placeholders in the row's own data stay as they were.
        for (QString& a : arguments)
            a.replace("%PTY%", pty_)
                .replace("%FILE%", file_)
                .replace("%DIR%", backup_)
                .replace("%REPORT%", dir_.filePath("report.jsonl"));
        return arguments;
    }

private slots:
    void initTestCase() {
        // The two types differ in model, which lets theListsHoldObjects tell the entries apart by
        // name as well as by card.
        sim_ = std::make_unique<SimProcess>(
            QStringLiteral(TARVEX_SIM_PATH),
            QStringList{"--module", "card=1,type=4", "--module", "card=2,type=0", "--instant"});
        // Both modules answer on one line, so there is one path for two cards. A failure here or
        // below ends initTestCase, and Qt Test then runs none of the tests.
        QCOMPARE(sim_->Paths.size(), 1);
        pty_ = sim_->Paths[0];
        file_ = dir_.filePath("one.cfg");
        QCOMPARE(RunCli({"read", "--port", pty_, "--card", "1", "-o", file_, "--line-rate"}).Status,
                 0);
        backup_ = dir_.filePath("line");
        QCOMPARE(RunCli({"backup", backup_, "--port", pty_, "--line-rate"}).Status, 0);
    }

    void everyDocumentCarriesItsVersion_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // Where the document is: stdout, or a file the command wrote.
        QTest::addColumn<QString>("document");
        // Must be in sorted order, as SortedKeys gives the other side of the comparison.
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("search") << QStringList{"search", "--port", "%PTY%", "--json"} << 0 << ""
                                << QStringList{"FormatVersion", "Modules"};
        QTest::newRow("ports") << QStringList{"ports", "--json"} << 0 << ""
                               << QStringList{"FormatVersion", "Ports"};
        QTest::newRow("info") << QStringList{"info", "--port", "%PTY%", "--card", "1", "--json"}
                              << 0 << ""
                              << QStringList{"ACType",       "AdjustType",    "BalanceType",
                                             "CardNumber",   "ChannelCount",  "ExcitationType",
                                             "FilterType",   "FormatVersion", "GainType",
                                             "HoldType",     "IntegralType",  "ModelName",
                                             "SerialNumber", "TypeCode",      "Version",
                                             "ZeroType"};
        QTest::newRow("read") << QStringList{"read", "--port", "%PTY%", "--card", "2", "--json"}
                              << 0 << "" << kRecordKeys;
        QTest::newRow("config show")
            << QStringList{"config", "show", "%FILE%", "--json"} << 0 << "" << kRecordKeys;
        QTest::newRow("diff of files") << QStringList{"diff", "%FILE%", "%FILE%", "--json"} << 0
                                       << "" << QStringList{"Differences", "FormatVersion"};
        // Status 0 means no differences, so card 1 must still hold what initTestCase read from it.
        // The apply rows keep that true: they write this same file back.
        QTest::newRow("diff against a module")
            << QStringList{"diff", "%FILE%", "--port", "%PTY%", "--card", "1", "--json"} << 0 << ""
            << QStringList{"Differences", "FormatVersion"};
        QTest::newRow("apply") << QStringList{"apply", "%FILE%", "--cards",  "1",       "--port",
                                              "%PTY%", "--json", "--report", "%REPORT%"}
                               << 0 << "" << kOutcomeKeys;
        // No --json here or in the next row: the document under test is a line of the report, not
        // stdout.
        QTest::newRow("apply's report, a module's line")
            << QStringList{"apply",  "%FILE%", "--cards",  "1",
                           "--port", "%PTY%",  "--report", "%REPORT%"}
            << 0 << "report.jsonl:first"
            << QStringList{"BlocksWritten", "CardNumber",   "Differences", "ExitStatus",
                           "FormatVersion", "ModelName",    "Port",        "Reason",
                           "Result",        "SerialNumber", "StoppedAt",   "Time",
                           "Version"};
        QTest::newRow("apply's report, the summary line")
            << QStringList{"apply",  "%FILE%", "--cards",  "1",
                           "--port", "%PTY%",  "--report", "%REPORT%"}
            << 0 << "report.jsonl:last"
            << QStringList{"ExitStatus", "Failed", "FormatVersion", "Modules",
                           "Summary",    "Time",   "Verified"};
        // Only the directory is given, without a port or a card.
        QTest::newRow("restore") << QStringList{"restore", "%DIR%", "--json"} << 0 << ""
                                 << kOutcomeKeys;
        // The directory already holds the backup from initTestCase, so this also expects a second
        // backup into it to succeed.
        QTest::newRow("backup's manifest")
            << QStringList{"backup", "%DIR%", "--port", "%PTY%"} << 0 << "line/manifest.json"
            << QStringList{"FormatVersion", "Modules"};
    }
    void everyDocumentCarriesItsVersion() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, document);
        QFETCH(QStringList, keys);
        // Three rows name the same report. Removing it first means the lines checked come from
        // this row's run; where there is no such file the failed removal does no harm.
        QFile::remove(dir_.filePath("report.jsonl"));

        const CliRun run = RunCli(Expanded(arguments));
        QVERIFY2(run.Status == status, run.Err.constData());
        QByteArray text = run.Out;
        if (!document.isEmpty()) {
            // FILE, or FILE:first and FILE:last for the lines of a JSON-lines file.
            const QStringList place = document.split(':');
            text = FileBytes(dir_.filePath(place[0]));
            if (place.size() == 2) {
                // The newline at the end leaves an empty last piece, which would otherwise be
                // taken for the last line. Two lines are the least that make first and last
                // different ones: a module's line and the summary.
                QList<QByteArray> lines = text.split('\n');
                lines.removeAll(QByteArray());
                QVERIFY(lines.size() >= 2);
                text = place[1] == "first" ? lines.first() : lines.last();
            }
        }
        QJsonParseError error;
        // fromJson also reports an error for text after the document, so a stray message on stdout
        // fails the row.
        const QJsonDocument parsed = QJsonDocument::fromJson(text, &error);
        QVERIFY2(error.error == QJsonParseError::NoError, text.constData());
        QVERIFY(parsed.isObject());
        const QJsonObject object = parsed.object();
        QCOMPARE(object.value("FormatVersion"), QJsonValue(1));
        QCOMPARE(SortedKeys(object), keys);
        // One document is one indented object, never a line of its own making.
        if (document.isEmpty())
            QVERIFY(text.startsWith("{\n    \"") && text.endsWith("}\n"));
    }

    // The lists inside: modules found, differences, outcomes, each an object per entry.
    void theListsHoldObjects() {
        // The entries are expected by rising card number, type 4 as RX-830 and type 0 as RX-710. A
        // missing key reads as an undefined value, which equals none of these, so it fails the
        // comparison.
        const CliRun search = RunCli({"search", "--port", pty_, "--json", "--line-rate"});
        const QJsonArray modules = QJsonDocument::fromJson(search.Out)["Modules"].toArray();
        QCOMPARE(modules.size(), 2);
        QCOMPARE(modules[0]["CardNumber"], QJsonValue(1));
        QCOMPARE(modules[0]["ModelName"], QJsonValue("RX-830"));
        QCOMPARE(modules[1]["CardNumber"], QJsonValue(2));
        QCOMPARE(modules[1]["ModelName"], QJsonValue("RX-710"));

        // The backup holds both modules, so two must be verified and none failed.
        const CliRun restore = RunCli({"restore", backup_, "--json", "--line-rate"});
        const QJsonObject outcome = QJsonDocument::fromJson(restore.Out).object();
        QCOMPARE(outcome["Verified"], QJsonValue(2));
        QCOMPARE(outcome["Failed"], QJsonValue(0));
        QCOMPARE(outcome["Modules"].toArray().size(), 2);
        QCOMPARE(outcome["Modules"][0]["Result"], QJsonValue("verified"));
    }
};

QTEST_GUILESS_MAIN(CliJsonTest)
#include "tst_cli_json.moc"
