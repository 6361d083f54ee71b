/*
 * Tests that saving and loading one module record as a binary configuration file keeps the exact
 * byte layout, and that a save which fails leaves the earlier file as it was. The save cases build
 * a record, pass it to WriteConfigFile and then look at the raw bytes and at which files the
 * folder holds. The load cases write bytes by hand, read them over a start-up record with
 * ReadConfigFile and check which fields changed and which kept their values. Two last groups check
 * the rule that picks the default folder. The cases share one temporary directory, so they keep
 * apart by using different file and folder names.
 */
#include <memory>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "model/ConfigFile.h"
#include "model/DefaultConfigFolder.h"
#include "model/ModuleTable.h"
#include "model/RecordImage.h"
#include "tests/model/FileSystemFixtures.h"

namespace {

ModuleRecord StartUpRecord() {
    // The table lives on the heap because it is large: the image of a single record already takes
    // 8716 bytes. The record is returned by value, so it outlives the table.
    auto table = std::make_unique<ModuleTable>();
    table->InitialiseModules();
    return table->Modules[0];
}

// Differs from the start-up record in two fields, so a case can tell that the bytes on disk come
// from this save and not from start-up values.
ModuleRecord OtherRecord() {
    ModuleRecord record = StartUpRecord();
    record.SerialNumber = 4242;
    record.Channels[3].Gain = 2;
    return record;
}

} // namespace

// Qt Test runs the private slots as test cases. A slot whose name ends in _data is no case itself:
// it fills the table of rows, and the slot of the same name without the ending runs once per row,
// taking its values with QFETCH.
class TestConfigFile : public QObject {
    Q_OBJECT

private:
    // Deleted with all its contents when the test object goes, so a case that takes write
    // permission from a folder in here has to give it back.
    QTemporaryDir dir_;
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

private slots:
    void startUpFile() {
        const QString path = Path("startup.cfg");
        const ConfigWriteResult result = WriteConfigFile(path, StartUpRecord());
        // Puts the reason from the result into the test log when the save fails, which a plain
        // QVERIFY would not show.
        QVERIFY2(result.Written, qPrintable(result.Reason));
        const QByteArray bytes = ReadAll(path);
        // The full image is a header of 80 bytes and 17 channel entries of 508 bytes each: 80 + 17
        // * 508 = 8716. The file holds the first 8679 of them, 37 fewer.
        QCOMPARE(bytes.size(), 8679);
        QCOMPARE(bytes.left(20), QByteArray("RX-930              "));
        // Three little-endian 16-bit values at offsets 20, 22 and 24: ComPort 1, CardNumber 0 and
        // ChannelCount 16 (0x0010).
        QCOMPARE(bytes.mid(20, 6).toHex(), QByteArray("010000001000"));
        // MaxRange of channel entry 0, at 80 + 448 = 528. The bytes 00 24 f4 48 are the
        // little-endian float 0x48F42400, which is 500000.
        QCOMPARE(bytes.mid(528, 4).toHex(), QByteArray("0024f448"));
        // Unit of channel entry 0, at 80 + 454 = 534: four bytes of text, filled up to the 20
        // bytes of the field with spaces and not with zeros.
        QCOMPARE(bytes.mid(534, 20).toHex(), QByteArray("a6cca6c5") + QByteArray(16, ' ').toHex());
        // The file ends 3 bytes into the Unit text of channel entry 16.
        QCOMPARE(bytes.right(17), QByteArray(17, '\0'));
    }

    void saveReplacesAnExistingFile() {
        const QString path = Path("replace.cfg");
        // Longer than a saved file on purpose: a save that wrote over the start without cutting
        // the rest would leave 9000 bytes.
        WriteAll(path, QByteArray(9000, 'x'));
        QVERIFY(WriteConfigFile(path, StartUpRecord()).Written);
        QCOMPARE(ReadAll(path).size(), 8679);
    }

    void saveToAFolderFails() {
        const QString folder = Path("folder");
        QVERIFY(QDir().mkpath(folder));
        const ConfigWriteResult result = WriteConfigFile(folder, StartUpRecord());
        QVERIFY(!result.Written);
        QVERIFY(!result.Reason.isEmpty());
        // A failed save must not have removed the folder to make room for a file of that name.
        QVERIFY(QFileInfo(folder).isDir());
    }

    void saveIntoAMissingFolderFails() {
        const QString path = Path("no/such/folder/x.cfg");
        const ConfigWriteResult result = WriteConfigFile(path, StartUpRecord());
        QVERIFY(!result.Written);
        QVERIFY(!result.Reason.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    // A save must not put a plain file in the place of a pipe or device.
    void saveOverAPipeFailsAndKeepsIt() {
#ifdef Q_OS_UNIX
        const QString path = Path("pipe.cfg");
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // Nothing has the pipe open for reading, so a plain blocking open for writing would hang
        // the test here instead of failing.
        const ConfigWriteResult result = WriteConfigFile(path, StartUpRecord());
        QVERIFY(!result.Written);
        QVERIFY(!result.Reason.isEmpty());
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
#else
        QSKIP("named pipes are a Unix thing");
#endif
    }

    // A save that runs out of room reports it, and the file it was to replace keeps every byte.
    void saveOnAFullFileSystemKeepsThePreviousFile_data() {
        // Room left beside the previous file. A new file of 8679 bytes needs three pages of 4 KiB,
        // so even the 8 KiB row is one page short and every row has to fail, each after a
        // different amount of data found room.
        QTest::addColumn<int>("freeKib");
        QTest::newRow("no room") << 0;
        QTest::newRow("4 KiB free") << 4;
        QTest::newRow("8 KiB free") << 8;
    }
    void saveOnAFullFileSystemKeepsThePreviousFile() {
        QFETCH(int, freeKib);
        const QString folder = Path("small");
        QVERIFY(QDir().mkpath(folder));
        // The previous file fills three pages of 4 KiB; the rest is the room left.
        const SmallFileSystem fileSystem(folder, 12 + freeKib);
        // Skips the current row only; mounting needs rights that an ordinary test run may lack.
        if (!fileSystem.Valid())
            QSKIP("cannot mount a small file system here");
        const QString path = QDir(folder).filePath(QStringLiteral("full.cfg"));
        // The second argument is the seed. Random contents make a single changed or missing byte
        // show up in the comparison.
        const QByteArray previous = RandomBytes(8679, 5);
        WriteAll(path, previous);

        const ConfigWriteResult result = WriteConfigFile(path, OtherRecord());
        QVERIFY(!result.Written);
        QVERIFY(!result.Reason.isEmpty());
        QCOMPARE(ReadAll(path).toHex(), previous.toHex());
        // The unfinished copy has to be gone as well, or it would go on taking up room on a disk
        // that is already full.
        QCOMPARE(Entries(folder), QStringList{QStringLiteral("full.cfg")});
    }

    // The same with a limit on the size of files, which needs no privileges.
    void saveOverTheFileSizeLimitKeepsThePreviousFile_data() {
        // The limits 4096 and 8192 both lie below the 8679 bytes of a save, so those rows stop
        // part of the way through the data and the row with 0 stops at the first byte.
        QTest::addColumn<int>("limit");
        QTest::newRow("nothing fits") << 0;
        QTest::newRow("4096 bytes fit") << 4096;
        QTest::newRow("8192 bytes fit") << 8192;
    }
    void saveOverTheFileSizeLimitKeepsThePreviousFile() {
#ifdef Q_OS_UNIX
        QFETCH(int, limit);
        const QString folder = Path("limited");
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("limited.cfg"));
        const QByteArray previous = RandomBytes(8679, 6);
        WriteAll(path, previous);

        // Declared outside the block so that the limit covers the save alone, while the result is
        // still there for the checks after it.
        ConfigWriteResult result;
        {
            // The cast is needed because braces refuse the narrowing conversion from int to the
            // unsigned rlim_t.
            const FileSizeLimit sizeLimit{rlim_t(limit)};
            QVERIFY(sizeLimit.Valid());
            result = WriteConfigFile(path, OtherRecord());
        }
        QVERIFY(!result.Written);
        QVERIFY(!result.Reason.isEmpty());
        QCOMPARE(ReadAll(path).toHex(), previous.toHex());
        QCOMPARE(Entries(folder), QStringList{QStringLiteral("limited.cfg")});
        // The rows share this path, so each one clears up for the next.
        QVERIFY(QDir(folder).removeRecursively());
#else
        QSKIP("file size limits are a Unix thing");
#endif
    }

    // What a save killed half-way left beside the file goes with the next save; the user's own
    // files beside it stay, also those that look like temporary files of other programs.
    void leftoverOfAnInterruptedSaveIsRemoved() {
        const QString folder = Path("leftover");
        QVERIFY(QDir().mkpath(folder));
        const QDir dir(folder);
        WriteAll(dir.filePath(QStringLiteral("x.cfg")), QByteArray(8679, 'o'));
        // Stands for the unfinished copy: the name of the file with the save's own ending, and
        // only 4096 of the 8679 bytes.
        WriteAll(dir.filePath(QStringLiteral("x.cfg.tarvex-save")), QByteArray(4096, 'h'));
        WriteAll(dir.filePath(QStringLiteral("x.cfg.backup")), QByteArray(8679, 'b'));
        // A dot and six letters is the form QTemporaryFile gives its names by default, so clearing
        // up by a loose pattern such as "x.cfg.*" would take this file too.
        WriteAll(dir.filePath(QStringLiteral("x.cfg.AbCdEf")), QByteArray(8679, 'q'));

        QVERIFY(WriteConfigFile(dir.filePath(QStringLiteral("x.cfg")), OtherRecord()).Written);
        QCOMPARE(Entries(folder), (QStringList{"x.cfg", "x.cfg.AbCdEf", "x.cfg.backup"}));
        const QByteArray saved = ReadAll(dir.filePath(QStringLiteral("x.cfg")));
        QCOMPARE(saved.size(), 8679);
        QCOMPARE(saved.mid(28, 4).toHex(), QByteArray("92100000")); // SerialNumber 4242
        QCOMPARE(ReadAll(dir.filePath(QStringLiteral("x.cfg.backup"))), QByteArray(8679, 'b'));
    }

    // A save through a symbolic link replaces the file it names and keeps the link.
    void saveThroughALinkKeepsTheLink() {
#ifdef Q_OS_UNIX
        const QString folder = Path("linked");
        QVERIFY(QDir().mkpath(folder));
        const QDir dir(folder);
        WriteAll(dir.filePath(QStringLiteral("real.cfg")), QByteArray(10, 'o'));
        // The relative target is resolved from the folder of the link, not from the working
        // directory of the test.
        QVERIFY(QFile::link(QStringLiteral("real.cfg"), dir.filePath(QStringLiteral("link.cfg"))));
        QVERIFY(WriteConfigFile(dir.filePath(QStringLiteral("link.cfg")), OtherRecord()).Written);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("link.cfg"))).isSymbolicLink());
        // The target grows from 10 to 8679 bytes, which shows that the save reached it through the
        // link.
        QCOMPARE(ReadAll(dir.filePath(QStringLiteral("real.cfg"))).size(), 8679);
        QCOMPARE(Entries(folder), (QStringList{"link.cfg", "real.cfg"}));
#else
        QSKIP("symbolic links need privileges on Windows");
#endif
    }

    // A writable file in a folder that takes no new files is written in place; a failure of
    // that is reported too.
    void saveInAReadOnlyFolderWritesInPlace() {
#ifdef Q_OS_UNIX
        const QString folder = Path("readonly");
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("ro.cfg"));
        WriteAll(path, QByteArray(8679, 'o'));
        // Qt's permission flags take one hex digit each for owner, current user, group and others,
        // with 4 for read, 2 for write and 1 for execute. 0x6666 lets everyone read and write the
        // file, 0x5555 lets everyone enter and list the folder but create nothing in it.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions(0x6666)));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x5555)));
        // QTemporaryDir creates its directory for its owner alone. Without this an ordinary user
        // could not even reach the folder inside it.
        QVERIFY(QFile::setPermissions(dir_.path(), QFileDevice::Permissions(0x7755)));

        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);

        ConfigWriteResult inPlace;
        QByteArray written;
        ConfigWriteResult failed;
        {
            // Folder permissions do not hold root back, so under root the save would find the
            // folder writable and never take the path tested here. The checks wait until the block
            // has ended.
            const OrdinaryUser user;
            QVERIFY(user.Valid());
            inPlace = WriteConfigFile(path, OtherRecord());
            written = ReadAll(path);
            // Destroyed before the user object, in reverse order of creation. 4096 bytes are too
            // few for the second save, so writing in place has to fail.
            const FileSizeLimit sizeLimit{4096};
            failed = WriteConfigFile(path, StartUpRecord());
        }
        // Comes before the checks because a failing check returns from the function at once, and a
        // folder left read-only could not be emptied when the temporary directory is deleted.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7755)));
        QVERIFY2(inPlace.Written, qPrintable(inPlace.Reason));
        QCOMPARE(written.size(), 8679);
        QCOMPARE(written.mid(28, 4).toHex(), QByteArray("92100000"));
        // The same file, not a new one renamed over it.
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QVERIFY(!failed.Written);
        QVERIFY(!failed.Reason.isEmpty());
        QCOMPARE(Entries(folder), QStringList{QStringLiteral("ro.cfg")});
#else
        QSKIP("folder permissions are a Unix thing here");
#endif
    }

    // A file of 100 bytes replaces the header and ChannelNo .. Integral of channel entry 0.
    void shortFileReplacesOnlyWhatItHolds() {
        // Built by hand in file order: 20 bytes of ModelName, 12 up to the end of SerialNumber
        // including two of alignment, 11 single-byte codes, 36 reserved bytes and one of alignment
        // make the 80 of the header. The 20 bytes after them start channel entry 0. Numbers are
        // little-endian, so 39 30 00 00 is 0x3039 = 12345.
        const QByteArray file = QByteArray("RX-720              ") +
                                QByteArray::fromHex("0500"
                                                    "0700"
                                                    "0800"
                                                    "0000"
                                                    "39300000" // ComPort .. SerialNumber
                                                    "01"
                                                    "03"
                                                    "02"
                                                    "01"
                                                    "00"
                                                    "03"
                                                    "02"
                                                    "01"
                                                    "01"
                                                    "00"
                                                    "01") +
                                QByteArray(36, char(0x11)) + QByteArray(1, '\0') +
                                QByteArray::fromHex("0000"
                                                    "0100"
                                                    "0a000000"
                                                    "0000"
                                                    "0200"
                                                    "c8000000"
                                                    "0300"
                                                    "0100");
        // Guards the hand-made bytes: one too many or too few would shift every field behind it.
        QCOMPARE(file.size(), 100);
        const QString path = Path("short.cfg");
        WriteAll(path, file);

        ModuleRecord record = StartUpRecord();
        record.Channels[0].ZeroAdjust = 99; // past byte 100: must survive
        // Channel entry 1 starts at 80 + 508 = 588, far behind the end of the file. A value other
        // than the start-up one shows that the read neither clears nor resets what the file does
        // not reach.
        record.Channels[1].CutOff = 555;
        const ConfigReadResult result = ReadConfigFile(path, record);
        QVERIFY(result.Opened);
        QVERIFY(!result.ReadFailed);
        QCOMPARE(result.BytesRead, 100);
        QCOMPARE(QByteArray(record.ModelName.data(), 20), QByteArray("RX-720              "));
        QCOMPARE(record.ComPort, int16_t(5));
        QCOMPARE(record.CardNumber, int16_t(7));
        QCOMPARE(record.ChannelCount, int16_t(8));
        QCOMPARE(record.SerialNumber, 12345);
        QCOMPARE(record.TypeCode, uint8_t(1));
        QCOMPARE(record.ACType, uint8_t(0));
        QCOMPARE(record.GainType, uint8_t(3));
        QCOMPARE(record.IntegralType, uint8_t(1));
        // The last of the 36 reserved bytes, at offset 78, so the whole block was taken over.
        QCOMPARE(record.InfoReserved[35], uint8_t(0x11));
        const ChannelRecord& ch = record.Channels[0];
        QCOMPARE(ch.Excitation, int16_t(1));
        QCOMPARE(ch.Balance, 10);
        QCOMPARE(ch.Coupling, int16_t(0));
        QCOMPARE(ch.Gain, int16_t(2));
        QCOMPARE(ch.CutOff, 200);
        QCOMPARE(ch.HoldDivision, int16_t(3));
        QCOMPARE(ch.Integral, int16_t(1));
        QCOMPARE(ch.ZeroAdjust, 99);
        // Start-up values from here on: the file ends before these fields.
        QCOMPARE(ch.MaxRange, 500000.0f);
        QCOMPARE(record.Channels[1].CutOff, 555);
        QCOMPARE(record.Channels[15].ChannelNo, int16_t(15));
    }

    // A pipe would block the read until something writes to it: it is refused unopened.
    void pipeIsRefusedBeforeItIsOpened() {
#ifdef Q_OS_UNIX
        const QString path = Path("reading.pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        ModuleRecord record = StartUpRecord();
        // The image serves as a snapshot of the whole record, so one comparison covers all its
        // fields at once.
        const QByteArray before = RecordToImage(record);
        const ConfigReadResult result = ReadConfigFile(path, record);
        QVERIFY(!result.Opened);
        QVERIFY(!result.Reason.isEmpty());
        QCOMPARE(RecordToImage(record), before);
#else
        QSKIP("named pipes are a Unix thing");
#endif
    }

    // A file that opens but fails to read is an error, not a file of 0 bytes.
    void readErrorIsAnErrorNotAShortFile() {
#ifdef Q_OS_LINUX
        ModuleRecord record = StartUpRecord();
        // Moves the record away from its start-up values; otherwise a failed read that reset it
        // would go unnoticed.
        record.Channels[2].Gain = 3;
        const QByteArray before = RecordToImage(record);
        // The start of a process's own memory is never mapped: reading it fails with EIO.
        const ConfigReadResult result = ReadConfigFile(QStringLiteral("/proc/self/mem"), record);
        // Opened and ReadFailed are separate answers: here the open succeeds and the read does
        // not, while a missing file gives false for both.
        QVERIFY(result.Opened);
        QVERIFY(result.ReadFailed);
        QVERIFY(!result.Reason.isEmpty());
        QCOMPARE(RecordToImage(record), before);
#else
        QSKIP("needs a file that fails to read");
#endif
    }

    void missingFileLeavesTheRecord() {
        ModuleRecord record = StartUpRecord();
        record.Channels[2].Gain = 3;
        const QByteArray before = RecordToImage(record);
        const ConfigReadResult result = ReadConfigFile(Path("missing.cfg"), record);
        QVERIFY(!result.Opened);
        QVERIFY(!result.ReadFailed);
        QCOMPARE(result.BytesRead, 0);
        QVERIFY(!result.Reason.isEmpty());
        QCOMPARE(RecordToImage(record), before);
    }

    void folderIsNotAFile() {
        ModuleRecord record = StartUpRecord();
        const QByteArray before = RecordToImage(record);
        const ConfigReadResult result = ReadConfigFile(dir_.path(), record);
        QVERIFY(!result.Opened);
        QVERIFY(!result.Reason.isEmpty());
        QCOMPARE(RecordToImage(record), before);
    }

    // Only 8679 bytes are read; the last 37 bytes of the image keep the record's values.
    void longFileStopsAtTheFileSize() {
        const QString path = Path("long.cfg");
        WriteAll(path, QByteArray(9000, char(0xEE)));
        ModuleRecord record = StartUpRecord();
        // Twenty different letters show where the read stops: the file covers the first 17 bytes
        // of this field, so A to Q are overwritten and R, S and T stay.
        record.Channels[16].Unit = MakeTextField(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        // First and last of the 17 values of 2 bytes that close the entry. With the 3 bytes left
        // of Unit they make up the 37 bytes the file does not reach: 3 + 34.
        record.Channels[16].ChannelExtra[0] = 0x0102;
        record.Channels[16].ChannelExtra[16] = 0x0304;
        const ConfigReadResult result = ReadConfigFile(path, record);
        QCOMPARE(result.BytesRead, 8679);
        const TextField& unit = record.Channels[16].Unit;
        QCOMPARE(QByteArray(unit.data(), 20), QByteArray(17, char(0xEE)) + QByteArray("RST"));
        QCOMPARE(record.Channels[16].ChannelExtra[0], int16_t(0x0102));
        QCOMPARE(record.Channels[16].ChannelExtra[16], int16_t(0x0304));
        // Both bytes are 0xEE, and 0xEEEE as a signed 16-bit value is 61166 - 65536 = -4370. The
        // value is taken as it stands, not forced into a valid range.
        QCOMPARE(record.ChannelCount, int16_t(-4370)); // EE EE
    }

    // Whatever a file holds, odd values and text bytes that are no GBK text included, loading
    // and saving it writes the same bytes back.
    void loadAndSaveIsByteIdentical_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("random 1") << RandomBytes(8679, 7);
        QTest::newRow("random 2") << RandomBytes(8679, 99);
        // Zeros with odd values set in at known offsets. Each replacement has the length of what
        // it replaces, or all the bytes behind it would move.
        QByteArray odd(8679, '\0');
        // A ModelName with a zero byte and a line end (0d 0a) in the middle: reading it as a C
        // string or in text mode would lose or change bytes.
        odd.replace(0, 20, QByteArray::fromHex("fffe80a6a6cc00ff0d0a81308130e4b8ad20ff7f"));
        odd.replace(24, 2, QByteArray::fromHex("8403"));           // ChannelCount 900
        // Alignment bytes hold no value of their own but still have to come back, so the record
        // has to carry them from load to save.
        odd.replace(26, 2, QByteArray::fromHex("abcd"));           // alignment
        odd.replace(32, 1, QByteArray::fromHex("c8"));             // TypeCode 200
        odd.replace(79, 1, QByteArray::fromHex("5a"));             // alignment
        odd.replace(90, 2, QByteArray::fromHex("8813"));           // channel 0 Gain 5000
        odd.replace(80 + 300, 4, QByteArray::fromHex("deadbeef")); // reserved
        // NaN compares unequal even to itself, which is one reason why this case compares bytes
        // and not field values.
        odd.replace(80 + 448, 4, QByteArray::fromHex("0000c07f")); // MaxRange NaN
        odd.replace(80 + 454, 20, QByteArray(20, char(0xA6)));     // Unit: half characters
        QTest::newRow("odd values") << odd;
    }
    void loadAndSaveIsByteIdentical() {
        QFETCH(QByteArray, file);
        const QString in = Path("in.cfg");
        const QString out = Path("out.cfg");
        WriteAll(in, file);
        // Starting from start-up values, a byte the read skipped would be written out with its
        // start-up value and differ from the file.
        ModuleRecord record = StartUpRecord();
        QCOMPARE(ReadConfigFile(in, record).BytesRead, 8679);
        QVERIFY(WriteConfigFile(out, record).Written);
        QCOMPARE(ReadAll(out).toHex(), file.toHex());
    }

    void defaultPath() {
        // Expects the file beside the program, which holds as long as the test runs from a
        // writable folder that is not one of the system's.
        QCOMPARE(DefaultConfigPath(), QCoreApplication::applicationDirPath() + "/TestConfig.cfg");
    }

    // Each row gives the program's folder, whether it is writable, the user's data folder and the
    // folder expected. The program's folder wins when it is writable and not the system's,
    // otherwise the data folder does. The paths are plain text, so the Windows rows run on Unix
    // too and the other way round.
    void defaultFolderRule_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("folder");
        const QString data = QStringLiteral("/home/ana/.local/share/Tarvex/Tarvex");
        const QString windowsData = QStringLiteral("C:/Users/ana/AppData/Roaming/Tarvex/Tarvex");
        // The user's own: the file stays beside the program.
        QTest::newRow("build tree")
            << "/home/ana/tarvex/build/bin" << true << data << "/home/ana/tarvex/build/bin";
        QTest::newRow("unpacked on Windows")
            << "C:/Users/ana/Tarvex" << true << windowsData << "C:/Users/ana/Tarvex";
        // Only a usr at the root of the path is the system's, not one further down.
        QTest::newRow("usr further down")
            << "/home/ana/usr/bin" << true << data << "/home/ana/usr/bin";
        // A prefix has to end at a whole folder name: "/usr-tools" starts with "/usr" but is
        // another folder. The row for "Program Files Tools" checks the same on Windows.
        QTest::newRow("a name that starts like one")
            << "/usr-tools/bin" << true << data << "/usr-tools/bin";
        // The ".." parts have to be resolved before the comparison: this path starts with /usr/bin
        // but leads to /home/ana/bin.
        QTest::newRow("up and out of usr")
            << "/usr/bin/../../home/ana/bin" << true << data << "/home/ana/bin";
        // Not writable: an installed program run by its user, or a read-only mount.
        QTest::newRow("read-only own folder") << "/home/ana/tarvex" << false << data << data;
        QTest::newRow("/usr/bin, user") << "/usr/bin" << false << data << data;
        // Writable, but the system's: root, or an administrator on Windows.
        QTest::newRow("/usr/bin, root") << "/usr/bin" << true << "/root/.local/share/Tarvex/Tarvex"
                                        << "/root/.local/share/Tarvex/Tarvex";
        // The system folder itself counts, not only what lies below it.
        QTest::newRow("/usr") << "/usr" << true << data << data;
        QTest::newRow("/usr/local/bin") << "/usr/local/bin" << true << data << data;
        QTest::newRow("/opt") << "/opt/tarvex/bin" << true << data << data;
        QTest::newRow("/bin") << "/bin" << true << data << data;
        QTest::newRow("/sbin") << "/sbin" << true << data << data;
        QTest::newRow("/lib") << "/lib/tarvex" << true << data << data;
        QTest::newRow("/lib64") << "/lib64/tarvex" << true << data << data;
        QTest::newRow("trailing slash") << "/usr/bin/" << true << data << data;
        QTest::newRow("Program Files")
            << "C:/Program Files/Tarvex" << true << windowsData << windowsData;
        // Backslashes have to be understood on every platform, where Qt itself converts them only
        // on Windows.
        QTest::newRow("Program Files (x86), native")
            << "C:\\Program Files (x86)\\Tarvex" << true << windowsData << windowsData;
        // Neither the drive letter nor upper and lower case may decide, as Windows file names
        // ignore case.
        QTest::newRow("program files, another drive, lower case")
            << "d:/program files/Tarvex" << true << windowsData << windowsData;
        QTest::newRow("a name that starts like Program Files")
            << "C:/Program Files Tools/Tarvex" << true << windowsData
            << "C:/Program Files Tools/Tarvex";
        // No data folder known: nowhere better than the program's folder.
        QTest::newRow("no data folder") << "/usr/bin" << true << ""
                                        << "/usr/bin";
    }
    void defaultFolderRule() {
        QFETCH(QString, program);
        QFETCH(bool, writable);
        QFETCH(QString, data);
        QFETCH(QString, folder);
        // Cleaning the result lets a row expect the plain path whether or not the function returns
        // it with ".." parts or a closing slash.
        QCOMPARE(QDir::cleanPath(DefaultConfigFolder(program, writable, data)), folder);
    }
};

// Starts a QCoreApplication without any GUI, enough for applicationDirPath() and able to run
// without a display.
QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_config_file.moc"
