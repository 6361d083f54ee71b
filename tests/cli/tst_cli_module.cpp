// tarvex-cli read, send, diff and info against tarvex-sim on a pseudo-terminal.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "sim/ModuleEmulator.h"
#include "tests/cli/CliProcess.h"
#include "tests/support/SimProcess.h"

namespace {

// The value at a path such as "Channels[3].NoOperateGain[1]" of a record's JSON.
QJsonValue At(const QJsonObject& record, const QString& path) {
    // Starts at the whole record and goes one step down for each name or index. A name or index
    // that is not there gives an undefined value, and so does everything below it; callers see
    // that through the default they pass to toInt.
    QJsonValue value = record;
    // Splits a step into its name and its indexes: "NoOperateGain[1]" gives "NoOperateGain" and
    // "[1]", and "CardNumber" gives an empty second part, so the inner loop does not run.
    static const QRegularExpression part(QStringLiteral("(\\w+)((?:\\[\\d+\\])*)"));
    for (const QString& step : path.split(QLatin1Char('.'))) {
        const QRegularExpressionMatch match = part.match(step);
        value = value.toObject().value(match.captured(1));
        static const QRegularExpression index(QStringLiteral("\\[(\\d+)\\]"));
        for (auto i = index.globalMatch(match.captured(2)); i.hasNext();)
            value = value.toArray().at(i.next().captured(1).toInt());
    }
    return value;
}

// char may be signed: without the cast a byte of FF would widen to -1 instead of 255.
uint8_t Byte(const QByteArray& data, int i) {
    return uint8_t(data.at(i));
}

// Low byte first: 2C 01 is 0x2C + 0x01 * 256 = 300.
int Word(const QByteArray& data, int i) {
    return Byte(data, i) | (Byte(data, i + 1) << 8);
}

// What a module holds, field by field, read off the data bytes of its blocks as the bus
// carries them: block 0 the information, 1..4 the channels, 5..8 the non-operate values,
// 9..16 the calibration values (gains of two bytes first, then zero offsets).
QList<QPair<QString, int>> HeldFields(const ModuleEmulator& module, int gains, int zeros) {
    // Decodes the blocks here on its own, without the program's code, so that a wrong offset in
    // the program shows as a difference. gains and zeros give the calibration layout of the
    // module's type: 4 and 4, or 11 and 0.
    QList<QPair<QString, int>> fields;
    const QByteArray info = module.BlockData(0);
    fields << qMakePair(QStringLiteral("CardNumber"), int(Byte(info, 0)))
           << qMakePair(QStringLiteral("SerialNumber"), Word(info, 1))
           << qMakePair(QStringLiteral("TypeCode"), int(Byte(info, 3)))
           << qMakePair(QStringLiteral("Version"), int(Byte(info, 4)));
    const char* options[] = {"ExcitationType", "BalanceType", "ACType",
                             "GainType",       "FilterType",  "HoldType",
                             "ZeroType",       "AdjustType",  "IntegralType"};
    // The names stand in the order of their bytes, 5 to 13; the reserved bytes follow from 14 to
    // 47.
    for (int i = 0; i < 9; ++i)
        fields << qMakePair(QString::fromLatin1(options[i]), int(Byte(info, 5 + i)));
    for (int i = 0; i < 34; ++i)
        fields << qMakePair(QStringLiteral("InfoReserved[%1]").arg(i), int(Byte(info, 14 + i)));
    for (int c = 0; c < module.ChannelCount(); ++c) {
        const QString ch = QStringLiteral("Channels[%1].").arg(c);
        // Four channels share a block, 12 bytes each: channel 5 is in block 2 from byte 12.
        const QByteArray block = module.BlockData(uint8_t(1 + c / 4));
        const int b = 12 * (c % 4);
        // The channel number is not in the block; it is the index, counted from 0. Byte 3 of a
        // channel holds two fields: 0x21 is coupling 1 in the low half and integral 2 in the high
        // half.
        fields << qMakePair(ch + "ChannelNo", c)
               << qMakePair(ch + "Excitation", int(Byte(block, b)))
               << qMakePair(ch + "Balance", Word(block, b + 1))
               << qMakePair(ch + "Coupling", Byte(block, b + 3) & 0x0F)
               << qMakePair(ch + "Integral", Byte(block, b + 3) >> 4)
               << qMakePair(ch + "Gain", int(Byte(block, b + 4)))
               << qMakePair(ch + "CutOff", Word(block, b + 5))
               << qMakePair(ch + "HoldDivision", int(Byte(block, b + 7)))
               << qMakePair(ch + "ZeroAdjust", int(Byte(block, b + 8)))
               << qMakePair(ch + "GainAdjust", Word(block, b + 9))
               << qMakePair(ch + "ChannelExtra[0]", int(Byte(block, b + 11)));
        // The same 12 bytes per channel, so b serves again: four zeros of one byte, then four
        // gains of two. For channel 5, gain 3 starts at 12 + 4 + 6 = 22 of block 6.
        const QByteArray noOperate = module.BlockData(uint8_t(5 + c / 4));
        for (int j = 0; j < 4; ++j)
            fields << qMakePair(ch + QStringLiteral("NoOperateZero[%1]").arg(j),
                                int(Byte(noOperate, b + j)))
                   << qMakePair(ch + QStringLiteral("NoOperateGain[%1]").arg(j),
                                Word(noOperate, b + 4 + 2 * j));
        // Only two channels fit here, so the block advances every second channel. With 4 gains and
        // 4 zeros a channel takes 16 bytes, with 11 gains 22; channel 5 is the second one in block
        // 11 and starts at byte 16 or 22.
        const QByteArray calibration = module.BlockData(uint8_t(9 + c / 2));
        const int width = 2 * (gains + zeros);
        const int first = width * (c % 2);
        for (int j = 0; j < gains; ++j)
            fields << qMakePair(ch + QStringLiteral("CalibrationGain[%1]").arg(j),
                                Word(calibration, first + 2 * j));
        for (int j = 0; j < zeros; ++j)
            fields << qMakePair(ch + QStringLiteral("CalibrationZero[%1]").arg(j),
                                Word(calibration, first + 2 * (gains + j)));
    }
    return fields;
}

QJsonObject Json(const QByteArray& text) {
    QJsonParseError error;
    // Text that does not parse gives an empty object, and the warning shows why; the test itself
    // fails later, when the caller compares the fields.
    const QJsonObject object = QJsonDocument::fromJson(text, &error).object();
    if (error.error != QJsonParseError::NoError)
        qWarning() << error.errorString() << text.left(200);
    return object;
}

// A request as the bus saw it: address, code, block.
BusRequest Request(int card, int code, int block) {
    // Code 0x11 reads a block and 0x12 writes one.
    return {card, code, block, {}};
}

} // namespace

// Each test that needs a module starts its own simulator, so no test sees what another wrote. The
// simulator's log grows over all runs of a test: the counts are totals, unless the test notes the
// number before a run and skips that many. The files share one directory, hence a name of its own
// for each.
class CliModuleTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void readEqualsWhatTheModuleHolds_data() {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("gains"); // calibration layout
        QTest::addColumn<int>("zeros");
        // One request per block: 1 for the information, one per four channels for the settings,
        // the same again for the non-operate values, and one per two channels for the calibration.
        // 4 channels make 1 + 1 + 1 + 2 = 5, 8 make 1 + 2 + 2 + 4 = 9, and 16 make 1 + 4 + 4 + 8 =
        // 17.
        QTest::addColumn<int>("requests");
        QTest::newRow("4 channels") << 3 << 0 << "RX-710" << 4 << 4 << 4 << 5;
        QTest::newRow("8 channels, eleven gains") << 7 << 3 << "RX-820" << 8 << 11 << 0 << 9;
        QTest::newRow("16 channels") << 12 << 4 << "RX-830" << 16 << 4 << 4 << 17;
    }
    void readEqualsWhatTheModuleHolds() {
        QFETCH(int, card);
        QFETCH(int, type);
        QFETCH(QString, model);
        QFETCH(int, channels);
        QFETCH(int, gains);
        QFETCH(int, zeros);
        QFETCH(int, requests);
        SimProcess sim(
            QStringLiteral(TARVEX_SIM_PATH),
            {"--module", QStringLiteral("card=%1,type=%2").arg(card).arg(type), "--instant"});
        QCOMPARE(sim.Paths.size(), 1);
        const QString file = Path(QStringLiteral("read-%1.cfg").arg(type));

        const CliRun run = RunCli({"read", "--port", sim.Paths[0], "--card", QString::number(card),
                                   "-o", file, "--json"});
        QCOMPARE(run.Status, 0);
        QCOMPARE(run.Err, QByteArray()); // stderr is no terminal: nothing but the results
        const QJsonObject record = Json(run.Out);
        QCOMPARE(record["ModelName"].toString(), model);
        QCOMPARE(record["ChannelCount"].toInt(), channels);
        QCOMPARE(SimRequests(sim.Log()).size(), requests);

        // A second emulator with the same card and type stands in for the one in the simulator's
        // process. That works while both start with the same values and nothing has been written
        // over the bus.
        const ModuleEmulator module{uint8_t(card), uint8_t(type)};
        const QList<QPair<QString, int>> held = HeldFields(module, gains, zeros);
        // The information block alone gives 4 + 9 + 34 = 47 fields, so more than 50 proves that
        // channels are compared too. Four channels with 27 fields each make 155.
        QVERIFY(held.size() > 50);
        // Held values are unsigned, so -1 matches none of them: a field missing from the record
        // fails instead of passing as 0.
        for (const auto& [path, value] : held)
            QVERIFY2(At(record, path).toInt(-1) == value,
                     qPrintable(QStringLiteral("%1: %2 in the file, %3 in the module")
                                    .arg(path)
                                    .arg(At(record, path).toInt(-1))
                                    .arg(value)));

        // The file holds that record, as Save writes it.
        QCOMPARE(FileBytes(file).size(), 8679);
        // Reads the file back through the program. The record must equal the one on stdout in
        // every field, including those the module does not hold.
        const CliRun shown = RunCli({"config", "show", file, "--json"});
        QCOMPARE(shown.Status, 0);
        QCOMPARE(Json(shown.Out), record);
    }

    // The file of card 2 goes to card 6: the command line decides the address, whatever the
    // file's own card number says, and the verify reads card 6 back.
    void sendToAnotherCardWritesThatCardOnly() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH),
                       {"--module", "card=2,type=4", "--module", "card=6,type=4", "--instant"});
        QCOMPARE(sim.Paths.size(), 1);
        const QString file = Path(QStringLiteral("card2.cfg"));
        QCOMPARE(RunCli({"read", "--port", sim.Paths[0], "--card", "2", "-o", file}).Status, 0);
        // The read that made the file is in the log as well; its requests are skipped below.
        const int before = int(SimRequests(sim.Log()).size());

        const CliRun run =
            RunCli({"send", file, "--port", sim.Paths[0], "--card", "6", "--verify"});
        QCOMPARE(run.Status, 0);
        QCOMPARE(run.Out, QByteArray());
        QCOMPARE(run.Err, QByteArray());
        const QList<BusRequest> requests = SimRequests(sim.Log()).mid(before);
        QList<BusRequest> expected{Request(6, 0x11, 0)}; // the model, before anything is written
        // Block 0 is read but not written: a module keeps its own card number, type and serial
        // number. With the verify, which reads all 17 blocks, the run makes 1 + 16 + 17 = 34
        // requests in exactly this order.
        for (int block = 1; block <= 16; ++block)
            expected.append(Request(6, 0x12, block));
        for (int block = 0; block <= 16; ++block)
            expected.append(Request(6, 0x11, block));
        QCOMPARE(requests, expected);

        // Card 6 now has card 2's settings: a gain of channel 5 that the two started without.
        QByteArray bytes = FileBytes(file);
        // In the file the channels start at byte 80 and take 508 bytes each, so this is byte 80 +
        // 2540 + 10 = 2630. Setting the low byte is enough for a small gain.
        bytes[80 + 5 * 508 + 10] = char(2); // Channels[5].Gain, low byte
        QVERIFY(WriteFileBytes(file, bytes));
        QCOMPARE(RunCli({"send", file, "--port", sim.Paths[0], "--card", "6"}).Status, 0);
        const CliRun back = RunCli({"read", "--port", sim.Paths[0], "--card", "6", "--json"});
        QCOMPARE(back.Status, 0);
        const QJsonObject record = Json(back.Out);
        QCOMPARE(At(record, "Channels[5].Gain").toInt(), 2);
        // The identity is still card 6's own, although the file says card 2. The simulator's
        // serial number follows from type and card: 2000 + 444 + 6 = 2450, where card 2 would have
        // 2446.
        QCOMPARE(At(record, "CardNumber").toInt(), 6);
        QCOMPARE(At(record, "SerialNumber").toInt(), 2000 + 111 * 4 + 6);
        // Two sends of 16 blocks each, and not one of them to card 2, which is on the same line.
        QCOMPARE(WithCode(SimRequests(sim.Log()), 0x12).size(), 32);
        for (const BusRequest& write : WithCode(SimRequests(sim.Log()), 0x12))
            QCOMPARE(write.Card, 6);
    }

    // A zero adjustment travels in one byte: a file's value beyond it is refused before anything
    // is written, instead of reaching the module as another value (300 as 44).
    void sendRefusesAZeroAdjustBeyondItsByte() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH), {"--module", "card=1,type=0", "--instant"});
        QCOMPARE(sim.Paths.size(), 1);
        const QString file = Path(QStringLiteral("zero.cfg"));
        QCOMPARE(RunCli({"read", "--port", sim.Paths[0], "--card", "1", "-o", file}).Status, 0);
        // Starts from a file just read from the module, so the zero adjustment is the only value
        // that can be refused.
        QByteArray bytes = FileBytes(file);
        // Channels[2].ZeroAdjust = 300.
        bytes.replace(80 + 2 * 508 + 20, 4, QByteArray::fromHex("2c010000"));
        QVERIFY(WriteFileBytes(file, bytes));

        const CliRun run =
            RunCli({"send", file, "--port", sim.Paths[0], "--card", "1", "--verify"});
        QCOMPARE(run.Status, 3);
        QCOMPARE(run.Out, QByteArray());
        // The message counts channels from 1, the record from 0: Channels[2] is channel 3.
        QCOMPARE(run.ErrText(),
                 QStringLiteral("tarvex-cli send: %1: Channel 3: the zero adjustment "
                                "300 does not lie within 0 .. 255; nothing was "
                                "sent.\n")
                     .arg(file));
        // Looks through the whole log, so a block written before the refusal would show too.
        QVERIFY(WithCode(SimRequests(sim.Log()), 0x12).isEmpty());
    }

    void diffOfFiles_data() {
        QTest::addColumn<QByteArray>("edits"); // offset:hex,... applied to the second file
        QTest::addColumn<QStringList>("options");
        // 0 when nothing differs, 1 when something does.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("equal") << QByteArray() << QStringList{} << 0 << QByteArray();
        // Byte 1614 is 80 + 3 * 508 + 10, the gain of Channels[3].
        QTest::newRow("one gain") << QByteArray("1614:05") << QStringList{} << 1
                                  << QByteArray("Channels[3].Gain: 0 -> 5\n");
        // Three edits but two lines: the card number at byte 22 is left out without --all-fields,
        // while the model name is compared. Byte 4592 is 80 + 8 * 508 + 448, and 00 00 7A 44 is
        // the float 1000 with its low byte first.
        QTest::newRow("name, card number and a range")
            << QByteArray("0:52582d383230,22:0900,4592:00007a44") << QStringList{} << 1
            << QByteArray("ModelName: \"RX-930\" -> \"RX-820\"\n"
                          "Channels[8].MaxRange: 500000 -> 1000\n");
        // Card number and serial number are the module's identity: a difference in them alone
        // counts as equal, status 0 included. The next row makes the same edits and sees both; 39
        // 30 00 00 is 0x3039 = 12345.
        QTest::newRow("identity only")
            << QByteArray("22:0900,28:39300000") << QStringList{} << 0 << QByteArray();
        QTest::newRow("identity with --all-fields")
            << QByteArray("22:0900,28:39300000") << QStringList{"--all-fields"} << 1
            << QByteArray("CardNumber: 0 -> 9\nSerialNumber: 0 -> 12345\n");
        QTest::newRow("json")
            << QByteArray("1614:05,600:0c000000") << QStringList{"--json"} << 1
            << QByteArray("[\n  {\"Field\": \"Channels[1].CutOff\", \"A\": 100, \"B\": 12},\n"
                          "  {\"Field\": \"Channels[3].Gain\", \"A\": 0, \"B\": 5}\n]\n");
        QTest::newRow("json, equal")
            << QByteArray() << QStringList{"--json"} << 0 << QByteArray("[]\n");
    }
    void diffOfFiles() {
        QFETCH(QByteArray, edits);
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        const QString a = Path(QStringLiteral("a.cfg"));
        const QString b = Path(QStringLiteral("b.cfg"));
        // The second file is a copy of this one with the row's edits, so nothing but the edits can
        // differ.
        QCOMPARE(RunCli({"config", "new", a}).Status, 0);
        QByteArray bytes = FileBytes(a);
        for (const QByteArray& edit : edits.split(',')) {
            // Splitting an empty text gives one empty piece, not none; without this the rows with
            // no edits would reach for parts[1], which is not there.
            if (edit.isEmpty())
                continue;
            const QList<QByteArray> parts = edit.split(':');
            const QByteArray value = QByteArray::fromHex(parts[1]);
            // Replaces as many bytes as it puts in, so the file keeps its length and later offsets
            // still hold: "1614:05" changes one byte, "28:39300000" four.
            bytes.replace(parts[0].toInt(), value.size(), value);
        }
        QVERIFY(WriteFileBytes(b, bytes));
        const CliRun run = RunCli(QStringList{"diff", a, b} + options);
        QCOMPARE(run.Status, status);
        QCOMPARE(run.Out, out);
        QCOMPARE(run.Err, QByteArray());
    }

    void diffOfAFileAndAModule() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH), {"--module", "card=4,type=3", "--instant"});
        QCOMPARE(sim.Paths.size(), 1);
        const QString file = Path(QStringLiteral("module.cfg"));
        QCOMPARE(RunCli({"read", "--port", sim.Paths[0], "--card", "4", "-o", file}).Status, 0);
        const QStringList module{"--port", sim.Paths[0], "--card", "4"};
        CliRun run = RunCli(QStringList{"diff", file} + module);
        // Nothing has changed since the read, so file and module must agree before the edits below
        // mean anything.
        QCOMPARE(run.Status, 0);
        QCOMPARE(run.Out, QByteArray());

        // The file changes; the module does not. Values the module does not hold (the unit)
        // are the file's on both sides.
        QByteArray bytes = FileBytes(file);
        bytes[80 + 508 + 10] = char(3);                                  // Channels[1].Gain
        bytes.replace(80 + 6 * 508 + 454, 4, QByteArray("mV/V"));        // Channels[6].Unit
        bytes.replace(80 + 7 * 508 + 2, 2, QByteArray::fromHex("0100")); // Excitation
        QVERIFY(WriteFileBytes(file, bytes));
        run = RunCli(QStringList{"diff", file} + module);
        QCOMPARE(run.Status, 1);
        // Three values were edited and two show: the unit is not in the module, so it cannot
        // differ. The file's value stands left of the arrow, the module's right.
        QCOMPARE(run.Out, QByteArray("Channels[1].Gain: 3 -> 1\nChannels[7].Excitation: 1 -> 0\n"));
        QCOMPARE(run.Err, QByteArray());
        // A diff only reads: no write may reach the module in either run.
        QCOMPARE(WithCode(SimRequests(sim.Log()), 0x12).size(), 0);
    }

    // On a terminal (script(1) gives it one) the progress shows in place and is wiped at the
    // end; the read test above saw an empty stderr where it is no terminal.
    void progressShowsOnATerminal() {
        const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
        if (script.isEmpty())
            QSKIP("no script(1) to give the program a terminal");
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH), {"--module", "card=1,type=4", "--instant"});
        QCOMPARE(sim.Paths.size(), 1);
        // script hands this to a shell as one line, without quotes, so the paths must hold no
        // spaces.
        const QString command = QStringLiteral("%1 read --port %2 --card 1 -o %3")
                                    .arg(QStringLiteral(TARVEX_CLI_PATH), sim.Paths[0],
                                         Path(QStringLiteral("terminal.cfg")));
        // -q keeps script's own messages out, -e passes on the program's exit status and -c names
        // the command; the recording goes to /dev/null. What the program writes to its terminal
        // arrives in run.Out, stderr included.
        const CliRun run = RunCli({}, {script, "-qec", command, "/dev/null"});
        QCOMPARE(run.Status, 0);
        QByteArray expected;
        // One step per block, 17 for 16 channels. The carriage return goes back to the start of
        // the line and ESC[K clears what is right of the cursor, so the last pair after the loop
        // leaves the line blank.
        for (int done = 1; done <= 17; ++done)
            expected += "\rcard 1 RX-830: " + QByteArray::number(done) + "/17\x1b[K";
        expected += "\r\x1b[K";
        QCOMPARE(run.Out, expected);
    }

    // At 4800 baud: with --line-rate each answer is taken as soon as it is complete, and the
    // file is the same, from the same requests.
    void lineRateReadsTheSameFile() {
        // Without --instant, so the answers take time on the line and the two ways of waiting
        // really differ.
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH), {"--module", "card=4,type=4"});
        QCOMPARE(sim.Paths.size(), 1);
        const QString ticks = Path(QStringLiteral("ticks.cfg"));
        const QString lineRate = Path(QStringLiteral("line-rate.cfg"));
        QCOMPARE(RunCli({"read", "--port", sim.Paths[0], "--card", "4", "-o", ticks}).Status, 0);
        const int requests = int(SimRequests(sim.Log()).size());
        QCOMPARE(requests, 17);
        const CliRun run =
            RunCli({"read", "--port", sim.Paths[0], "--card", "4", "-o", lineRate, "--line-rate"});
        QCOMPARE(run.Status, 0);
        QCOMPARE(run.Err, QByteArray());
        // The log now holds both runs: the second must have made 17 requests as well, with none
        // repeated.
        QCOMPARE(SimRequests(sim.Log()).size(), 2 * requests);
        QCOMPARE(FileBytes(lineRate), FileBytes(ticks));

        const CliRun help = RunCli({"read", "--help"});
        QVERIFY(help.Out.contains("--line-rate"));
        // simplified() turns line breaks and indents into single spaces, so the check does not
        // depend on how the help is wrapped.
        QVERIFY(help.Out.simplified().contains(
            "Take each answer as soon as it is complete instead of at the next 200 ms poll tick. "
            "This leaves the protocol's timing; the time-outs stay."));
        // Two files need no bus, so the option is refused as wrong usage, status 2, although the
        // files are equal.
        QCOMPARE(RunCli({"diff", ticks, lineRate, "--line-rate"}).Status, 2);
    }

    // Noise before every answer does not count towards its length: at 4800 baud with
    // --line-rate each answer is still taken once it is whole, and the file is the poll tick's.
    void lineRateReadsPastNoise() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH),
                       {"--module", "card=4,type=4", "--fault", "noise,bytes=0013"});
        QCOMPARE(sim.Paths.size(), 1);
        const QString ticks = Path(QStringLiteral("noise-ticks.cfg"));
        const QString lineRate = Path(QStringLiteral("noise-line-rate.cfg"));
        QCOMPARE(RunCli({"read", "--port", sim.Paths[0], "--card", "4", "-o", ticks}).Status, 0);
        const CliRun run =
            RunCli({"read", "--port", sim.Paths[0], "--card", "4", "-o", lineRate, "--line-rate"});
        // Compared before the status, so that a failed read shows its message and not just a
        // number.
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(run.Status, 0);
        // Still 17 requests a run: noise taken for a bad answer and asked about again would raise
        // the count.
        QCOMPARE(SimRequests(sim.Log()).size(), 2 * 17);
        QCOMPARE(FileBytes(lineRate), FileBytes(ticks));
    }

    void infoNamesTheModule() {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH), {"--module", "card=5,type=4", "--instant"});
        QCOMPARE(sim.Paths.size(), 1);
        const CliRun text = RunCli({"info", "--port", sim.Paths[0], "--card", "5"});
        QCOMPARE(text.Status, 0);
        // The serial number follows the simulator's rule for type 4 and card 5: 2000 + 444 + 5 =
        // 2449.
        QCOMPARE(text.Out, QByteArray("ModelName: RX-830\nTypeCode: 4\nCardNumber: 5\n"
                                      "ChannelCount: 16\nSerialNumber: 2449\nVersion: 14\n"
                                      "ExcitationType: 3\nBalanceType: 1\nACType: 1\n"
                                      "GainType: 4\nFilterType: 1\nHoldType: 1\nZeroType: 1\n"
                                      "AdjustType: 2\nIntegralType: 1\n"));
        // With the frame log on stderr: the request and its answer, nothing else.
        const CliRun json =
            RunCli({"info", "--port", sim.Paths[0], "--card", "5", "--json", "--log", "-"});
        QCOMPARE(json.Status, 0);
        QCOMPARE(json.Out, QByteArray("{\"ModelName\": \"RX-830\", \"TypeCode\": 4, "
                                      "\"CardNumber\": 5, \"ChannelCount\": 16, "
                                      "\"SerialNumber\": 2449, \"Version\": 14, "
                                      "\"ExcitationType\": 3, \"BalanceType\": 1, \"ACType\": 1, "
                                      "\"GainType\": 4, \"FilterType\": 1, \"HoldType\": 1, "
                                      "\"ZeroType\": 1, \"AdjustType\": 2, "
                                      "\"IntegralType\": 1}\n"));
        const QStringList lines = json.ErrText().split('\n', Qt::SkipEmptyParts);
        // Block 0 holds all that info shows, so one request and one answer are enough and no
        // channel block is read.
        QCOMPARE(lines.size(), 2);
        // The start of a line is not compared, as the time in it changes from run to run. In the
        // frame 05 is the card, 11 the read code and 00 the block.
        QVERIFY2(lines[0].endsWith(QStringLiteral("\tcard 5\ttx\tread block 0\t"
                                                  "AA AA 03 05 11 00 16\tsent")),
                 qPrintable(lines[0]));
        // Only the head of the answer is checked; its data are covered by the fields above.
        QVERIFY2(lines[1].contains(QStringLiteral("\tcard 5\trx\tread block 0\tAA AA 33 05 41 00")),
                 qPrintable(lines[1]));
        QVERIFY(lines[1].endsWith(QStringLiteral("\taccepted")));
    }
};

// Runs without a window system, which these tests do not need. The moc file is included below
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(CliModuleTest)
#include "tst_cli_module.moc"
