/*
 * Checks the stored form of module records: text fields are compared byte by byte in their GBK
 * encoding, stored counts and slot numbers are fed in beyond their limits, and whole tables are
 * read back field by field. A ModuleTable leaves its constructor zeroed and gets its start-up
 * values only from a separate InitialiseModules call, so both states are covered, as are fields
 * that call must not touch. Tables are made afresh inside the tests that use them, so no test
 * depends on what another left behind.
 */
#include <memory>

#include <QtTest>

#include "model/ModuleRecord.h"
#include "model/ModuleTable.h"

namespace {

// The length is passed because a field may hold zero bytes: from the pointer alone, QByteArray
// would stop at the first one, and a zeroed field would look empty instead of 20 bytes long.
QByteArray Bytes(const TextField& field) {
    return QByteArray(field.data(), qsizetype(field.size()));
}

QByteArray Spaces(int n) {
    return QByteArray(n, ' ');
}

} // namespace

class TestModuleRecord : public QObject {
    Q_OBJECT

private slots:
    // Expected values are 20 bytes long, and padding is counted in encoded bytes, not characters:
    // "RX-930" takes 6 and leaves 14 blanks, while the two characters of "με" take 4 and leave 16.
    void textFieldBytes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("model name")
            << QStringLiteral("RX-930") << QByteArray("RX-930") + Spaces(14);
        QTest::newRow("RX-720") << QStringLiteral("RX-720") << QByteArray("RX-720") + Spaces(14);
        QTest::newRow("mu epsilon in GBK")
            << QString::fromUtf8("με") << QByteArray::fromHex("a6cca6c5") + Spaces(16);
        QTest::newRow("volt") << QStringLiteral("V") << QByteArray("V") + Spaces(19);
        QTest::newRow("25 characters keep 20")
            << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY") << QByteArray("ABCDEFGHIJKLMNOPQRST");
        // 1 + 9 x 2 bytes = 19; the tenth double-byte character would end at byte 21.
        QTest::newRow("cut never splits a double-byte character")
            << QStringLiteral("A") + QString::fromUtf8("模").repeated(10)
            << QByteArray::fromHex("41c4a3c4a3c4a3c4a3c4a3c4a3c4a3c4a3c4a320");
        // A null text gives blanks, not the zero bytes of a field that was never set.
        QTest::newRow("empty") << QString() << Spaces(20);
    }
    void textFieldBytes() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Bytes(MakeTextField(text)), bytes);
    }

    void textFieldDecodes() {
        TextField field{};
        const QByteArray gbk = QByteArray::fromHex("a6cca6c5") + Spaces(16);
        std::copy(gbk.begin(), gbk.end(), field.begin());
        // Decoding does not trim: the 20 bytes become 2 characters and 16 blanks, so a caller that
        // wants the bare text has to strip the padding itself.
        QCOMPARE(TextFieldToString(field), QString::fromUtf8("με") + QString(16, QLatin1Char(' ')));
    }

    // The count is a signed 16-bit field that can hold negative or oversized numbers, so it is
    // limited to 0..16 before use as a loop bound. Channels does have an entry 16, but it is not a
    // channel in use; a limit taken from the array's size would let 17 through.
    void channelsInUse_data() {
        QTest::addColumn<int>("channelCount");
        QTest::addColumn<int>("inUse");
        QTest::newRow("4") << 4 << 4;
        QTest::newRow("8") << 8 << 8;
        QTest::newRow("16") << 16 << 16;
        QTest::newRow("17 never reaches entry 16") << 17 << 16;
        QTest::newRow("900") << 900 << 16;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("-5") << -5 << 0;
        QTest::newRow("-32768") << -32768 << 0;
    }
    void channelsInUse() {
        QFETCH(int, channelCount);
        QFETCH(int, inUse);
        ModuleRecord record;
        // The rows all fit in 16 bits, so the cast keeps their values; 40000 would wrap to -25536
        // and test a negative count instead.
        record.ChannelCount = int16_t(channelCount);
        QCOMPARE(ChannelsInUse(record), inUse);
    }

    void constructorLeavesTableZeroed() {
        auto table = std::make_unique<ModuleTable>();
        QCOMPARE(table->CurrentModule, 0);
        QCOMPARE(table->ModuleCount, 0);
        QCOMPARE(table->Searching, false);
        for (int i = 0; i < kModuleSlots; ++i) {
            QCOMPARE(table->BalanceMask[size_t(i)], 0);
            const ModuleRecord& r = table->Modules[size_t(i)];
            QCOMPARE(Bytes(r.ModelName), QByteArray(20, '\0'));
            QCOMPARE(r.ChannelCount, int16_t(0));
            QCOMPARE(r.TypeCode, uint8_t(0));
            QCOMPARE(r.Channels[0].CutOff, 0);
        }
    }

    void everySlotHasStartUpValues() {
        auto table = std::make_unique<ModuleTable>();
        table->InitialiseModules();
        for (int i = 0; i < kModuleSlots; ++i) {
            const ModuleRecord& r = table->Modules[size_t(i)];
            QCOMPARE(Bytes(r.ModelName), QByteArray("RX-930") + Spaces(14));
            QCOMPARE(r.ComPort, int16_t(1));
            QCOMPARE(r.CardNumber, int16_t(0));
            QCOMPARE(r.ChannelCount, int16_t(16));
            QCOMPARE(r.SerialNumber, 0);
            QCOMPARE(r.TypeCode, uint8_t(2));
            QCOMPARE(r.Version, uint8_t(0));
            QCOMPARE(r.ExcitationType, uint8_t(1));
            QCOMPARE(r.BalanceType, uint8_t(0));
            QCOMPARE(r.ACType, uint8_t(1));
            QCOMPARE(r.GainType, uint8_t(2));
            QCOMPARE(r.FilterType, uint8_t(1));
            QCOMPARE(r.HoldType, uint8_t(1));
            QCOMPARE(r.ZeroType, uint8_t(0));
            QCOMPARE(r.AdjustType, uint8_t(0));
            QCOMPARE(r.IntegralType, uint8_t(0));
            // Stops at 16 because initialising fills entries 0 to 15; entry 16 is checked after
            // the loop for its zeros.
            for (int c = 0; c < 16; ++c) {
                const ChannelRecord& ch = r.Channels[size_t(c)];
                QCOMPARE(ch.ChannelNo, int16_t(c));
                QCOMPARE(ch.Excitation, int16_t(0));
                QCOMPARE(ch.Balance, 0);
                QCOMPARE(ch.Coupling, int16_t(1));
                QCOMPARE(ch.Gain, int16_t(0));
                QCOMPARE(ch.CutOff, 100);
                QCOMPARE(ch.HoldDivision, int16_t(0));
                QCOMPARE(ch.BridgeType, 0);
                QCOMPARE(ch.SpareValue, 120);
                QCOMPARE(ch.Sensitivity, 2.0f);
                QCOMPARE(ch.GaugeFactor, 2.0f);
                // A start value of its own, not a calculated range: CalcChnRange takes excitation
                // code 0 of type 1 as open, with a value of 0, and would store 0 here.
                QCOMPARE(ch.MaxRange, 500000.0f);
                QCOMPARE(ch.IsStrain, int16_t(-1));
                QCOMPARE(Bytes(ch.Unit), QByteArray::fromHex("a6cca6c5") + Spaces(16));
                QCOMPARE(ch.NoOperateZero[16], 0);
                QCOMPARE(ch.NoOperateGain[16], 0);
            }
            const ChannelRecord& unused = r.Channels[16];
            QCOMPARE(unused.ChannelNo, int16_t(0));
            QCOMPARE(unused.CutOff, 0);
            QCOMPARE(unused.MaxRange, 0.0f);
            QCOMPARE(Bytes(unused.Unit), QByteArray(20, '\0'));
        }
    }

    // Integral, the calibration tables, InfoReserved, ChannelExtra and the reserved bytes are not
    // start-up values: initialising must leave them as they are.
    void initialiseLeavesOtherFieldsAlone() {
        auto table = std::make_unique<ModuleTable>();
        ModuleRecord& r = table->Modules[5];
        // The marks differ both from zero and from the start-up values (33 against a CutOff of
        // 100), so clearing a field and filling it in would both be noticed.
        r.InfoReserved[35] = 0x5A;
        r.Channels[3].Integral = 2;
        r.Channels[3].CalibrationGain[10] = 77;
        r.Channels[3].ChannelExtra[0] = 9;
        r.Channels[3].Reserved[131] = 0xEE;
        r.Channels[3].NoOperateZero[16] = 4;
        r.Channels[16].CutOff = 33;
        table->InitialiseModules();
        QCOMPARE(r.InfoReserved[35], uint8_t(0x5A));
        QCOMPARE(r.Channels[3].Integral, int16_t(2));
        QCOMPARE(r.Channels[3].CalibrationGain[10], 77);
        QCOMPARE(r.Channels[3].ChannelExtra[0], int16_t(9));
        QCOMPARE(r.Channels[3].Reserved[131], uint8_t(0xEE));
        QCOMPARE(r.Channels[3].NoOperateZero[16], 4);
        QCOMPARE(r.Channels[16].CutOff, 33);
    }

    void currentStaysInsideTheTable_data() {
        QTest::addColumn<int>("currentModule");
        QTest::addColumn<int>("slot");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("32") << 32 << 32;
        QTest::newRow("33") << 33 << 32;
        QTest::newRow("-1") << -1 << 0;
    }
    void currentStaysInsideTheTable() {
        QFETCH(int, currentModule);
        QFETCH(int, slot);
        auto table = std::make_unique<ModuleTable>();
        table->CurrentModule = currentModule;
        // Addresses are compared because the slots all hold the same zeros here: equal contents
        // would not tell slot 32 from slot 0, and would also accept a copy.
        QCOMPARE(&table->Current(), &table->Modules[size_t(slot)]);
    }
};

QTEST_GUILESS_MAIN(TestModuleRecord)
#include "tst_module_record.moc"
