// tarvex-cli backup and restore: every module of two tarvex-sim buses into a folder and back.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "tests/cli/CliProcess.h"
#include "tests/support/SimProcess.h"

namespace {} // namespace

// Each test starts its own simulator, runs backup and restore as separate program runs, and judges
// them by the files in the folder and by what the simulated modules then hold or were asked. The
// tests share only dir_, so each writes under its own names there.
class CliBackupTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void backupThenRestore() {
        // "--bus" begins the second bus: cards 1 and 5 answer on Paths[0], card 3 on Paths[1].
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH),
                       {"--module", "card=1,type=4", "--module", "card=5,type=0", "--instant",
                        "--bus", "--module", "card=3,type=3", "--instant"},
                       2);
        // Must stand before the indexing: a failed comparison leaves the test, so Paths[1] is not
        // taken from a shorter list.
        QCOMPARE(sim.Paths.size(), 2);
        const QString a = sim.Paths[0];
        const QString b = sim.Paths[1];
        // Both buses through TARVEX_PORTS, as a line's PC offers its adapters.
        const QStringList both{"env", QStringLiteral("TARVEX_PORTS=%1:%2").arg(a, b)};
        const QString folder = dir_.filePath(QStringLiteral("line"));

        const CliRun backup = RunCli({"backup", folder, "--line-rate"}, both);
        QVERIFY2(backup.Status == 0, backup.Err.constData());
        // A missing or broken manifest parses to an empty object, whose FormatVersion reads as 0
        // and fails the next check.
        const QJsonObject manifest =
            QJsonDocument::fromJson(FileBytes(QDir(folder).filePath("manifest.json"))).object();
        QCOMPARE(manifest["FormatVersion"].toInt(), 1);
        const QJsonArray modules = manifest["Modules"].toArray();
        // Serial numbers of the simulator's modules: 2000 + 111 x type + card.
        const auto pts = [](const QString& path) { return path.mid(5).replace('/', '_'); };
        // For example card 1 of type 4: 2000 + 444 + 1 = 2445.
        const struct {
            QString port;
            int card;
            const char* model;
            int serial;
        } expected[] = {{a, 1, "RX-830", 2445}, {a, 5, "RX-710", 2005}, {b, 3, "RX-820", 2336}};
        // Exactly three entries, with each expected module found below, leave no room for an extra
        // or doubled one.
        QCOMPARE(modules.size(), 3);
        // By port and card; which bus has the lower pseudo-terminal number is the system's.
        const auto entry = [&modules](const QString& port, int card) {
            for (const QJsonValue& value : modules) {
                const QJsonObject m = value.toObject();
                if (m["Port"].toString() == port && m["CardNumber"].toInt() == card)
                    return m;
            }
            // The empty object makes the isEmpty check fail with the port's name.
            return QJsonObject();
        };
        for (int i = 0; i < 3; ++i) {
            const QJsonObject m = entry(expected[i].port, expected[i].card);
            QVERIFY2(!m.isEmpty(), qPrintable(expected[i].port));
            QCOMPARE(m["ModelName"].toString(), QString::fromLatin1(expected[i].model));
            QCOMPARE(m["SerialNumber"].toInt(), expected[i].serial);
            // Port /dev/pts/7 with card 1 gives pts_7-card1-RX-830-2445.cfg: pts cuts "/dev/" and
            // replaces the slash, which cannot stand in a file name.
            const QString file = QStringLiteral("%1-card%2-%3-%4.cfg")
                                     .arg(pts(expected[i].port))
                                     .arg(expected[i].card)
                                     .arg(QLatin1String(expected[i].model))
                                     .arg(expected[i].serial);
            QCOMPARE(m["File"].toString(), file);
            QCOMPARE(QFileInfo(QDir(folder).filePath(file)).size(), 8679);
        }

        // A module changed since the backup is brought back to what it held.
        const QString changed = dir_.filePath(QStringLiteral("changed.cfg"));
        // The edit goes to a copy outside the backup folder, so the backup still holds gain 9 for
        // the restore.
        QByteArray bytes = FileBytes(QDir(folder).filePath(entry(a, 1)["File"].toString()));
        QCOMPARE(GainOf(a, 1, 9), 9);
        // Byte 80 + 4572 + 10 = 4662 is the low byte of a little-endian 16-bit value. The high
        // byte is 0 for gain 9, so one byte is enough to make it 3.
        bytes[80 + 9 * 508 + 10] = char(3); // Channels[9].Gain
        QVERIFY(WriteFileBytes(changed, bytes));
        QCOMPARE(RunCli({"send", changed, "--port", a, "--card", "1"}).Status, 0);
        QCOMPARE(GainOf(a, 1, 9), 3);

        const CliRun restore = RunCli({"restore", folder, "--line-rate"}, both);
        QVERIFY2(restore.Status == 0, restore.Out + restore.Err);
        // One line for each of the three modules, also for the two that were not changed.
        QCOMPARE(QString::fromUtf8(restore.Out).count(QStringLiteral("\tverified\t")), 3);
        QCOMPARE(GainOf(a, 1, 9), 9);
    }

    // A manifest that names a file outside the folder, or another module than the one at the
    // card, writes nothing.
    void restoreRefuses_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<int>("status");
        QTest::newRow("a file outside the folder") << "File" << QJsonValue("../x.cfg") << 3;
        // The simulated module has serial number 2445, so 1234 cannot match it.
        QTest::newRow("another module's serial number") << "SerialNumber" << QJsonValue(1234) << 7;
    }
    void restoreRefuses() {
        QFETCH(QString, field);
        QFETCH(QJsonValue, value);
        QFETCH(int, status);
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH), {"--module", "card=1,type=4", "--instant"});
        QCOMPARE(sim.Paths.size(), 1);
        // A folder for each row, as dir_ outlives the row and an earlier row's edited manifest
        // must not be met again.
        const QString folder = dir_.filePath(QStringLiteral("one-") + QTest::currentDataTag());
        QCOMPARE(RunCli({"backup", folder, "--port", sim.Paths[0], "--line-rate"}).Status, 0);
        const QString path = QDir(folder).filePath("manifest.json");
        QJsonObject manifest = QJsonDocument::fromJson(FileBytes(path)).object();
        // Qt's JSON getters return copies, so the edited entry has to be put back into the array,
        // and the array into the manifest, before writing.
        QJsonArray modules = manifest["Modules"].toArray();
        QJsonObject entry = modules[0].toObject();
        entry[field] = value;
        modules[0] = entry;
        manifest["Modules"] = modules;
        QVERIFY(WriteFileBytes(path, QJsonDocument(manifest).toJson()));
        // The log already holds the backup's requests; skipping that many leaves those of the
        // restore alone.
        const int before = int(SimRequests(sim.Log()).size());
        const CliRun run = RunCli({"restore", folder, "--line-rate"});
        QVERIFY2(run.Status == status, run.Out + run.Err);
        QVERIFY(WithCode(SimRequests(sim.Log()).mid(before), 0x12).isEmpty());
    }
};

QTEST_GUILESS_MAIN(CliBackupTest)
#include "tst_cli_backup.moc"
