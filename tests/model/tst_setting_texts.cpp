/*
 * Checks the texts shown for a channel's settings, in Chinese and English, for given option codes
 * and stored values. Each row names a setting; Settings() maps that name to the converter under
 * test and to a function that stores the code and value in the right fields of an otherwise empty
 * record. The converter then runs on that record once per language. The remaining tests cover
 * channel numbers outside the record, the last valid channel, and the marker texts and gain lists
 * on their own.
 */
#include <functional>
#include <map>

#include <QtTest>

#include "model/SettingTexts.h"

namespace {

using Converter = QString (*)(const ModuleRecord&, int, UiLanguage);

// How a case puts its option code and value into the record; channel 3 is the one shown.
struct Setting {
    Converter convert;
    // The value travels as a double, which holds every 32-bit integer exactly, so the casts to the
    // integer fields lose nothing for the numbers in the table.
    std::function<void(ModuleRecord&, int code, double value)> store;
};

// Not channel 0, so a converter that ignored its channel argument would read another channel's
// zeros and fail the rows that expect a text for a nonzero value.
constexpr int kChannel = 3;

ChannelRecord& Ch(ModuleRecord& r) {
    return r.Channels[kChannel];
}

// Built on the first call and kept for the whole run. A row whose setting name is missing here
// makes at() in texts() throw std::out_of_range.
const std::map<QString, Setting>& Settings() {
    static const std::map<QString, Setting> settings{
        {"Excitation",
         {ExcitationText,
          [](ModuleRecord& r, int code, double v) {
              r.ExcitationType = uint8_t(code);
              Ch(r).Excitation = int16_t(v);
          }}},
        {"Balance",
         {BalanceText,
          [](ModuleRecord& r, int code, double v) {
              r.BalanceType = uint8_t(code);
              Ch(r).Balance = int32_t(v);
          }}},
        {"Coupling",
         {CouplingText,
          [](ModuleRecord& r, int code, double v) {
              r.ACType = uint8_t(code);
              Ch(r).Coupling = int16_t(v);
          }}},
        {"Gain",
         {GainText,
          [](ModuleRecord& r, int code, double v) {
              r.GainType = uint8_t(code);
              Ch(r).Gain = int16_t(v);
          }}},
        {"CutOff",
         {CutOffText,
          [](ModuleRecord& r, int code, double v) {
              r.FilterType = uint8_t(code);
              // The 32-bit cast matters: 65536 would turn into 0 in 16 bits, and its row would no
              // longer test the upper limit.
              Ch(r).CutOff = int32_t(v);
          }}},
        {"Hold",
         {HoldText,
          [](ModuleRecord& r, int code, double v) {
              r.HoldType = uint8_t(code);
              Ch(r).HoldDivision = int16_t(v);
          }}},
        {"ZeroAdjust",
         {ZeroAdjustText,
          [](ModuleRecord& r, int code, double v) {
              r.ZeroType = uint8_t(code);
              Ch(r).ZeroAdjust = int32_t(v);
          }}},
        {"GainAdjust",
         {GainAdjustText,
          [](ModuleRecord& r, int code, double v) {
              r.AdjustType = uint8_t(code);
              Ch(r).GainAdjust = int32_t(v);
          }}},
        {"Integral",
         {IntegralText,
          [](ModuleRecord& r, int code, double v) {
              r.IntegralType = uint8_t(code);
              Ch(r).Integral = int16_t(v);
          }}},
        // For the reference values the "code" is IsStrain.
        {"BridgeType",
         {BridgeTypeText, [](ModuleRecord& r, int, double v) { Ch(r).BridgeType = int32_t(v); }}},
        {"GaugeFactor",
         {GaugeFactorText,
          [](ModuleRecord& r, int strain, double v) {
              // The flag of -1 stays -1, all bits set, in the 16-bit field.
              Ch(r).IsStrain = int16_t(strain);
              Ch(r).GaugeFactor = float(v);
          }}},
        {"Sensitivity",
         {SensitivityText,
          [](ModuleRecord& r, int strain, double v) {
              Ch(r).IsStrain = int16_t(strain);
              Ch(r).Sensitivity = float(v);
          }}},
        {"MaxRange",
         {MaxRangeText,
          [](ModuleRecord& r, int strain, double v) {
              Ch(r).IsStrain = int16_t(strain);
              Ch(r).MaxRange = float(v);
          }}},
        {"Unit",
         {UnitText, [](ModuleRecord& r, int strain, double) { Ch(r).IsStrain = int16_t(strain); }}},
        {"ObjectType",
         {ObjectTypeText,
          [](ModuleRecord& r, int strain, double) { Ch(r).IsStrain = int16_t(strain); }}},
    };
    return settings;
}

// Appends one row. The values must follow the order and types of the columns added in texts_data.
// The Chinese and English literals are read as UTF-8, so this source has to stay in that encoding.
void Row(const char* name, const char* setting, int code, double value, const char* chinese,
         const char* english) {
    QTest::newRow(name) << QString::fromLatin1(setting) << code << value
                        << QString::fromUtf8(chinese) << QString::fromUtf8(english);
}

} // namespace

class TestSettingTexts : public QObject {
    Q_OBJECT

private slots:
    void texts_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        // With filter type 1 the text is 100000 divided by the stored value, so 100 gives
        // 1000.00000. The value 10 still passes while 9, 0 and 65536 get the unknown text, so zero
        // is turned away and not divided by.
        Row("filter 1 cut-off 100", "CutOff", 1, 100, "1000.00000", "1000.00000");
        Row("filter 1 cut-off 9", "CutOff", 1, 9, "未知", "Unknown");
        Row("filter 1 cut-off 10", "CutOff", 1, 10, "10000.00000", "10000.00000");
        Row("filter 1 cut-off 0", "CutOff", 1, 0, "未知", "Unknown");
        Row("filter 1 cut-off 65536", "CutOff", 1, 65536, "未知", "Unknown");
        // Type 3 also divides 100000 but accepts 2, which gives 50000; 100000 / 65534 is 1.52593.
        Row("filter 3 cut-off 65534", "CutOff", 3, 65534, "1.52593", "1.52593");
        Row("filter 3 cut-off 2", "CutOff", 3, 2, "50000.00000", "50000.00000");
        Row("filter 3 cut-off 1", "CutOff", 3, 1, "未知", "Unknown");
        // Type 4 divides 150000 instead: 150000 / 65534 = 2.28889.
        Row("filter 4 cut-off 65534", "CutOff", 4, 65534, "2.28889", "2.28889");
        // Every divisor that a frequency of 30 kHz or less gives is shown.
        Row("filter 4 cut-off 5", "CutOff", 4, 5, "30000.00000", "30000.00000");
        Row("filter 4 cut-off 6", "CutOff", 4, 6, "25000.00000", "25000.00000");
        Row("filter 4 cut-off 9", "CutOff", 4, 9, "16666.66667", "16666.66667");
        // 150000 / 4 = 37500 lies above the 30 kHz limit, while 5 gives exactly 30000 and passes.
        Row("filter 4 cut-off 4", "CutOff", 4, 4, "未知", "Unknown");
        Row("filter 4 cut-off -150", "CutOff", 4, -150, "未知", "Unknown");
        // For type 2 the stored value is an index into fixed texts, so nothing is divided and 3 is
        // already past the end.
        Row("filter 2 index 0", "CutOff", 2, 0, "直通", "Bypass");
        Row("filter 2 index 2", "CutOff", 2, 2, "1KHz", "1KHz");
        Row("filter 2 index 3", "CutOff", 2, 3, "未知", "Unknown");
        Row("filter 5", "CutOff", 5, 100, "未知", "Unknown");
        // Code 0 decides before the value does: 100 is valid for type 1, yet the no-setup text
        // appears.
        Row("filter 0", "CutOff", 0, 100, "无程序设置", "No Setup");
        // Index 10 is the last of the 11 entries in GainList(4), so 11 is the first one outside.
        Row("gain 4 index 10", "Gain", 4, 10, "10000", "10000");
        Row("gain 4 index 11", "Gain", 4, 11, "未知", "Unknown");
        Row("gain 1 index -1", "Gain", 1, -1, "未知", "Unknown");
        Row("gain 5 index 2", "Gain", 5, 2, "2500", "2500");
        Row("gain 7 index 12", "Gain", 7, 12, "10000", "10000");
        // GainList is empty for type 8 and for type 0 alike, so the list alone cannot separate
        // unknown from no setup; the code has to.
        Row("gain 8", "Gain", 8, 0, "未知", "Unknown");
        Row("gain 0", "Gain", 0, 0, "无程序设置", "No Setup");
        Row("balance 0", "Balance", 0, 5, "无程序设置", "No Setup");
        Row("balance 1", "Balance", 1, -3, "-3", "-3");
        Row("balance 2", "Balance", 2, 5, "未知", "Unknown");
        // The accepted codes differ between settings: here 1 and 2 are valid and 3 is not, while
        // balance and zero adjustment already refuse 2.
        Row("adjust 3 is not covered", "GainAdjust", 3, 5, "未知", "Unknown");
        Row("adjust 1", "GainAdjust", 1, 7, "7", "7");
        Row("adjust 2", "GainAdjust", 2, -12, "-12", "-12");
        Row("adjust 0", "GainAdjust", 0, 7, "无程序设置", "No Setup");
        Row("zero 1", "ZeroAdjust", 1, -100, "-100", "-100");
        Row("zero 2", "ZeroAdjust", 2, 1, "未知", "Unknown");
        // The text is 2 to the power of the stored value: -1 gives 0.5, 0 gives 1 and 3 gives 8.
        Row("hold -1 gives 0.5", "Hold", 1, -1, "0.5", "0.5");
        Row("hold 0", "Hold", 1, 0, "1", "1");
        Row("hold 3", "Hold", 1, 3, "8", "8");
        // 2 to the power of 32767 is far beyond the largest double, which is just under 2 to the
        // power of 1024.
        Row("hold 32767 cannot be shown", "Hold", 1, 32767, "未知", "Unknown");
        Row("hold type 2", "Hold", 2, 0, "未知", "Unknown");
        // A value has a meaning only together with its code: 1 is 4 mA under code 1 but 100 uA
        // under code 3, and open is 0 under the first and 6 under the other.
        Row("excitation 1 value 0", "Excitation", 1, 0, "断开", "Open");
        Row("excitation 1 value 1", "Excitation", 1, 1, "4mA恒流源", "4mA");
        Row("excitation 1 value 2", "Excitation", 1, 2, "未知", "Unknown");
        Row("excitation 2 value 3", "Excitation", 2, 3, "1.25V", "1.25V");
        Row("excitation 2 value 4", "Excitation", 2, 4, "未知", "Unknown");
        Row("excitation 3 value 1", "Excitation", 3, 1, "100uA", "100uA");
        Row("excitation 3 value 6", "Excitation", 3, 6, "断开", "Open");
        Row("excitation 3 value 7", "Excitation", 3, 7, "未知", "Unknown");
        Row("excitation 4", "Excitation", 4, 0, "未知", "Unknown");
        Row("coupling 1 DC", "Coupling", 1, 0, "DC耦合", "DC Coupling");
        Row("coupling 5 AC", "Coupling", 5, 1, "AC耦合", "AC Coupling");
        Row("coupling value 2", "Coupling", 1, 2, "未知", "Unknown");
        Row("coupling 0", "Coupling", 0, 1, "无程序设置", "No Setup");
        Row("integral 0", "Integral", 0, 1, "无程序设置", "No Setup");
        Row("integral none", "Integral", 1, 0, "无", "No");
        Row("integral double", "Integral", 2, 2, "二次积分", "Two Integral");
        Row("integral 3", "Integral", 1, 3, "未知", "Unknown");
        // This setting has no option code, so the 0 is ignored. Full bridge is stored as 7, not as
        // the number after 2.
        Row("bridge 7", "BridgeType", 0, 7, "全桥", "Full");
        Row("bridge 1", "BridgeType", 0, 1, "半桥", "1/2");
        Row("bridge 2", "BridgeType", 0, 2, "1/4桥", "1/4");
        Row("gauge factor strain", "GaugeFactor", -1, 2.0, "2.00", "2.00");
        Row("gauge factor 2.125", "GaugeFactor", -1, 2.125, "2.125", "2.125");
        // Gauge factor is shown for strain channels and sensitivity for pressure channels; the
        // other kind gets an empty text, not the unknown marker.
        Row("gauge factor pressure", "GaugeFactor", 0, 2.0, "", "");
        Row("sensitivity pressure", "Sensitivity", 0, 2.0, "2.00", "2.00");
        Row("sensitivity strain", "Sensitivity", -1, 2.0, "", "");
        Row("range strain", "MaxRange", -1, 500000, "500000", "500000");
        Row("range pressure", "MaxRange", 0, 1.5, "1.500", "1.500");
        // The unit text follows from the flag: the store function leaves the channel's own Unit
        // field alone, and a unit is expected all the same.
        Row("unit strain", "Unit", -1, 0, "με", "με");
        Row("unit pressure", "Unit", 0, 0, "V", "V");
        Row("object strain", "ObjectType", -1, 0, "应变", "Strain");
        Row("object pressure", "ObjectType", 0, 0, "压力", "Pressure");
        // Only all ones (-1) is strain: a flag of 1 is a pressure channel in every text.
        Row("gauge factor flag 1", "GaugeFactor", 1, 2.0, "", "");
        Row("sensitivity flag 1", "Sensitivity", 1, 2.0, "2.00", "2.00");
        Row("range flag 1", "MaxRange", 1, 1.5, "1.500", "1.500");
        Row("unit flag 1", "Unit", 1, 0, "V", "V");
        Row("object flag 1", "ObjectType", 1, 0, "压力", "Pressure");
    }
    void texts() {
        QFETCH(QString, setting);
        QFETCH(int, code);
        QFETCH(double, value);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        const Setting& s = Settings().at(setting);
        // The record starts zeroed, so the texts depend only on the fields that store writes.
        ModuleRecord r{};
        s.store(r, code, value);
        QCOMPARE(s.convert(r, kChannel, UiLanguage::Chinese), chinese);
        QCOMPARE(s.convert(r, kChannel, UiLanguage::English), english);
    }

    void channelOutsideTheRecord_data() {
        QTest::addColumn<int>("channel");
        // Valid channels run from 0 to 16, so -1 and 17 are the nearest invalid numbers on either
        // side.
        QTest::newRow("-1") << -1;
        QTest::newRow("17") << 17;
        QTest::newRow("1000") << 1000;
    }
    void channelOutsideTheRecord() {
        QFETCH(int, channel);
        ModuleRecord r{};
        r.BalanceType = 0; // even the no-setup case must not read past the table
        // All option codes are 0 here, so a converter that looked at its code first would answer
        // No Setup; the channel has to be checked before it. A setting added to the map is covered
        // by this loop at once.
        for (const auto& [name, setting] : Settings()) {
            QCOMPARE(setting.convert(r, channel, UiLanguage::Chinese), QString::fromUtf8("未知"));
            QCOMPARE(setting.convert(r, channel, UiLanguage::English), QStringLiteral("Unknown"));
        }
    }

    void channel16IsReadable() {
        ModuleRecord r{};
        r.GainType = 2;
        // 16 is the last of the 17 entries; a limit taken from the start-up ChannelCount of 16
        // would refuse it.
        r.Channels[16].Gain = 3;
        QCOMPARE(GainText(r, 16, UiLanguage::English), QStringLiteral("10"));
    }

    void converterTextsAreTheGridsMarkers() {
        // The rows in texts_data expect the same literals, so the two tests together tie the
        // marker functions to what the converters return.
        QCOMPARE(NoSetupText(UiLanguage::Chinese), QString::fromUtf8("无程序设置"));
        QCOMPARE(NoSetupText(UiLanguage::English), QStringLiteral("No Setup"));
        QCOMPARE(UnrecognisedText(UiLanguage::English), QStringLiteral("Unknown"));
        QCOMPARE(GainList(4).size(), 11);
        QCOMPARE(GainList(0), QStringList());
        QCOMPARE(GainList(8), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestSettingTexts)
#include "tst_setting_texts.moc"
