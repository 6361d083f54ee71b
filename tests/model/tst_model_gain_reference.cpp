#include <QtTest>

#include "model/GainReference.h"
#include "model/ModuleTable.h"

Q_DECLARE_METATYPE(GridCellTexts)

namespace {

constexpr int kStrain = -1;
constexpr int kPressure = 0;

// Excitation codes of ExcitationType 2: 0 "10.0V", 1 "5.0V".
constexpr int kTenVolt = 0;
constexpr int kFiveVolt = 1;

// Channel 0 of a start-up record with the given gain list, excitation "10.0V" or "5.0V" and
// sensor values.
ModuleRecord Record(int gainType, int gain, int excitation, int isStrain, float factor,
                    int bridge = 0, float maxRange = 0) {
    ModuleTable table;
    table.InitialiseModules();
    ModuleRecord r = table.Modules[0];
    r.ExcitationType = 2;
    r.GainType = uint8_t(gainType);
    ChannelRecord& ch = r.Channels[0];
    ch.Excitation = int16_t(excitation);
    ch.Gain = int16_t(gain);
    ch.IsStrain = int16_t(isStrain);
    ch.GaugeFactor = factor;
    ch.Sensitivity = factor;
    ch.BridgeType = bridge;
    ch.MaxRange = maxRange;
    return r;
}

} // namespace

class TestGainReference : public QObject {
    Q_OBJECT

private slots:
    void range_data() {
        QTest::addColumn<int>("gainType");
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("excitationType");
        QTest::addColumn<int>("excitation");
        QTest::addColumn<int>("isStrain");
        QTest::addColumn<float>("factor");
        QTest::addColumn<int>("bridge");
        QTest::addColumn<float>("range");
        QTest::addColumn<QString>("text");
        // 10 x 1000 x 2 = 20000; 10 000 000 / 20000 = 500; times 4 = 2000, whatever the bridge.
        QTest::newRow("strain 10 V gain 1000")
            << 3 << 3 << 2 << kTenVolt << kStrain << 2.0f << 0 << 2000.0f << "2000";
        QTest::newRow("strain quarter bridge")
            << 3 << 3 << 2 << kTenVolt << kStrain << 2.0f << 2 << 2000.0f << "2000";
        QTest::newRow("strain excitation open")
            << 3 << 3 << 1 << 0 << kStrain << 2.0f << 0 << 0.0f << "0";
        // 1000 x 2 x 5 / 1000 = 10.
        QTest::newRow("pressure 5 V gain 1000")
            << 3 << 3 << 2 << kFiveVolt << kPressure << 2.0f << 0 << 10.0f << "10.000";
        // 10 000 000 / 27.5 = 363636.36.. is stored as the float 363636.375; times 4 it is
        // 1454545.5 exactly and shows rounded up (computed in double it would be 1454545.45).
        QTest::newRow("strain on a .5 boundary")
            << 1 << 0 << 2 << kTenVolt << kStrain << 2.75f << 0 << 1454545.5f << "1454546";
        // 10 000 000 / 55 = 181818.18.. is stored as 181818.1875; times 4: 727272.75.
        QTest::newRow("strain gain 2 in float")
            << 1 << 1 << 2 << kTenVolt << kStrain << 2.75f << 0 << 727272.75f << "727273";
        QTest::newRow("strain gauge factor 0")
            << 1 << 1 << 2 << kTenVolt << kStrain << 0.0f << 0 << 0.0f << "0";
        // "Unknown" and "No Setup" have no leading number: g = 0.
        QTest::newRow("gain type 8 strain")
            << 8 << 0 << 2 << kTenVolt << kStrain << 2.0f << 0 << 0.0f << "0";
        QTest::newRow("gain type 8 pressure")
            << 8 << 0 << 2 << kTenVolt << kPressure << 2.0f << 0 << 0.0f << "0.000";
        QTest::newRow("gain type 0 pressure")
            << 0 << 0 << 2 << kTenVolt << kPressure << 2.0f << 0 << 0.0f << "0.000";
        QTest::newRow("gain index past the list")
            << 5 << 4 << 2 << kTenVolt << kPressure << 2.0f << 0 << 0.0f << "0.000";
        // Only all ones is strain: 1 uses the pressure formula, 5000 x 2 x 10 / 1000 = 100.
        QTest::newRow("strain flag 1 is pressure")
            << 5 << 3 << 2 << kTenVolt << 1 << 2.0f << 0 << 100.0f << "100.000";
        // "4mA" reads as 4: 10 x 2 x 4 / 1000 = 0.08.
        QTest::newRow("pressure 4 mA gain 10")
            << 2 << 3 << 3 << 0 << kPressure << 2.0f << 0 << 0.08f << "0.080";
        // "100uA" reads as 100: 1 x 2 x 100 = 200; 10 000 000 / 200 x 4 = 200000.
        QTest::newRow("strain 100 uA gain 1")
            << 2 << 0 << 3 << 1 << kStrain << 2.0f << 0 << 200000.0f << "200000";
        // "1.25V" of the third excitation list: 1000 x 2 x 1.25 / 1000 = 2.5.
        QTest::newRow("pressure 1.25 V")
            << 3 << 3 << 3 << 5 << kPressure << 2.0f << 0 << 2.5f << "2.500";
    }
    void range() {
        QFETCH(int, gainType);
        QFETCH(int, gain);
        QFETCH(int, excitationType);
        QFETCH(int, excitation);
        QFETCH(int, isStrain);
        QFETCH(float, factor);
        QFETCH(int, bridge);
        QFETCH(float, range);
        QFETCH(QString, text);
        ModuleRecord r = Record(gainType, gain, excitation, isStrain, factor, bridge, 123.0f);
        r.ExcitationType = uint8_t(excitationType);
        const GridCellTexts cells = CalcChnRange(r, 1, 1);
        QCOMPARE(cells, (GridCellTexts{{1, 14, text}}));
        QCOMPARE(r.Channels[0].MaxRange, range);
    }

    // Without a division the product keeps its sign and is still multiplied by 4.
    void negativeProductIsNotDivided() {
        ModuleRecord r = Record(1, 1, kTenVolt, kStrain, -1.0f);
        CalcChnRange(r, 1, 1);
        QCOMPARE(r.Channels[0].MaxRange, -80.0f);
    }

    void excitationValues_data() {
        QTest::addColumn<int>("excitationType");
        QTest::addColumn<int>("excitation");
        QTest::addColumn<double>("value");
        QTest::newRow("10.0V") << 2 << 0 << 10.0;
        QTest::newRow("2.5V") << 2 << 2 << 2.5;
        QTest::newRow("1.25V") << 3 << 5 << 1.25;
        QTest::newRow("4 mA source") << 1 << 1 << 4.0;
        QTest::newRow("100uA") << 3 << 1 << 100.0;
        QTest::newRow("open") << 3 << 6 << 0.0;
        QTest::newRow("no setup") << 0 << 0 << 0.0;
        QTest::newRow("unrecognised") << 2 << 4 << 0.0;
    }
    void excitationValues() {
        QFETCH(int, excitationType);
        QFETCH(int, excitation);
        QFETCH(double, value);
        ModuleRecord r = Record(2, 0, excitation, kStrain, 2.0f);
        r.ExcitationType = uint8_t(excitationType);
        QCOMPARE(ExcitationValue(r, 0), value);
    }

    void rangeRows() {
        ModuleRecord r = Record(2, 0, kTenVolt, kStrain, 2.0f);
        r.ChannelCount = 4;
        r.Channels[3].MaxRange = 1.0f;
        r.Channels[4].MaxRange = 1.0f;
        // 10 x 1 x 2 = 20: 10 000 000 / 20 x 4 = 2000000 on every row of the start-up record.
        QCOMPARE(CalcChnRange(r, 3, 9), (GridCellTexts{{3, 14, "2000000"}, {4, 14, "2000000"}}));
        QCOMPARE(r.Channels[3].MaxRange, 2000000.0f);
        QCOMPARE(r.Channels[4].MaxRange, 1.0f);
        QVERIFY(CalcChnRange(r, 2, 1).empty());
        r.ChannelCount = -5;
        QVERIFY(CalcChnRange(r, 1, 16).empty());
    }

    void gainChoice_data() {
        QTest::addColumn<int>("gainType");
        QTest::addColumn<int>("isStrain");
        QTest::addColumn<float>("factor");
        QTest::addColumn<int>("excitation");
        QTest::addColumn<int>("bridge");
        QTest::addColumn<float>("maxRange");
        QTest::addColumn<int>("gain");
        QTest::addColumn<QString>("text");
        // Gains 500, 1000, 2500, 5000 at 10 V and k = 2 cover 1000, 500, 200 and 100 on a full
        // bridge: 1000 is the highest gain still reaching 300.
        QTest::newRow("strain full bridge")
            << 5 << kStrain << 2.0f << kTenVolt << 0 << 300.0f << 1 << "1000";
        // A quarter bridge scales by 4: gain 5000 covers 400.
        QTest::newRow("strain quarter bridge")
            << 5 << kStrain << 2.0f << kTenVolt << 2 << 300.0f << 3 << "5000";
        QTest::newRow("strain half bridge")
            << 5 << kStrain << 2.0f << kTenVolt << 1 << 300.0f << 2 << "2500";
        QTest::newRow("strain equal range")
            << 5 << kStrain << 2.0f << kTenVolt << 0 << 500.0f << 1 << "1000";
        QTest::newRow("strain just above")
            << 5 << kStrain << 2.0f << kTenVolt << 0 << 500.01f << 0 << "500";
        QTest::newRow("strain beyond the lowest gain")
            << 5 << kStrain << 2.0f << kTenVolt << 0 << 2000.0f << 0 << "500";
        // On a quarter bridge gain 2 at k = 2.75 covers 4 x the float 181818.1875 = 727272.75
        // (727272.73 in double): equal, so it is taken.
        QTest::newRow("strain equality in float")
            << 1 << kStrain << 2.75f << kTenVolt << 2 << 727272.75f << 1 << "2";
        // Pressure: gains 1, 10, 100, 1000 at 5 V and s = 2 give 0.01, 0.1, 1 and 10.
        QTest::newRow("pressure reached")
            << 3 << kPressure << 2.0f << kFiveVolt << 0 << 10.0f << 3 << "1000";
        QTest::newRow("pressure not reached")
            << 3 << kPressure << 2.0f << kFiveVolt << 0 << 10.5f << 0 << "1";
        // At 5 V and k = 2 the strain ranges are 1000000, 100000, 10000 and 1000; a flag of 1
        // takes the pressure outputs, none of which reaches 5000.
        QTest::newRow("strain 5000")
            << 3 << kStrain << 2.0f << kFiveVolt << 0 << 5000.0f << 2 << "100";
        QTest::newRow("strain flag 1 is pressure")
            << 3 << 1 << 2.0f << kFiveVolt << 0 << 5000.0f << 0 << "1";
        // Outside 1..7 the list is the one gain "1".
        QTest::newRow("gain type 8") << 8 << kStrain << 2.0f << kTenVolt << 0 << 1.0f << 0 << "1";
        QTest::newRow("gain type 0") << 0 << kPressure << 2.0f << kTenVolt << 0 << 1e9f << 0 << "1";
    }
    void gainChoice() {
        QFETCH(int, gainType);
        QFETCH(int, isStrain);
        QFETCH(float, factor);
        QFETCH(int, excitation);
        QFETCH(int, bridge);
        QFETCH(float, maxRange);
        QFETCH(int, gain);
        QFETCH(QString, text);
        ModuleRecord r = Record(gainType, 2, excitation, isStrain, factor, bridge, maxRange);
        r.Channels[0].ZeroAdjust = 77;
        QCOMPARE(ChangeChnGain(r, 0), (GridCellTexts{{1, 5, text}}));
        QCOMPARE(r.Channels[0].Gain, int16_t(gain));
        // The choice leaves the range and the adjustments to its callers.
        QCOMPARE(r.Channels[0].MaxRange, maxRange);
        QCOMPARE(r.Channels[0].ZeroAdjust, 77);
    }

    void gainChoiceOutsideTheRecord() {
        ModuleRecord r = Record(5, 2, kTenVolt, kStrain, 2.0f);
        QVERIFY(ChangeChnGain(r, 16).empty());
        QVERIFY(ChangeChnGain(r, -1).empty());
        QCOMPARE(r.Channels[16].Gain, int16_t(0));
    }

    void sensorCells() {
        ModuleRecord r = Record(2, 0, kTenVolt, kStrain, 2.125f);
        r.Channels[1].IsStrain = kPressure;
        r.Channels[1].Sensitivity = 1.5f;
        r.Channels[2].IsStrain = 1;
        r.Channels[2].Sensitivity = 3.0f;
        const GridCellTexts expected{
            {1, 15, QString::fromUtf8("με")},
            {2, 15, "V"},
            {3, 15, "V"},
            {1, 13, ""},
            {1, 12, "2.125"},
            {2, 12, ""},
            {2, 13, "1.50"},
            {3, 12, ""},
            {3, 13, "3.00"},
        };
        QCOMPARE(ShowChnSensor(r, 1, 3), expected);
        r.ChannelCount = 0;
        QVERIFY(ShowChnSensor(r, 1, 3).empty());
    }
};

QTEST_GUILESS_MAIN(TestGainReference)
#include "tst_model_gain_reference.moc"
