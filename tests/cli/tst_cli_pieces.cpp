// The command line's pure pieces, without a simulator or a process: the exit status of each
// kind of failure, the lines of a record comparison, the texts of values, and how the progress
// line shows. Every expected text is written out here.
#include <limits>

#include <QtTest>

#include "cli/ApplyReport.h"
#include "cli/BackupNames.h"
#include "cli/ConfigInput.h"
#include "cli/ExitCode.h"
#include "cli/HelpText.h"
#include "cli/ProgressLine.h"
#include "cli/RecordDiff.h"
#include "cli/ValueText.h"

// Qt Test tables carry their cells by meta-type: addColumn<T> records the type and QFETCH takes
// the cell back out as that type. The enums used as column types below are therefore declared
// here, at global scope, ahead of the class whose slots name them.
Q_DECLARE_METATYPE(ExchangeEnd)
Q_DECLARE_METATYPE(DiffScope)
Q_DECLARE_METATYPE(ProgressStyle)

namespace {

// Builds a record's fixed-size text field from a short literal. The braces zero the field first,
// so what the bytes don't cover stays zero: "mm" becomes two letters followed by zeros, and an
// empty array gives a field of zeros only. std::copy checks no bounds, so the bytes must not be
// longer than TextField.
TextField Field(const QByteArray& bytes) {
    TextField field{};
    std::copy(bytes.begin(), bytes.end(), field.begin());
    return field;
}

} // namespace

// Qt Test pairs slots by name: it runs x_data() first, then x() once per row of that table, with a
// fresh result for each row. A QFETCH variable must have the name and type of its column. New
// cases usually need just a row; a new column needs its addColumn, a cell in each row and a
// QFETCH.
class TestCliPieces : public QObject {
    Q_OBJECT

private slots:
    // Each status, as `tarvex-cli --help` lists it, and the word an apply line gives it.
    void statusesAreTheHelpsOwn_data() {
        // The first two columns hold one status twice, once as the Exit constant and once as a
        // literal number. Renumbering a constant thus fails its row, even though code using the
        // constant would still compile; scripts that test the exit status depend on the number.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("helpLine");
        QTest::addColumn<QString>("applyWord");
        QTest::newRow("done") << Exit::Done << 0 << "  0  done; equal\n"
                              << "verified";
        QTest::newRow("differences")
            << Exit::Differences << 1 << "  1  differences found (diff, send --verify, apply)\n"
            << "differs";
        QTest::newRow("bad arguments")
            << Exit::BadArguments << 2 << "  2  bad arguments (nothing was sent or written)\n"
            << "failed";
        // The apply word does not simply follow the help's wording: a file failure reads "refused"
        // here, while bad arguments read "failed".
        QTest::newRow("file failed")
            << Exit::FileFailed << 3
            << "  3  a file could not be read or written, or is not a configuration file\n"
            << "refused";
        QTest::newRow("port not opened")
            << Exit::PortNotOpened << 4 << "  4  a port could not be opened (or there is none)\n"
            << "port not opened";
        QTest::newRow("no answer") << Exit::NoAnswer << 5 << "  5  no answer\n"
                                   << "no answer";
        QTest::newRow("rejected") << Exit::Rejected << 6 << "  6  a rejected answer\n"
                                  << "rejected";
        QTest::newRow("wrong model")
            << Exit::WrongModel << 7 << "  7  the module is not of the file's model\n"
            << "wrong model";
        QTest::newRow("partly written")
            << Exit::PartlyWritten << 8
            << "  8  a module left partly written (a send stopped part-way)\n"
            << "partly written";
    }
    void statusesAreTheHelpsOwn() {
        QFETCH(int, status);
        QFETCH(int, number);
        QFETCH(QString, helpLine);
        QFETCH(QString, applyWord);
        QCOMPARE(status, number);
        // The expected text includes the indent, the number and the closing newline, so a help
        // line that gains words at its end no longer matches.
        QVERIFY2(HelpText().contains(helpLine), qPrintable(helpLine));
        QCOMPARE(ResultWord(status), applyWord);
    }

    // How each exchange can end, to the status the command exits with.
    void exchangeEndsGiveTheirStatus_data() {
        QTest::addColumn<ExchangeEnd>("end");
        QTest::addColumn<int>("status");
        QTest::newRow("accepted") << ExchangeEnd::Accepted << 0;
        // An exchange that has not ended yet is no failure, so it shares 0 with an accepted one.
        QTest::newRow("in flight") << ExchangeEnd::InFlight << 0;
        QTest::newRow("rejected") << ExchangeEnd::Rejected << 6;
        QTest::newRow("timed out") << ExchangeEnd::TimedOut << 5;
        // This end and the two after it share status 4: whether the port never opened, the link
        // broke or the exchange was aborted, the caller sees one port failure.
        QTest::newRow("port not opened") << ExchangeEnd::PortNotOpened << 4;
        QTest::newRow("link failed") << ExchangeEnd::LinkFailed << 4;
        QTest::newRow("aborted") << ExchangeEnd::Aborted << 4;
        // A value that cannot be put in a frame is reported like an unusable file, 3, and not as a
        // port failure or a missing answer.
        QTest::newRow("command failed: a value no frame carries")
            << ExchangeEnd::CommandFailed << 3;
    }
    void exchangeEndsGiveTheirStatus() {
        QFETCH(ExchangeEnd, end);
        QFETCH(int, status);
        QCOMPARE(ExitForEnd(end), status);
    }

    // Two records that differ in a few fields, the identity fields among them.
    void recordDifferences_data() {
        QTest::addColumn<DiffScope>("scope");
        QTest::addColumn<bool>("same");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("joined");
        // The differences come in a fixed order: the record's own fields first, then the channels
        // by index. Both texts show the same list; the line form ends each entry with a newline,
        // while the inline form puts "; " between entries and nothing after the last.
        QTest::newRow("all fields")
            << DiffScope::AllFields << false
            << "ComPort: 1 -> 2\n"
               "CardNumber: 3 -> 5\n"
               "SerialNumber: 1000 -> 1234\n"
               "Channels[3].Gain: 2 -> 5\n"
               "Channels[3].Sensitivity: 1.5 -> 0.1\n"
               "Channels[3].Unit: \"mm\" -> \"kN\"\n"
               "Channels[16].Gain: 0 -> 7\n"
            << "ComPort: 1 -> 2; CardNumber: 3 -> 5; SerialNumber: 1000 -> 1234; "
               "Channels[3].Gain: 2 -> 5; Channels[3].Sensitivity: 1.5 -> 0.1; "
               "Channels[3].Unit: \"mm\" -> \"kN\"; Channels[16].Gain: 0 -> 7";
        // Leaves out ComPort, CardNumber and SerialNumber, which tell one module from another and
        // say nothing about its configuration. The four channel differences remain.
        QTest::newRow("without identity (diff's default)")
            << DiffScope::WithoutIdentity << false
            << "Channels[3].Gain: 2 -> 5\n"
               "Channels[3].Sensitivity: 1.5 -> 0.1\n"
               "Channels[3].Unit: \"mm\" -> \"kN\"\n"
               "Channels[16].Gain: 0 -> 7\n"
            << "Channels[3].Gain: 2 -> 5; Channels[3].Sensitivity: 1.5 -> 0.1; "
               "Channels[3].Unit: \"mm\" -> \"kN\"; Channels[16].Gain: 0 -> 7";
        // The sixteen channels of the start-up record's model; entry 16 is never sent, nor
        // what the module does not hold (sensitivity, unit).
        QTest::newRow("sent") << DiffScope::Sent << false << "Channels[3].Gain: 2 -> 5\n"
                              << "Channels[3].Gain: 2 -> 5";
        // Equal records give an empty list, and both forms turn that into an empty text, not a "no
        // differences" message.
        QTest::newRow("equal records") << DiffScope::AllFields << true << ""
                                       << "";
    }
    void recordDifferences() {
        QFETCH(DiffScope, scope);
        QFETCH(bool, same);
        QFETCH(QString, lines);
        QFETCH(QString, joined);
        // Starting from the start-up record gives both sides the same model, on which the "sent"
        // scope depends to know which channels count.
        ModuleRecord a = StartUpRecord();
        a.ComPort = 1;
        a.CardNumber = 3;
        a.SerialNumber = 1000;
        a.Channels[3].Gain = 2;
        a.Channels[3].Sensitivity = 1.5f;
        a.Channels[3].Unit = Field("mm");
        a.Channels[16].Gain = 0;
        // The copy is taken after a's values are set, so b differs only in the fields assigned
        // below, and in none when the row asks for equal records.
        ModuleRecord b = a;
        if (!same) {
            b.ComPort = 2;
            b.CardNumber = 5;
            b.SerialNumber = 1234;
            b.Channels[3].Gain = 5;
            b.Channels[3].Sensitivity = 0.1f;
            // Padded with spaces where a's "mm" is padded with zeros. The expected line shows "kN"
            // without them, so padding must not reach the output.
            b.Channels[3].Unit = Field("kN        ");
            b.Channels[16].Gain = 7;
        }
        const QList<FieldDifference> differences = RecordDifferences(a, b, scope);
        QCOMPARE(DifferenceLines(differences), lines);
        QCOMPARE(DifferencesInline(differences), joined);
    }

    void differenceAsJson() {
        ModuleRecord a = StartUpRecord();
        a.Channels[3].Gain = 2;
        a.Channels[3].Unit = Field("mm");
        ModuleRecord b = a;
        b.Channels[3].Gain = 5;
        b.Channels[3].Unit = Field("\"N\"");
        // Numbers stay JSON numbers and texts become strings. QJsonObject keeps its keys sorted,
        // which fixes the order A, B, Field whatever order they are inserted in. The quotes inside
        // the unit are escaped once by JSON; the unit itself carries no added quotes, unlike in
        // the line form.
        QCOMPARE(QJsonDocument(DifferenceObjects(RecordDifferences(a, b, DiffScope::AllFields)))
                     .toJson(QJsonDocument::Compact),
                 QByteArray("[{\"A\":2,\"B\":5,\"Field\":\"Channels[3].Gain\"},"
                            "{\"A\":\"mm\",\"B\":\"\\\"N\\\"\",\"Field\":\"Channels[3].Unit\"}]"));
    }

    void floatTexts_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 2.0f << "2";
        // 0.1f is really about 0.10000000149. The text is the shortest that reads back as the same
        // float, so converting to double first and printing that in full would fail here.
        QTest::newRow("a tenth, as short as reads back") << 0.1f << "0.1";
        QTest::newRow("large, no exponent") << 500000.0f << "500000";
        QTest::newRow("negative") << -0.5f << "-0.5";
        // The sign of zero is kept. Since -0.0f == 0.0f, a shortcut that tests for zero by
        // comparison would lose it.
        QTest::newRow("negative zero") << -0.0f << "-0";
        // Written in plain decimals, never as 1e-07: six zeros after the point, then the 1.
        QTest::newRow("small, no exponent") << 1e-7f << "0.0000001";
        QTest::newRow("2^24") << 16777216.0f << "16777216";
        // As long as any text that reads back; the digits are those of its exact value.
        QTest::newRow("largest") << std::numeric_limits<float>::max()
                                 << "340282346638528859811704183484516925440";
        QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << "nan";
        QTest::newRow("inf") << std::numeric_limits<float>::infinity() << "inf";
        QTest::newRow("-inf") << -std::numeric_limits<float>::infinity() << "-inf";
    }
    void floatTexts() {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(FloatText(value), text);
    }

    void fieldTexts_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("trimmed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("padded with spaces") << QByteArray("RX-830              ") << "RX-830"
                                            << "RX-830";
        // An empty array leaves the field all zeros, which must read as an empty text and not as a
        // row of \x00.
        QTest::newRow("never written: zeros") << QByteArray() << ""
                                              << "";
        QTest::newRow("inner spaces kept") << QByteArray("k N   ") << "k N"
                                           << "k N";
        // The trimmed text keeps the control characters as they are; the shown one escapes them,
        // 0x7f included. The literal is split after \x07 because a hex escape takes in as many hex
        // digits as follow, and the letter b is one.
        QTest::newRow("control bytes as \\xNN")
            << QByteArray("a\x07"
                          "b\x1b\x7f  ")
            << QStringLiteral("a\u0007b\u001b\u007f") << "a\\x07b\\x1b\\x7f";
        // The length 5 is given because a QByteArray built from a bare literal stops at the first
        // zero. Only trailing zeros are padding; one with text after it is kept, and shown as
        // \x00.
        QTest::newRow("a zero inside")
            << QByteArray("ab\0cd", 5) << QStringLiteral("ab\u0000cd") << "ab\\x00cd";
    }
    void fieldTexts() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, trimmed);
        QFETCH(QString, shown);
        const TextField field = Field(bytes);
        QCOMPARE(TrimmedFieldText(field), trimmed);
        QCOMPARE(FieldText(field), shown);
    }

    // (stderr a terminal, TERM, NO_COLOR set) to how the progress line shows.
    // A backup's file names keep to the folder whatever the port's path holds; a manifest's
    // names are taken only when they name a file of the folder.
    void backupFileNames_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("name");
        QTest::newRow("a USB adapter") << "/dev/ttyUSB0"
                                       << "ttyUSB0-card5-RX-830-2449.cfg";
        QTest::newRow("a pseudo-terminal") << "/dev/pts/3"
                                           << "pts_3-card5-RX-830-2449.cfg";
        QTest::newRow("a link elsewhere") << "/tmp/lab bus"
                                          << "tmp_lab_bus-card5-RX-830-2449.cfg";
        // Traced: dropping /dev/ leaves ../../etc/x. The leading dot becomes an underscore and so
        // does each slash, giving _._.._etc_x. The dots that remain are harmless without a
        // separator, and the name does not start with one.
        QTest::newRow("a path that climbs") << "/dev/../../etc/x"
                                            << "_._.._etc_x-card5-RX-830-2449.cfg";
        QTest::newRow("a Windows port") << "COM3"
                                        << "COM3-card5-RX-830-2449.cfg";
    }
    void backupFileNames() {
        QFETCH(QString, device);
        QFETCH(QString, name);
        QCOMPARE(BackupFileName(device, 5, QStringLiteral("RX-830"), 2449), name);
        // Ties the two functions together: a name that backup writes must be one that the manifest
        // check accepts, or a folder could not be restored from its own manifest.
        QVERIFY(IsPlainFileName(name));
    }
    void manifestNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("a file") << "ttyUSB0-card5-RX-830-2449.cfg" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("up and out") << "../secret.cfg" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("a folder of it") << "sub/a.cfg" << false;
        // Backslashes and drive letters are refused on each platform, not just on Windows, so a
        // manifest is judged the same wherever it is read.
        QTest::newRow("backslash") << "..\\a.cfg" << false;
        QTest::newRow("a drive") << "C:a.cfg" << false;
    }
    void manifestNames() {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(IsPlainFileName(name), plain);
    }

    // The order of ports in a run's outcomes: digits by their value.
    void portOrder_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // Compared as text, "10" would come before "9" because '1' is less than '9'. The run of
        // digits is compared as a number instead, 9 < 10.
        QTest::newRow("pts 9, 10") << "/dev/pts/9"
                                   << "/dev/pts/10";
        QTest::newRow("USB 2, 10") << "/dev/ttyUSB2"
                                   << "/dev/ttyUSB10";
        QTest::newRow("by name") << "/dev/ttyACM0"
                                 << "/dev/ttyUSB0";
        QTest::newRow("a prefix first") << "/tmp/bus"
                                        << "/tmp/bus2";
        QTest::newRow("leading zeros") << "COM02"
                                       << "COM10";
    }
    void portOrder() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        // A sort needs a strict order: when a comes before b, b must not come before a, and no
        // port comes before itself. Returning true for equal names would break std::sort's
        // precondition.
        QVERIFY(PortBefore(a, b));
        QVERIFY(!PortBefore(b, a));
        QVERIFY(!PortBefore(a, a));
    }

    // Blocks as a line names them.
    void blockRanges_data() {
        QTest::addColumn<QList<int>>("blocks");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QList<int>{} << "none";
        QTest::newRow("one") << QList<int>{4} << "4";
        QTest::newRow("a run") << QList<int>{1, 2, 3, 4, 5} << "1-5";
        // Sorted first, the blocks are 1, 2, 7, 9, 10, 11. Neighbours that differ by one join, so
        // two are enough for a range, and 7 stands alone: "1-2, 7, 9-11".
        QTest::newRow("out of order, with gaps")
            << QList<int>{9, 1, 2, 7, 10, 11} << "1-2, 7, 9-11";
    }
    void blockRanges() {
        QFETCH(QList<int>, blocks);
        QFETCH(QString, text);
        QCOMPARE(BlockRanges(blocks), text);
    }

    void progressStyle_data() {
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("noColor");
        QTest::addColumn<ProgressStyle>("style");
        QTest::newRow("terminal") << true << "xterm-256color" << false << ProgressStyle::Escapes;
        // An empty TERM stands for an unset one and does not count as dumb.
        QTest::newRow("terminal, TERM unset") << true << "" << false << ProgressStyle::Escapes;
        QTest::newRow("dumb terminal") << true << "dumb" << false << ProgressStyle::Plain;
        QTest::newRow("NO_COLOR") << true << "xterm" << true << ProgressStyle::Plain;
        QTest::newRow("dumb and NO_COLOR") << true << "dumb" << true << ProgressStyle::Plain;
        // Being no terminal decides before the other two inputs: a pipe gets no progress line at
        // all, whatever TERM or NO_COLOR say. On a terminal, either a dumb TERM or NO_COLOR is
        // enough for the plain style.
        QTest::newRow("a pipe") << false << "xterm" << false << ProgressStyle::None;
        QTest::newRow("a pipe, dumb") << false << "dumb" << false << ProgressStyle::None;
        QTest::newRow("a pipe, NO_COLOR") << false << "xterm" << true << ProgressStyle::None;
        // TERM is compared whole, so a name that merely starts with "dumb" still gets escapes.
        QTest::newRow("not dumb: dumber") << true << "dumber" << false << ProgressStyle::Escapes;
    }
    void progressStyle() {
        QFETCH(bool, terminal);
        QFETCH(QString, term);
        QFETCH(bool, noColor);
        QFETCH(ProgressStyle, style);
        QCOMPARE(ProgressStyleFor(terminal, term, noColor), style);
    }
};

// Runs the slots without creating a QCoreApplication, which suffices for functions that only turn
// values into values. A test that needs an event loop or the application object would need a
// different main macro.
QTEST_APPLESS_MAIN(TestCliPieces)
#include "tst_cli_pieces.moc"
