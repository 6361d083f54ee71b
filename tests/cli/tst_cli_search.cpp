#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include "tests/support/SimProcess.h"

// tarvex-cli search against tarvex-sim on a pseudo-terminal: the same search as the window, its
// results on stdout and the window's messages on stderr.
class CliSearchTest : public QObject {
    Q_OBJECT

    struct Run {
        int Status = -1;
        QString Out;
        QString Err;
    };

    static Run Search(const QString& ports, const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TARVEX_PORTS"), ports);
        env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TARVEX_CLI_PATH), QStringList{"search"} + arguments);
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
        QCOMPARE(sim.Paths.size(), 1);
        const QString pty = sim.Paths.first();

        const Run run = Search(pty, {});
        QCOMPARE(run.Status, 0);
        QVERIFY2(run.Err.contains(QStringLiteral("Module Setup: Found 2 modules.")),
                 qPrintable(run.Err));
        const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        // port, card number, model, serial number, version
        const QStringList first = lines[0].split('\t');
        const QStringList second = lines[1].split('\t');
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
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(run.Out));
        QCOMPARE(doc.array().size(), 1);
        const QJsonObject module = doc.array().first().toObject();
        QCOMPARE(module.value("Port").toString(), sim.Paths.first());
        QCOMPARE(module.value("CardNumber").toInt(), 16);
        QCOMPARE(module.value("ModelName").toString(), QStringLiteral("RX-710"));
        QCOMPARE(module.value("TypeCode").toInt(), 0);
        QVERIFY(module.contains("SerialNumber"));
        QVERIFY(module.contains("Version"));
    }

    void emptyBusSaysSo() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH), {"--instant"});
        QCOMPARE(sim.Paths.size(), 1);

        const Run run = Search(sim.Paths.first(), {});
        // Nothing answered: not the status of a search that found modules.
        QCOMPARE(run.Status, 5);
        QCOMPARE(run.Out, QString());
        QVERIFY2(run.Err.contains(QStringLiteral("Module Setup: No module to be found.")),
                 qPrintable(run.Err));
    }

    void unknownArgumentFails() {
        const Run run = Search(QString(), {"--bogus"});
        QCOMPARE(run.Status, 2);
        QCOMPARE(run.Err.count('\n'), 1);
    }
};

QTEST_GUILESS_MAIN(CliSearchTest)
#include "tst_cli_search.moc"
