#include <QProcess>
#include <QTest>

#include "tests/cli/CliProcess.h"
#include "tests/support/SimProcess.h"

// tarvex-cli speaks English whatever the locale: it never takes the window's Chinese texts, nor
// Qt's own Chinese words.
class CliLocaleTest : public QObject {
    Q_OBJECT

    struct Texts {
        int Status = -1;
        QString Out;
        QString Err;
    };

private slots:
    // A Chinese locale, named by whichever variable, changes nothing of what the command line
    // writes: its messages, the words of a refused request, the frame log and the parser's words
    // are the English ones, and not one character of them is Chinese. (The system's own words,
    // as of a port that did not open, follow the locale: none of these runs has any.)
    void chineseLocaleStaysEnglish_data() {
        QTest::addColumn<QStringList>("locale"); // NAME=VALUE
        QTest::newRow("LANG") << QStringList{"LANG=zh_CN.UTF-8"};
        QTest::newRow("LC_ALL") << QStringList{"LANG=en_US.UTF-8", "LC_ALL=zh_CN.UTF-8"};
        QTest::newRow("LC_MESSAGES and LANGUAGE")
            << QStringList{"LANG=zh_CN.UTF-8", "LC_MESSAGES=zh_CN.UTF-8", "LANGUAGE=zh_CN:zh"};
        QTest::newRow("Singapore") << QStringList{"LANG=zh_SG.UTF-8"};
    }
    void chineseLocaleStaysEnglish() {
        QFETCH(QStringList, locale);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"TARVEX_PORTS", "LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        for (const QString& variable : locale)
            env.insert(variable.section(QLatin1Char('='), 0, 0),
                       variable.section(QLatin1Char('='), 1));
        QStringList written; // everything the runs wrote, for the look at every character
        const auto run = [&env, &written](const QStringList& arguments) {
            QProcess process;
            process.setProcessEnvironment(env);
            process.start(QStringLiteral(TARVEX_CLI_PATH), arguments);
            Texts result;
            if (!process.waitForFinished(300000))
                return result;
            result.Status = process.exitCode();
            result.Out = QString::fromUtf8(process.readAllStandardOutput());
            result.Err = QString::fromUtf8(process.readAllStandardError());
            written << result.Out << result.Err;
            return result;
        };

        // A module found: the count, and the log's lines.
        SimProcess answering(QStringLiteral(TARVEX_SIM_PATH),
                             {"--module", "card=2,type=0", "--instant"});
        QCOMPARE(answering.Paths.size(), 1);
        const QString pty = answering.Paths.first();
        const QString log = answering.TempPath(QStringLiteral("frames.log"));
        const Texts found = run({"search", "--port", pty, "--log", log});
        QCOMPARE(found.Status, 0);
        QCOMPARE(found.Err, QStringLiteral("Module Setup: Found 1 modules.\n"));
        QVERIFY2(found.Out.startsWith(pty + QStringLiteral("\t2\tRX-710\t")),
                 qPrintable(found.Out));
        const QString frames = QString::fromUtf8(FileBytes(log));
        written << frames;
        const QStringList lines = frames.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.size() >= 4);
        // The first probe, to card 0, which nothing answers.
        QCOMPARE(lines[0].section(QLatin1Char('\t'), 1),
                 pty + QStringLiteral("\tcard 0\ttx\tread block 0\tAA AA 03 00 11 00 11\tsent"));
        QCOMPARE(lines[1].section(QLatin1Char('\t'), 1),
                 pty + QStringLiteral("\tcard 0\trx\tread block 0\t-\ttime-out"));
        QVERIFY2(lines.last().endsWith(QStringLiteral("\taccepted")), qPrintable(lines.last()));

        // An answer refused: the message and where the exchange went.
        SimProcess refusing(QStringLiteral(TARVEX_SIM_PATH),
                            {"--module", "card=2,type=0", "--fault", "bad-checksum", "--instant"});
        QCOMPARE(refusing.Paths.size(), 1);
        const Texts refused = run({"search", "--port", refusing.Paths.first()});
        QCOMPARE(refused.Status, 6);
        QCOMPARE(refused.Err, QStringLiteral("Module Setup: Return data fail.\n"
                                             "  Port: %1\n"
                                             "  Card: 2\n"
                                             "  Request: read, module information (block 0)\n"
                                             "Module Setup: No module to be found.\n")
                                  .arg(refusing.Paths.first()));

        // The parser's words, and the help.
        const Texts unknown = run({"search", "--bogus"});
        QCOMPARE(unknown.Status, 2);
        QCOMPARE(unknown.Err, QStringLiteral("tarvex-cli search: Unknown option 'bogus'; see "
                                             "tarvex-cli search --help\n"));
        const Texts help = run({"--help"});
        QCOMPARE(help.Status, 0);
        QVERIFY2(help.Out.startsWith(QStringLiteral("Usage: tarvex-cli COMMAND")),
                 qPrintable(help.Out));

        // Chinese, Japanese and Korean characters start at U+2E80.
        for (const QString& text : written)
            for (const QChar c : text)
                QVERIFY2(c.unicode() < 0x2E80, qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(CliLocaleTest)
#include "tst_cli_locale.moc"
