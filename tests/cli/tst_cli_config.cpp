/*
 * Runs tarvex-cli as a child process, with no module or port behind it, and checks its exit
 * status, its two output streams and the files it leaves. Arguments go through Cli, or through a
 * shell where they must be raw bytes, and come back as a Run that the tests compare as text, as
 * bytes or as parsed JSON. Most inputs begin as a file written by "config new", which some tests
 * then cut or patch at fixed offsets before "config show" reads it. The tests share one temporary
 * folder, so a new test needs file names that no other uses.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// exitCode stays -1 unless the program ended by itself, so a run that hung, crashed or did not
// start matches none of the statuses expected here.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Waits up to 30 seconds. The exit status is checked as well because the exit code of a crashed
// process means nothing; in that case the output is dropped too.
Run Finished(QProcess& process) {
    Run run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The arguments go to the program as a list with no shell between, so spaces and quotes need no
// escaping.
Run Cli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(TARVEX_CLI_PATH), args);
    return Finished(process);
}

#ifdef Q_OS_UNIX
// Arguments as bytes, which need not be text in any encoding: a shell prints each from octal
// escapes, so nothing on the way decodes them.
Run CliWithRawArguments(const QList<QByteArray>& args) {
    // With "sh -c", the first argument after the script becomes $0, here the path of the program.
    // exec puts the program in the shell's place, so Finished sees its own exit and not the
    // shell's.
    QString script = QStringLiteral("exec \"$0\"");
    for (const QByteArray& arg : args) {
        QString octal;
        // char may be signed: without the cast to unsigned char, byte 0xfe would widen to a huge
        // number instead of 254, octal 376. Three digits each keep a following digit out of the
        // escape; "new" becomes \156\145\167.
        for (const char c : arg)
            octal += QStringLiteral("\\%1").arg(uint(static_cast<unsigned char>(c)), 3, 8,
                                                QLatin1Char('0'));
        // The double quotes keep an argument with spaces in one piece. Command substitution drops
        // trailing newlines and cannot carry a zero byte, so arguments must not have either.
        script += QStringLiteral(" \"$(printf '%1')\"").arg(octal);
    }
    QProcess process;
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), script, QStringLiteral(TARVEX_CLI_PATH)});
    return Finished(process);
}

// The names in a folder as the file system holds them.
QList<QByteArray> RawEntries(const QString& folder) {
    // Read with readdir because QDir would decode the names, and the tests compare bytes. The
    // order is the file system's, which does not matter while callers expect one name at most. A
    // folder that cannot be opened looks like an empty one.
    QList<QByteArray> names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        // Copied at once, since the next readdir may overwrite the entry.
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    return names;
}
#endif

// Hidden and system entries are included so that a leftover staged copy is counted whatever its
// name or kind.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A file that cannot be opened gives no bytes, the same as an empty file; callers that must tell
// them apart check the size.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. The file is closed on return, so the program started next reads all
// of the bytes.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Exit statuses, as the help lists them.
constexpr int kBadArguments = 2;
constexpr int kFileFailed = 3;

// One line with a reason, nothing on stdout.
void ExpectFailure(const Run& run, int status) {
    // A failed check returns from this helper only: the test is marked as failed, but its caller
    // goes on.
    QCOMPARE(run.exitCode, status);
    QVERIFY(run.out.isEmpty());
    QVERIFY(!run.err.trimmed().isEmpty());
    // trimmed takes off the final newline, so any newline left means a second line.
    QCOMPARE(run.err.trimmed().count('\n'), 0);
}

// Sorted in the same way as Sorted does it, so that comparing the two lists finds a missing key as
// well as an extra one.
QStringList Keys(const QJsonObject& object) {
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

} // namespace

class TestCliConfig : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object and is deleted with it, with all the files in it.
    QTemporaryDir dir_;
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // Returns the path even when the run failed; the warning then shows the reason, and the test
    // fails later on the file's contents.
    QString NewFile(const char* name) {
        const QString path = Path(name);
        const Run run = Cli({"config", "new", path});
        if (run.exitCode != 0)
            qWarning() << run.err;
        return path;
    }

private slots:
    // Pins the file format byte by byte, so a change of layout or of a start-up value fails here
    // even if the program still reads its own files.
    void newWritesTheStartUpFile() {
        const QString path = Path("new.cfg");
        const Run run = Cli({"config", "new", path});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        const QByteArray bytes = ReadAll(path);
        QCOMPARE(bytes.size(), 8679);
        QCOMPARE(bytes.left(20), QByteArray("RX-930              "));
        // Three little-endian 16-bit values: 0100 is 1, 0000 is 0 and 1000 is 16.
        QCOMPARE(bytes.mid(20, 6).toHex(), QByteArray("010000001000")); // COM 1, card 0, 16 ch
        // One byte a field from byte 32: TypeCode is 2, and GainType, at byte 37, is 2 as well.
        QCOMPARE(bytes.mid(32, 11).toHex(), QByteArray("0200010001020101000000"));
        // Channels begin at byte 80. Gain stands 10 bytes in and is 0 here; the 6400 after it
        // reads as 100.
        QCOMPARE(bytes.mid(80, 20).toHex(), QByteArray("0000000000000000010000006400000000000000"));
        // MaxRange of channel 0, at 80 + 448: the little-endian float 0x48f42400, which is 500000.
        QCOMPARE(bytes.mid(528, 4).toHex(), QByteArray("0024f448"));
        // Unit of channel 0, at 80 + 454: two characters of two bytes each, filled up with spaces
        // to 20 bytes. It is shown as "με".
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

    // Compares whole key lists, so adding, renaming or dropping a field in the JSON fails the
    // test, and scripts that read it are not surprised.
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
                         "IntegralType", "InfoReserved", "Channels", "FormatVersion"}));
        QCOMPARE(record["ModelName"].toString(), QStringLiteral("RX-930"));
        QCOMPARE(record["ChannelCount"].toInt(), 16);
        QCOMPARE(record["InfoReserved"].toArray().size(), 36);
        const QJsonArray channels = record["Channels"].toArray();
        // The record holds one channel more than its ChannelCount of 16; indexes run from 0 to 16.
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

    // Rows of one command line and the status it must end with. kFileFailed rows are well-formed
    // commands on a bad file, kBadArguments rows are refused for the command line itself.
    void failures_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        const QString folder = dir_.path();
        // Must stay absent: no other test may create this name.
        const QString missing = Path("missing.cfg");
        QTest::newRow("show missing file") << QStringList{"config", "show", missing} << kFileFailed;
        QTest::newRow("show missing file json")
            << QStringList{"config", "show", missing, "--json"} << kFileFailed;
        QTest::newRow("show folder") << QStringList{"config", "show", folder} << kFileFailed;
        QTest::newRow("new folder") << QStringList{"config", "new", folder} << kFileFailed;
        QTest::newRow("new in missing folder")
            << QStringList{"config", "new", Path("no/such/dir/x.cfg")} << kFileFailed;
        QTest::newRow("show without file") << QStringList{"config", "show"} << kBadArguments;
        QTest::newRow("unknown config command")
            << QStringList{"config", "delete", missing} << kBadArguments;
        QTest::newRow("no command") << QStringList{} << kBadArguments;
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << kBadArguments;
        // The file is missing too, yet the status is 2 and not 3: the arguments are judged before
        // any file is opened.
        QTest::newRow("show with unknown option")
            << QStringList{"config", "show", missing, "--bogus"} << kBadArguments;
        QTest::newRow("new with two files")
            << QStringList{"config", "new", missing, Path("other.cfg")} << kBadArguments;
#ifdef Q_OS_UNIX
        // A pipe with no writer would block the read for ever; a device is no file either.
        const QString pipe = Path("show.pipe");
        // mkfifo fails when the name is already taken, so the pipe is made only once.
        if (!QFile::exists(pipe))
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // A run that blocked on the pipe would hit the time limit in Finished and give -1 instead
        // of kFileFailed.
        QTest::newRow("show pipe") << QStringList{"config", "show", pipe} << kFileFailed;
        QTest::newRow("show device") << QStringList{"config", "show", "/dev/null"} << kFileFailed;
#endif
#ifdef Q_OS_LINUX
        // Opens, then fails to read (EIO): an error, not a file of 0 bytes.
        QTest::newRow("show unreadable file")
            << QStringList{"config", "show", "/proc/self/mem"} << kFileFailed;
#endif
    }
    void failures() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        ExpectFailure(Cli(args), status);
    }

    // A short file is shown with a warning and status 0, whereas the send command refuses such a
    // file with status 3.
    void shortFileWarnsWithItsSize() {
        const QByteArray full = ReadAll(NewFile("full.cfg"));
        // 100 bytes are the 80 before the channels and the first 20 of channel 0.
        QByteArray head = full.left(100);
        // A model other than the start-up RX-930 proves that the name comes from the file. The new
        // text is as long as the old, so later bytes keep their places.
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

    // With no bytes to read, all values are the start-up ones, hence RX-930.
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
        // Each replacement is as long as what it replaces, so the offsets of the later ones stay
        // right.
        QByteArray bytes = ReadAll(NewFile("odd.cfg"));
        // A zero byte, a line break and bytes that are no text: the JSON output must still parse.
        bytes.replace(0, 20, QByteArray::fromHex("fffe80a6a6cc00ff0d0a81308130e4b8ad20ff7f"));
        // Far more than the 17 channels in the record, so a loop that trusted this count would run
        // past them.
        bytes.replace(24, 2, QByteArray::fromHex("8403"));           // ChannelCount 900
        bytes.replace(32, 1, QByteArray::fromHex("c8"));             // TypeCode 200
        bytes.replace(37, 1, QByteArray::fromHex("ff"));             // GainType 255
        bytes.replace(90, 2, QByteArray::fromHex("8813"));           // channel 0 Gain 5000
        bytes.replace(80 + 448, 4, QByteArray::fromHex("0000c07f")); // MaxRange NaN
        // 0xA6 is the first byte of both characters in the start-up unit, so here no character is
        // ever completed.
        bytes.replace(80 + 454, 20, QByteArray(20, char(0xA6)));     // Unit of half characters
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
        // JSON has no NaN. isNull is false for a key that is absent, so this also shows that
        // MaxRange is still written.
        QVERIFY(ch0["MaxRange"].isNull());
    }

    // Runs killed at random moments of a save: the file is always whole, at most one staged
    // copy stands beside it, and a run that ends takes that copy away.
    void interruptedSavesLeaveNothingBehind() {
        // A folder of its own, since the test counts everything in it.
        const QString folder = Path("killed");
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("k.cfg"));
        // The fixed seed repeats the same delays in each run of the test, though where in the save
        // a kill lands still depends on the system.
        QRandomGenerator random(8);
        for (int i = 0; i < 200; ++i) {
            QProcess process;
            process.start(QStringLiteral(TARVEX_CLI_PATH), {"config", "new", path});
            QVERIFY(process.waitForStarted());
            // 0 to 7999 microseconds, so that kills fall before, during and after the save.
            QThread::usleep(random.bounded(8000));
            // kill gives the program no chance to clean up after itself.
            process.kill();
            QVERIFY(process.waitForFinished());
            // Until a first save has got through there may be no file; once there is one, it must
            // be complete.
            if (QFile::exists(path))
                QCOMPARE(QFileInfo(path).size(), 8679);
            // k.cfg and one staged copy. A copy with a new name in each killed run would soon
            // exceed this over 200 rounds.
            QVERIFY2(Entries(folder).size() <= 2, qPrintable(Entries(folder).join(' ')));
        }
        // This run is left to finish, and must also remove what the last killed one left.
        QCOMPARE(Cli({"config", "new", path}).exitCode, 0);
        QCOMPARE(Entries(folder), QStringList{QStringLiteral("k.cfg")});
    }

    // A name is used as its bytes stand; bytes that cannot name a file through the file name
    // encoding are refused instead of naming another file.
    void fileNamesAreTakenAsGiven_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QByteArray>("named"); // how the refusal names it
        QTest::newRow("UTF-8") << QByteArray("\xe6\x96\xb0.cfg") << true << QByteArray();
        QTest::newRow("Latin-1 byte")
            << QByteArray("new\xfe.cfg") << false << QByteArray("new\\xfe.cfg");
        QTest::newRow("cut UTF-8")
            << QByteArray("x\xe6\x96.cfg") << false << QByteArray("x\\xe6\\x96.cfg");
    }
    // A usable name must make exactly that file and be readable again. An unusable one must be
    // refused by both commands with nothing created.
    void fileNamesAreTakenAsGiven() {
#ifdef Q_OS_UNIX
        QFETCH(QByteArray, name);
        QFETCH(bool, usable);
        QFETCH(QByteArray, named);
        // New for each row, so that RawEntries sees only what this row made.
        QTemporaryDir folder;
        const QByteArray path = QFile::encodeName(folder.path()) + '/' + name;
        const Run made = CliWithRawArguments({"config", "new", path});
        if (usable) {
            QCOMPARE(made.exitCode, 0);
            QCOMPARE(RawEntries(folder.path()), QList<QByteArray>{name});
            QCOMPARE(CliWithRawArguments({"config", "show", path}).exitCode, 0);
            return;
        }
        // Status 2, as the fault lies in the argument and not in a file.
        ExpectFailure(made, kBadArguments);
        QVERIFY2(made.err.contains(named), made.err.constData());
        // Nothing may appear under a replaced or shortened name either.
        QCOMPARE(RawEntries(folder.path()), QList<QByteArray>{});
        // A file of that name made by another program is not taken for a missing one.
        const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        // The file now exists under exactly these bytes, so "No such file" would be untrue; the
        // refusal has to speak of the name.
        const Run shown = CliWithRawArguments({"config", "show", path});
        ExpectFailure(shown, kBadArguments);
        QVERIFY2(!shown.err.contains("No such file"), shown.err.constData());
#else
        QSKIP("Windows takes its command line as UTF-16");
#endif
    }

    // The texts are matched with their spacing and line ends, so rewording the help means changing
    // these lists too.
    void helpNamesEveryCommand() {
        const Run run = Cli({"--help"});
        QCOMPARE(run.exitCode, 0);
        for (const char* item :
             {"config new FILE", "config show FILE", "--json", "search", "--help", "--version",
              "read --port P --card N", "send FILE --port P --card N [--verify]", "diff A B",
              "diff FILE --port P --card N", "info --port P --card N",
              "apply FILE (--all | --cards 1,2,5)", "ports", "--log FILE"})
            QVERIFY2(run.out.contains(item), item);
        // Every exit status with its meaning.
        for (const char* item :
             {"  0  done; equal\n", "  1  differences found (diff, send --verify, apply)\n",
              "  2  bad arguments",
              "  3  a file could not be read or written, or is not a "
              "configuration file\n",
              "  4  a port could not be opened", "  5  no answer\n", "  6  a rejected answer\n",
              "  7  the module is not of the file's model\n"})
            QVERIFY2(run.out.contains(item), item);
    }

    // Rows leave out arguments the commands otherwise need, such as --port: asking for help must
    // win over the check for them. Each usage is only the start of the output, so some stop in
    // mid-line.
    void eachCommandHasItsHelp_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("usage");
        QTest::newRow("read") << QStringList{"read", "--help"}
                              << QByteArray("Usage: tarvex-cli read --port P --card N");
        QTest::newRow("send") << QStringList{"send", "-h"}
                              << QByteArray("Usage: tarvex-cli send FILE --port P --card N");
        QTest::newRow("apply") << QStringList{"apply", "--help"}
                               << QByteArray("Usage: tarvex-cli apply FILE (--all | --cards");
        QTest::newRow("config show") << QStringList{"config", "show", "--help"}
                                     << QByteArray("Usage: tarvex-cli config show FILE");
        QTest::newRow("diff") << QStringList{"diff", "--help"}
                              << QByteArray("Usage: tarvex-cli diff A B | FILE --port P --card N");
        QTest::newRow("info") << QStringList{"info", "--help"}
                              << QByteArray("Usage: tarvex-cli info --port P --card N");
        QTest::newRow("backup") << QStringList{"backup", "--help"}
                                << QByteArray("Usage: tarvex-cli backup DIR [--port P]");
        QTest::newRow("restore") << QStringList{"restore", "--help"}
                                 << QByteArray("Usage: tarvex-cli restore DIR");
        QTest::newRow("search") << QStringList{"search", "--help"}
                                << QByteArray("Usage: tarvex-cli search [--port P]");
        QTest::newRow("ports") << QStringList{"ports", "--help"}
                               << QByteArray("Usage: tarvex-cli ports [--json]");
        QTest::newRow("config new") << QStringList{"config", "new", "--help"}
                                    << QByteArray("Usage: tarvex-cli config new FILE");
        // "config" alone has no usage of its own; its help lists both subcommands.
        QTest::newRow("config") << QStringList{"config", "--help"}
                                << QByteArray("Usage: tarvex-cli config new FILE\n"
                                              "       tarvex-cli config show FILE [--json]\n");
        QTest::newRow("config -h")
            << QStringList{"config", "-h"} << QByteArray("Usage: tarvex-cli config new FILE\n");
    }
    void eachCommandHasItsHelp() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, usage);
        const Run run = Cli(args);
        QCOMPARE(run.exitCode, 0);
        // Help that was asked for goes to stdout with status 0, unlike the one line on stderr that
        // wrong arguments get.
        QVERIFY2(run.out.startsWith(usage), run.out.constData());
        QVERIFY(run.err.isEmpty());
    }

    void versionIsTheProjects() {
        const Run run = Cli({"--version"});
        QCOMPARE(run.exitCode, 0);
        // The version macro must be a string literal, because the compiler joins it with its
        // neighbours. The comparison is exact, down to the single newline.
        QCOMPARE(run.out, QByteArray("tarvex-cli " TARVEX_PROJECT_VERSION "\n"));
    }
};

// Makes a main with no GUI, so the test needs no display. The moc file has to follow the class,
// because a Q_OBJECT class in a .cpp file gets its meta-object code from there.
QTEST_GUILESS_MAIN(TestCliConfig)
#include "tst_cli_config.moc"
