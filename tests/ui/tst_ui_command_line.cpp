// The window's program as a user starts it: an argument it does not know is refused in one line
// with status 2 before any window opens, while Qt's own options still reach Qt and the window
// still starts behind them.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A display of its own and folders of the test's own, so that the machine's settings, ports and
// data stay out of it.
QProcessEnvironment Environment(const QTemporaryDir& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("TARVEX_PORTS"));
    return env;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void unknownArgumentIsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("line");
        QTest::newRow("long option")
            << QStringList{"--bogus"} << "tarvex: unknown option --bogus; see tarvex --help";
        QTest::newRow("short option")
            << QStringList{"-x"} << "tarvex: unknown option -x; see tarvex --help";
        QTest::newRow("the first of two") << QStringList{"--bogus", "--other"}
                                          << "tarvex: unknown option --bogus; see tarvex --help";
        // Qt has taken its own options (with their values) before the program looks.
        QTest::newRow("behind -platform") << QStringList{"-platform", "offscreen", "--bogus"}
                                          << "tarvex: unknown option --bogus; see tarvex --help";
        QTest::newRow("between Qt's options")
            << QStringList{"-reverse", "--no-such", "-style", "Fusion"}
            << "tarvex: unknown option --no-such; see tarvex --help";
        QTest::newRow("a file name") << QStringList{"TestConfig.cfg"}
                                     << "tarvex: unexpected argument \"TestConfig.cfg\"; see "
                                        "tarvex --help";
    }
    void unknownArgumentIsRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, line);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = Environment(home);
        // Qt's own warnings (fonts a machine lacks) are not the program's line.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TARVEX_PATH), arguments);
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), line + QLatin1Char('\n'));
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }

    void informationOptionsAnswer_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("start");
        QTest::newRow("--help") << QStringList{"--help"} << "Usage: tarvex [OPTION]...\n";
        QTest::newRow("-h") << QStringList{"-h"} << "Usage: tarvex [OPTION]...\n";
        QTest::newRow("--version") << QStringList{"--version"} << "tarvex 2.6.5\n";
        QTest::newRow("--version behind -style")
            << QStringList{"-style", "Fusion", "--version"} << "tarvex 2.6.5\n";
    }
    void informationOptionsAnswer() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, start);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess process;
        process.setProcessEnvironment(Environment(home));
        process.start(QStringLiteral(TARVEX_PATH), arguments);
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(QString::fromUtf8(process.readAllStandardOutput()).startsWith(start));
    }

    void qtOptionsStartTheWindow_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("-platform") << QStringList{"-platform", "offscreen"};
        QTest::newRow("-style -reverse") << QStringList{"-style", "Fusion", "-reverse"};
        QTest::newRow("-qwindowgeometry")
            << QStringList{"-qwindowgeometry", "800x600+10+10", "--qwindowtitle", "Bench"};
    }
    void qtOptionsStartTheWindow() {
        QFETCH(QStringList, arguments);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = Environment(home);
        // Qt tells of every key that the menus take; the Exit entry's means that the window
        // has been built, which is past the refusal.
        env.insert(QStringLiteral("QT_LOGGING_RULES"),
                   QStringLiteral("*=false\nqt.gui.shortcutmap.debug=true"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TARVEX_PATH), arguments);
        QVERIFY(process.waitForStarted());
        QByteArray err;
        QTRY_VERIFY_WITH_TIMEOUT(
            (err += process.readAllStandardError(),
             err.contains("MnuFile_Exit") || process.state() == QProcess::NotRunning),
            120000);
        QVERIFY2(!err.contains("tarvex:"), err.constData());
        QCOMPARE(process.state(), QProcess::Running);
        process.kill();
        QVERIFY(process.waitForFinished(120000));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_ui_command_line.moc"
