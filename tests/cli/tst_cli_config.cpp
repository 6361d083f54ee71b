#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run Cli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(TARVEX_CLI_PATH), args);
    Run run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// One line with a reason, nothing on stdout.
void ExpectFailure(const Run& run) {
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY(!run.err.trimmed().isEmpty());
    QCOMPARE(run.err.trimmed().count('\n'), 0);
}

QStringList Keys(const QJsonObject& object) {
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

}   // namespace

class TestCliConfig : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    QString NewFile(const char* name) {
        const QString path = Path(name);
        const Run run = Cli({"config", "new", path});
        if (run.exitCode != 0)
            qWarning() << run.err;
        return path;
    }

private slots:
    void newWritesTheStartUpFile() {
        const QString path = Path("new.cfg");
        const Run run = Cli({"config", "new", path});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        const QByteArray bytes = ReadAll(path);
        QCOMPARE(bytes.size(), 8679);
        QCOMPARE(bytes.left(20), QByteArray("RX-930              "));
        QCOMPARE(bytes.mid(20, 6).toHex(), QByteArray("010000001000"));   // COM 1, card 0, 16 ch
        QCOMPARE(bytes.mid(32, 11).toHex(), QByteArray("0200010001020101000000"));
        QCOMPARE(bytes.mid(80, 20).toHex(), QByteArray("0000000000000000010000006400000000000000"));
        QCOMPARE(bytes.mid(528, 4).toHex(), QByteArray("0024f448"));
        QCOMPARE(bytes.mid(534, 20).toHex(),
                 QByteArray("a6cca6c520202020202020202020202020202020"));
    }

    void showListsTheFields() {
        const Run run = Cli({"config", "show", NewFile("show.cfg")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        const QString text = QString::fromUtf8(run.out);
        for (const char* line : {"ModelName: \"RX-930\"", "ComPort: 1", "CardNumber: 0",
                                 "ChannelCount: 16", "TypeCode: 2", "FilterType: 1"})
            QVERIFY2(text.contains(QString::fromLatin1(line)), line);
        QVERIFY(text.contains(QStringLiteral("MaxRange")));
        QVERIFY(text.contains(QString::fromUtf8("\"με\"")));
    }

    void showJsonUsesTheFieldNames() {
        const Run run = Cli({"config", "show", NewFile("json.cfg"), "--json"});
        QCOMPARE(run.exitCode, 0);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject record = doc.object();
        QCOMPARE(Keys(record),
                 Sorted({"ModelName", "ComPort", "CardNumber", "ChannelCount", "SerialNumber",
                         "TypeCode", "Version", "ExcitationType", "BalanceType", "ACType",
                         "GainType", "FilterType", "HoldType", "ZeroType", "AdjustType",
                         "IntegralType", "InfoReserved", "Channels"}));
        QCOMPARE(record["ModelName"].toString(), QStringLiteral("RX-930"));
        QCOMPARE(record["ChannelCount"].toInt(), 16);
        QCOMPARE(record["InfoReserved"].toArray().size(), 36);
        const QJsonArray channels = record["Channels"].toArray();
        QCOMPARE(channels.size(), 17);
        const QStringList channelKeys = Sorted(
            {"ChannelNo",     "Excitation",    "Balance",         "Coupling",        "Gain",
             "CutOff",        "HoldDivision",  "Integral",        "ZeroAdjust",      "GainAdjust",
             "NoOperateZero", "NoOperateGain", "CalibrationZero", "CalibrationGain", "BridgeType",
             "SpareValue",    "Sensitivity",   "GaugeFactor",     "MaxRange",        "IsStrain",
             "Unit",          "ChannelExtra"});
        for (const QJsonValue& channel : channels)
            QCOMPARE(Keys(channel.toObject()), channelKeys);
        const QJsonObject ch15 = channels[15].toObject();
        QCOMPARE(ch15["ChannelNo"].toInt(), 15);
        QCOMPARE(ch15["CutOff"].toInt(), 100);
        QCOMPARE(ch15["MaxRange"].toDouble(), 500000.0);
        QCOMPARE(ch15["Sensitivity"].toDouble(), 2.0);
        QCOMPARE(ch15["IsStrain"].toInt(), -1);
        QCOMPARE(ch15["Unit"].toString(), QString::fromUtf8("με"));
        QCOMPARE(ch15["NoOperateZero"].toArray().size(), 17);
        QCOMPARE(channels[16].toObject()["SpareValue"].toInt(), 0);
    }

    void failures_data() {
        QTest::addColumn<QStringList>("args");
        const QString folder = dir_.path();
        const QString missing = Path("missing.cfg");
        QTest::newRow("show missing file") << QStringList{"config", "show", missing};
        QTest::newRow("show missing file json") << QStringList{"config", "show", missing, "--json"};
        QTest::newRow("show folder") << QStringList{"config", "show", folder};
        QTest::newRow("new folder") << QStringList{"config", "new", folder};
        QTest::newRow("new in missing folder")
            << QStringList{"config", "new", Path("no/such/dir/x.cfg")};
        QTest::newRow("show without file") << QStringList{"config", "show"};
        QTest::newRow("unknown config command") << QStringList{"config", "delete", missing};
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"frobnicate"};
    }
    void failures() {
        QFETCH(QStringList, args);
        ExpectFailure(Cli(args));
    }

    void shortFileWarnsWithItsSize() {
        const QByteArray full = ReadAll(NewFile("full.cfg"));
        QByteArray head = full.left(100);
        head.replace(0, 20, QByteArray("RX-720              "));
        const QString path = Path("short.cfg");
        WriteAll(path, head);
        const Run run = Cli({"config", "show", path, "--json"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains("100 bytes"), run.err.constData());
        QCOMPARE(run.err.trimmed().count('\n'), 0);
        const QJsonObject record = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(record["ModelName"].toString(), QStringLiteral("RX-720"));
        // Past byte 100 the start-up values stand.
        QCOMPARE(record["Channels"].toArray()[1].toObject()["CutOff"].toInt(), 100);
    }

    void emptyFileIsReadLikeOpenReadsIt() {
        const QString path = Path("empty.cfg");
        WriteAll(path, QByteArray());
        const Run run = Cli({"config", "show", path});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.contains("0 bytes"));
        QVERIFY(run.out.contains("ModelName: \"RX-930\""));
    }

    // Values no module would hold must show without reading past any table.
    void oddValuesShow() {
        QByteArray bytes = ReadAll(NewFile("odd.cfg"));
        bytes.replace(0, 20, QByteArray::fromHex("fffe80a6a6cc00ff0d0a81308130e4b8ad20ff7f"));
        bytes.replace(24, 2, QByteArray::fromHex("8403"));             // ChannelCount 900
        bytes.replace(32, 1, QByteArray::fromHex("c8"));               // TypeCode 200
        bytes.replace(37, 1, QByteArray::fromHex("ff"));               // GainType 255
        bytes.replace(90, 2, QByteArray::fromHex("8813"));             // channel 0 Gain 5000
        bytes.replace(80 + 448, 4, QByteArray::fromHex("0000c07f"));   // MaxRange NaN
        bytes.replace(80 + 454, 20, QByteArray(20, char(0xA6)));       // Unit of half characters
        const QString path = Path("odd2.cfg");
        WriteAll(path, bytes);

        const Run text = Cli({"config", "show", path});
        QCOMPARE(text.exitCode, 0);
        QVERIFY(text.out.contains("ChannelCount: 900"));
        QVERIFY(text.out.contains("TypeCode: 200"));

        const Run json = Cli({"config", "show", path, "--json"});
        QCOMPARE(json.exitCode, 0);
        QJsonParseError error;
        const QJsonObject record = QJsonDocument::fromJson(json.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(record["ChannelCount"].toInt(), 900);
        QCOMPARE(record["TypeCode"].toInt(), 200);
        QCOMPARE(record["GainType"].toInt(), 255);
        const QJsonObject ch0 = record["Channels"].toArray()[0].toObject();
        QCOMPARE(ch0["Gain"].toInt(), 5000);
        QVERIFY(ch0["MaxRange"].isNull());
    }

    void helpNamesEveryCommand() {
        const Run run = Cli({"--help"});
        QCOMPARE(run.exitCode, 0);
        for (const char* item :
             {"config new FILE", "config show FILE", "--json", "search", "--help"})
            QVERIFY2(run.out.contains(item), item);
    }
};

QTEST_GUILESS_MAIN(TestCliConfig)
#include "tst_cli_config.moc"
