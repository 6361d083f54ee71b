/*
 * Pins down the byte layout of a module record's image and the conversion in both directions.
 * RecordToImage is checked against hex written out by hand, first for the record a fresh table
 * holds, then for one whose fields have distinct values, so that a swapped or shifted field fails
 * a row. ImageToRecord is checked by reading images into records that already hold other values,
 * and by sending random and all-ones bytes through both functions. In the data-driven tests a
 * _data method lists offsets and expected bytes, and its partner cuts the same span from the
 * image.
 */
#include <QRandomGenerator>
#include <QtTest>

#include "model/ModuleRecord.h"
#include "model/ModuleTable.h"
#include "model/RecordImage.h"

namespace {

// Offset of channel c's field at rel inside the image.
int At(int channel, int rel) {
    // The image starts with 80 bytes for the module itself, followed by channels 0 to 16 of 508
    // bytes each. At(3, 0) is 80 + 1524 = 1604.
    return 80 + 508 * channel + rel;
}

QByteArray RandomBytes(int size, quint32 seed) {
    // The same seed gives the same bytes on every run, so a failing seed can be repeated. The
    // bound of 256 is excluded, which leaves 0 to 255.
    QRandomGenerator generator(seed);
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(generator.bounded(256));
    return bytes;
}

// Returns a copy of the first module's record, which outlives the table destroyed at the end of
// the function.
ModuleRecord StartUpRecord() {
    auto table = std::make_unique<ModuleTable>();
    table->InitialiseModules();
    return table->Modules[0];
}

// Every field set to a value whose bytes are easy to write out.
ModuleRecord DistinctRecord() {
    ModuleRecord r{};
    r.ModelName = MakeTextField(QStringLiteral("RX-720M"));
    r.ComPort = 3;
    r.CardNumber = 0x00FF;
    r.ChannelCount = -5;
    r.Alignment26 = 0xBEEF;
    r.SerialNumber = 0x12345678;
    r.TypeCode = 200;
    r.Version = 0x21;
    r.ExcitationType = 0x31;
    r.BalanceType = 0x32;
    r.ACType = 0x33;
    r.GainType = 0x34;
    r.FilterType = 0x35;
    r.HoldType = 0x36;
    r.ZeroType = 0x37;
    r.AdjustType = 0x38;
    r.IntegralType = 0x39;
    // Marking both ends of the 36 bytes fixes the array's place and length: index 0 sits at offset
    // 43 and index 35 at 43 + 35 = 78, right before the alignment byte at 79.
    r.InfoReserved[0] = 0xA0;
    r.InfoReserved[35] = 0xA5;
    r.Alignment79 = 0x79;
    ChannelRecord& ch = r.Channels[3];
    ch.ChannelNo = 3;
    ch.Excitation = 6;
    ch.Balance = -2;
    ch.Coupling = 1;
    ch.Gain = 5000;
    // 65534 does not fit a signed 16-bit integer, so the value would come back changed if the
    // field were narrowed.
    ch.CutOff = 65534;
    ch.HoldDivision = -1;
    ch.Integral = 2;
    ch.ZeroAdjust = 0x01020304;
    ch.GainAdjust = -256;
    ch.NoOperateZero[16] = 0x0A0B0C0D;
    ch.NoOperateGain[0] = 1;
    ch.CalibrationZero[5] = -1;
    ch.CalibrationGain[10] = 1234;
    ch.Reserved[0] = 0xAB;
    ch.Reserved[131] = 0xCD;
    ch.BridgeType = 2;
    ch.SpareValue = 120;
    ch.Sensitivity = 1.5f;
    ch.GaugeFactor = 2.5f;
    ch.MaxRange = -1.0f;
    ch.IsStrain = 0;
    ch.Unit = MakeTextField(QStringLiteral("V"));
    ch.ChannelExtra[0] = 0x00FE;
    ch.ChannelExtra[16] = 0x7FFF;
    r.Channels[16].ChannelExtra[16] = 0x1234;
    return r;
}

} // namespace

class TestRecordImage : public QObject {
    Q_OBJECT

private slots:
    void imageSizes() {
        // All 17 channels are in the image, although the start-up ChannelCount is 16: 80 + 17 *
        // 508 = 8716.
        QCOMPARE(RecordToImage(ModuleRecord{}).size(), 8716);
        QCOMPARE(kRecordImageBytes, 8716);
        QCOMPARE(kConfigFileBytes, 8679);
    }

    void startUpImage_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ModelName") << 0 << QByteArray("RX-930") + QByteArray(14, ' ');
        QTest::newRow("ComPort") << 20 << QByteArray::fromHex("0100");
        QTest::newRow("CardNumber") << 22 << QByteArray::fromHex("0000");
        QTest::newRow("ChannelCount 16") << 24 << QByteArray::fromHex("1000");
        QTest::newRow("alignment 26..27") << 26 << QByteArray::fromHex("0000");
        QTest::newRow("SerialNumber") << 28 << QByteArray::fromHex("00000000");
        QTest::newRow("TypeCode .. IntegralType")
            << 32 << QByteArray::fromHex("0200010001020101000000");
        QTest::newRow("alignment 79") << 79 << QByteArray::fromHex("00");
        // Read low byte first, this is Coupling 1 at byte 8 and CutOff 100 (0x64) at byte 12, with
        // the other fields zero.
        QTest::newRow("ch0 ChannelNo .. Integral")
            << 80 << QByteArray::fromHex("0000000000000000010000006400000000000000");
        // fromHex skips characters that are not hex digits, so the blank in the string changes
        // nothing. The values are the integer 120, then 2.0, 2.0 and 500000 as 32-bit floats;
        // 500000 is 0x48F42400 and is stored as 00 24 F4 48.
        QTest::newRow("ch0 SpareValue .. MaxRange")
            << At(0, 436) << QByteArray::fromHex("78000000000000400000004000 24f448");
        QTest::newRow("ch0 MaxRange 500000") << 528 << QByteArray::fromHex("0024f448");
        QTest::newRow("ch0 IsStrain") << At(0, 452) << QByteArray::fromHex("ffff");
        QTest::newRow("ch0 Unit") << At(0, 454)
                                  << QByteArray::fromHex("a6cca6c5") + QByteArray(16, ' ');
        QTest::newRow("ch1 ChannelNo") << At(1, 0) << QByteArray::fromHex("0100");
        QTest::newRow("ch15 ChannelNo") << At(15, 0) << QByteArray::fromHex("0f00");
        QTest::newRow("channel 16 all zero") << At(16, 0) << QByteArray(508, '\0');
    }
    void startUpImage() {
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        // Hex text on both sides makes a mismatch readable. If the image is too short, mid()
        // returns fewer bytes and the comparison fails as well.
        QCOMPARE(RecordToImage(StartUpRecord()).mid(offset, bytes.size()).toHex(), bytes.toHex());
    }

    void everyFieldAtItsOffset_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ModelName") << 0 << QByteArray("RX-720M") + QByteArray(13, ' ');
        QTest::newRow("ComPort .. SerialNumber")
            << 20 << QByteArray::fromHex("0300ff00fbffefbe78563412");
        QTest::newRow("TypeCode .. IntegralType")
            << 32 << QByteArray::fromHex("c8213132333435363738 39");
        QTest::newRow("InfoReserved[0]") << 43 << QByteArray::fromHex("a0");
        QTest::newRow("InfoReserved[35], alignment 79") << 78 << QByteArray::fromHex("a579");
        // The 28 bytes cover ten fields without gaps. Gain 5000 is 0x1388 and appears as 88 13,
        // and GainAdjust -256 is 0xFFFFFF00 and appears as 00 FF FF FF.
        QTest::newRow("ch3 ChannelNo .. GainAdjust")
            << At(3, 0)
            << QByteArray::fromHex("03000600feffffff01008813feff0000ffff02000403020100ffffff");
        // Four arrays of 17 four-byte integers start at 28, 96, 164 and 232, 68 bytes apart, and
        // the reserved bytes follow at 300. Element 16 of the first array is at 28 + 64 = 92.
        QTest::newRow("ch3 NoOperateZero[16]") << At(3, 28 + 64) << QByteArray::fromHex("0d0c0b0a");
        QTest::newRow("ch3 NoOperateGain[0]") << At(3, 96) << QByteArray::fromHex("01000000");
        QTest::newRow("ch3 CalibrationZero[5]")
            << At(3, 164 + 20) << QByteArray::fromHex("ffffffff");
        QTest::newRow("ch3 CalibrationGain[10]")
            << At(3, 232 + 40) << QByteArray::fromHex("d2040000");
        QTest::newRow("ch3 reserved first") << At(3, 300) << QByteArray::fromHex("ab");
        QTest::newRow("ch3 reserved last") << At(3, 431) << QByteArray::fromHex("cd");
        QTest::newRow("ch3 BridgeType .. IsStrain")
            << At(3, 432) << QByteArray::fromHex("02000000780000000000c03f00002040000080bf0000");
        QTest::newRow("ch3 Unit") << At(3, 454) << QByteArray("V") + QByteArray(19, ' ');
        QTest::newRow("ch3 ChannelExtra[0]") << At(3, 474) << QByteArray::fromHex("fe00");
        QTest::newRow("ch3 ChannelExtra[16]") << At(3, 506) << QByteArray::fromHex("ff7f");
        QTest::newRow("ch16 ChannelExtra[16], the last two bytes")
            << 8714 << QByteArray::fromHex("3412");
    }
    void everyFieldAtItsOffset() {
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QCOMPARE(RecordToImage(DistinctRecord()).mid(offset, bytes.size()).toHex(), bytes.toHex());
    }

    void imageToRecordReadsEveryField() {
        ModuleRecord back = StartUpRecord();
        ImageToRecord(RecordToImage(DistinctRecord()), back);
        const ChannelRecord& ch = back.Channels[3];
        QCOMPARE(back.ChannelCount, int16_t(-5));
        QCOMPARE(back.SerialNumber, 0x12345678);
        QCOMPARE(back.TypeCode, uint8_t(200));
        QCOMPARE(ch.Gain, int16_t(5000));
        QCOMPARE(ch.CutOff, 65534);
        QCOMPARE(ch.MaxRange, -1.0f);
        QCOMPARE(ch.GaugeFactor, 2.5f);
        QCOMPARE(ch.IsStrain, int16_t(0));
        // Fields that were set in the start-up record are overwritten, not kept.
        QCOMPARE(back.Channels[0].CutOff, 0);
        QCOMPARE(back.Channels[0].MaxRange, 0.0f);
    }

    // Whatever the bytes, alignment, reserved and text bytes included, the image comes back
    // unchanged; the record it was read into held other values before.
    void arbitraryBytesRoundTrip_data() {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 2") << 2u;
        QTest::newRow("seed 20240101") << 20240101u;
    }
    void arbitraryBytesRoundTrip() {
        QFETCH(quint32, seed);
        // Random bytes can form floats that are NaN, which are unequal even to themselves, so the
        // check compares image bytes and not fields.
        const QByteArray image = RandomBytes(kRecordImageBytes, seed);
        ModuleRecord record = StartUpRecord();
        ImageToRecord(image, record);
        QCOMPARE(RecordToImage(record).toHex(), image.toHex());
    }

    void allOnesRoundTrip() {
        // With all bits set, each float is a NaN and each signed integer is -1; neither conversion
        // may normalise them.
        const QByteArray image(kRecordImageBytes, char(0xFF));
        ModuleRecord record;
        ImageToRecord(image, record);
        QCOMPARE(record.ChannelCount, int16_t(-1));
        QCOMPARE(RecordToImage(record), image);
    }

    void shortImageReadsAsZeros() {
        ModuleRecord record = StartUpRecord();
        // Only the letters R and X are given. The start-up ChannelCount of 16 must become 0, so
        // the missing tail counts as zeros and leaves no old values standing.
        ImageToRecord(QByteArray::fromHex("5258"), record);
        QCOMPARE(record.ModelName[0], 'R');
        QCOMPARE(record.ModelName[2], '\0');
        QCOMPARE(record.ChannelCount, int16_t(0));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestRecordImage)
#include "tst_record_image.moc"
