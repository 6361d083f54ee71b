/*
 * Checks how the values of two grids are converted, with plain records and columns and no widgets.
 * A column number is first turned into a column description, and that description then drives
 * storing, cell text, limits and the conversion of a number. Two conversions are compared
 * throughout: an answered number and a number typed into a cell follow different rules for
 * clipping and precision. Results pass through one helper that turns an empty optional into a
 * marker value, so a refusal and a stored number can stand in the same expectation column.
 */
#include <cmath>
#include <limits>
#include <optional>

#include <QtTest>

#include "model/ModuleRecord.h"
#include "ui/grid/GridNumbers.h"
#include "ui/parameters/CalibrationColumns.h"
#include "ui/parameters/NoOperateColumns.h"

// The value rules of the non-operate and calibration grids, without widgets: which field a
// column holds, how a cell shows it, and what an entered or typed number stores.

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// In an expectation: the value is refused.
constexpr qint64 kRefused = std::numeric_limits<qint64>::min();

// Widens to 64 bits so that the refusal marker lies outside the range of int32_t. Even the
// smallest storable value, -2147483648, therefore cannot be mistaken for a refusal.
qint64 Outcome(std::optional<int32_t> value) {
    return value ? qint64(*value) : kRefused;
}

// Sets the type code alone. The calibration column functions are thus tested against a record
// whose other fields keep their defaults, and an expectation here must not depend on them.
ModuleRecord RecordOfType(uint8_t type) {
    ModuleRecord record;
    record.TypeCode = type;
    return record;
}

// The two type codes stand for the two calibration layouts in the tables below: with 0 the columns
// are four gains and then four zeros, with 3 they are eleven gains.
constexpr uint8_t kRx710 = 0;
constexpr uint8_t kRx820 = 3;

} // namespace

// Qt Test runs each of the plain slots once per row that the slot of the same name with _data has
// filled. The names are matched at run time, so both must be renamed together, and the column
// names and types in QFETCH must equal those in addColumn.
class CalibrationGridRulesTest : public QObject {
    Q_OBJECT
private slots:
    void noOperateColumns_data();
    void noOperateColumns();
    void noOperateEntry_data();
    void noOperateEntry();
    void noOperateTyped_data();
    void noOperateTyped();
    void noOperateDefault_data();
    void noOperateDefault();

    void calibrationColumns_data();
    void calibrationColumns();
    void calibrationCellText_data();
    void calibrationCellText();
    void calibrationEntry_data();
    void calibrationEntry();
    void calibrationTyped_data();
    void calibrationTyped();
    void calibrationAllowedText_data();
    void calibrationAllowedText();
    void calibrationDefault_data();
    void calibrationDefault();

    void roundingAtTheFieldsEdges_data();
    void roundingAtTheFieldsEdges();
};

// Columns 1 to 4 are zeros up to 255 and columns 5 to 8 are gains up to 1023, so column 8 means
// index 8 - 5 = 3. The rows on both sides, 0 and 9, hold no column; their last three values are
// fillers that the test does not read.
void CalibrationGridRulesTest::noOperateColumns_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("gain");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("maximum");
    QTest::newRow("label column") << 0 << false << false << 0 << 0;
    QTest::newRow("zero 1") << 1 << true << false << 0 << 255;
    QTest::newRow("zero 4") << 4 << true << false << 3 << 255;
    QTest::newRow("gain 1") << 5 << true << true << 0 << 1023;
    QTest::newRow("gain 4") << 8 << true << true << 3 << 1023;
    QTest::newRow("beyond") << 9 << false << false << 0 << 0;
}

void CalibrationGridRulesTest::noOperateColumns() {
    QFETCH(int, col);
    QFETCH(bool, exists);
    const std::optional<NoOperateColumn> column = NoOperateColumnOf(col);
    QCOMPARE(column.has_value(), exists);
    // The optional is empty for these rows, and dereferencing it below would be undefined.
    if (!exists)
        return;
    QFETCH(bool, gain);
    QFETCH(int, index);
    QFETCH(int, maximum);
    QCOMPARE(column->Gain, gain);
    QCOMPARE(column->Index, index);
    QCOMPARE(column->Maximum, maximum);

    // The column writes and shows its own field and no other.
    ChannelRecord channel;
    SetNoOperateValue(channel, *column, 77);
    // The other array is read at the same index, so a mix-up of gain and zero shows up at once.
    // This needs a new ChannelRecord to start with 0 in both arrays, and a test value that is not
    // 0 and fits both maxima.
    QCOMPARE((gain ? channel.NoOperateGain : channel.NoOperateZero)[size_t(index)], 77);
    QCOMPARE((gain ? channel.NoOperateZero : channel.NoOperateGain)[size_t(index)], 0);
    QCOMPARE(NoOperateCellText(channel, *column), QStringLiteral("77"));
}

// An answered number is rounded half to even, clipped to the column's maximum when it is too
// large, and refused when it is negative after rounding or not finite. The 5e12 row is far past 32
// bits and must still give 1023, so the size has to be dealt with before the value is narrowed to
// an integer.
void CalibrationGridRulesTest::noOperateEntry_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<double>("answer");
    QTest::addColumn<qint64>("stored");
    QTest::newRow("within") << 3 << 200.0 << qint64(200);
    QTest::newRow("above the zero maximum") << 3 << 300.0 << qint64(255);
    QTest::newRow("above the gain maximum") << 6 << 1500.0 << qint64(1023);
    QTest::newRow("far above: the maximum") << 6 << 5e12 << qint64(1023);
    QTest::newRow("a half to even, down") << 1 << 12.5 << qint64(12);
    QTest::newRow("a half to even, up") << 1 << 13.5 << qint64(14);
    // No frame carries a negative value.
    QTest::newRow("negative") << 2 << -5.0 << kRefused;
    // The sign counts after rounding: -0.4 becomes 0 and is stored, while -5 stays negative and is
    // refused.
    QTest::newRow("a negative rounded to 0") << 2 << -0.4 << qint64(0);
    QTest::newRow("negative beyond the field") << 2 << -3e9 << kRefused;
    QTest::newRow("infinite") << 2 << kInf << kRefused;
    QTest::newRow("minus infinite") << 7 << -kInf << kRefused;
    QTest::newRow("not a number") << 7 << kNaN << kRefused;
}

// The column is dereferenced without a check, so the rows must name columns 1 to 8.
void CalibrationGridRulesTest::noOperateEntry() {
    QFETCH(int, col);
    QFETCH(double, answer);
    QFETCH(qint64, stored);
    QCOMPARE(Outcome(NoOperateEntry(answer, *NoOperateColumnOf(col))), stored);
}

// A typed number above the maximum is refused, where an answered one is clipped: 256 in a zero
// column stores nothing here, but 300 as an answer stores 255.
void CalibrationGridRulesTest::noOperateTyped_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<double>("typed");
    QTest::addColumn<qint64>("stored");
    QTest::newRow("zero") << 1 << 0.0 << qint64(0);
    QTest::newRow("zero maximum") << 4 << 255.0 << qint64(255);
    QTest::newRow("above the zero maximum") << 4 << 256.0 << kRefused;
    QTest::newRow("gain maximum") << 5 << 1023.0 << qint64(1023);
    QTest::newRow("above the gain maximum") << 8 << 1024.0 << kRefused;
    // The limit is applied to the rounded value. 254.5 goes to the even 254 and passes; 255.5 goes
    // to the even 256, which is past 255, although half a unit less would have been accepted.
    QTest::newRow("rounds into range") << 4 << 254.5 << qint64(254);
    QTest::newRow("rounds out of range") << 4 << 255.5 << kRefused;
    QTest::newRow("negative") << 5 << -1.0 << kRefused;
    QTest::newRow("infinite") << 5 << kInf << kRefused;
}

void CalibrationGridRulesTest::noOperateTyped() {
    QFETCH(int, col);
    QFETCH(double, typed);
    QFETCH(qint64, stored);
    QCOMPARE(Outcome(NoOperateTyped(typed, *NoOperateColumnOf(col))), stored);
}

// The text of a cell becomes the starting answer: it is read as a number and rounded half to even,
// and text without a number gives 0 instead of an empty answer.
void CalibrationGridRulesTest::noOperateDefault_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("answer");
    QTest::newRow("whole") << "255"
                           << "255";
    QTest::newRow("a half to even") << "12.5"
                                    << "12";
    QTest::newRow("no number") << "abc"
                               << "0";
    QTest::newRow("empty") << ""
                           << "0";
}

void CalibrationGridRulesTest::noOperateDefault() {
    QFETCH(QString, cell);
    QFETCH(QString, answer);
    QCOMPARE(NoOperateDefault(cell), answer);
}

// Gains are stored times 100 and zeros times 10. With type 3 the gains go on where type 0 has its
// zeros, and the bound rises from 327 to 3276 at column 5, which is index 4; the rows for gain 1
// and gain 5 stand on the two sides of that step.
void CalibrationGridRulesTest::calibrationColumns_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("zero");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("scale");
    QTest::addColumn<double>("bound");
    QTest::newRow("RX-710 label column") << int(kRx710) << 0 << false << false << 0 << 0 << 0.0;
    QTest::newRow("RX-710 gain 1") << int(kRx710) << 1 << true << false << 0 << 100 << 327.0;
    QTest::newRow("RX-710 gain 4") << int(kRx710) << 4 << true << false << 3 << 100 << 327.0;
    QTest::newRow("RX-710 zero 1") << int(kRx710) << 5 << true << true << 0 << 10 << 3276.0;
    QTest::newRow("RX-710 zero 4") << int(kRx710) << 8 << true << true << 3 << 10 << 3276.0;
    QTest::newRow("RX-710 beyond") << int(kRx710) << 9 << false << false << 0 << 0 << 0.0;
    QTest::newRow("RX-820 gain 1") << int(kRx820) << 1 << true << false << 0 << 100 << 327.0;
    QTest::newRow("RX-820 gain 5") << int(kRx820) << 5 << true << false << 4 << 100 << 3276.0;
    QTest::newRow("RX-820 gain 11") << int(kRx820) << 11 << true << false << 10 << 100 << 3276.0;
    QTest::newRow("RX-820 beyond") << int(kRx820) << 12 << false << false << 0 << 0 << 0.0;
}

void CalibrationGridRulesTest::calibrationColumns() {
    QFETCH(int, type);
    QFETCH(int, col);
    QFETCH(bool, exists);
    const ModuleRecord record = RecordOfType(uint8_t(type));
    // The label column is counted too: 1 + 11 gains = 12 for type 3, and 1 + 4 gains + 4 zeros = 9
    // for type 0.
    QCOMPARE(CalibrationGridColumns(record), type == kRx820 ? 12 : 9);
    const std::optional<CalibrationColumn> column = CalibrationColumnOf(record, col);
    QCOMPARE(column.has_value(), exists);
    if (!exists)
        return;
    QFETCH(bool, zero);
    QFETCH(int, index);
    QFETCH(int, scale);
    QFETCH(double, bound);
    QCOMPARE(column->Zero, zero);
    QCOMPARE(column->Index, index);
    QCOMPARE(column->Scale, scale);
    QCOMPARE(column->TypedBound, bound);

    ChannelRecord channel;
    SetCalibrationValue(channel, *column, 1234);
    QCOMPARE((zero ? channel.CalibrationZero : channel.CalibrationGain)[size_t(index)], 1234);
    QCOMPARE((zero ? channel.CalibrationGain : channel.CalibrationZero)[size_t(index)], 0);
}

// The cell shows the stored integer divided by the scale, with one decimal for scale 10 and two
// for scale 100, also when they are zeros: 15000 gives 150.00 and 0 gives 0.00 or 0.0.
void CalibrationGridRulesTest::calibrationCellText_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("text");
    QTest::newRow("gain 150.00") << int(kRx710) << 1 << 15000 << "150.00";
    QTest::newRow("gain 0") << int(kRx710) << 2 << 0 << "0.00";
    // 65535 must show as 655.35, so the value has to be treated as unsigned 16-bit data or wider;
    // a signed 16-bit field would turn it negative.
    QTest::newRow("gain largest a frame carries") << int(kRx710) << 4 << 65535 << "655.35";
    QTest::newRow("zero 2.5") << int(kRx710) << 7 << 25 << "2.5";
    QTest::newRow("zero 0") << int(kRx710) << 5 << 0 << "0.0";
    QTest::newRow("RX-820 gain 11") << int(kRx820) << 11 << 12345 << "123.45";
}

void CalibrationGridRulesTest::calibrationCellText() {
    QFETCH(int, type);
    QFETCH(int, col);
    QFETCH(int, stored);
    QFETCH(QString, text);
    const std::optional<CalibrationColumn> column = CalibrationColumnOf(RecordOfType(type), col);
    ChannelRecord channel;
    SetCalibrationValue(channel, *column, stored);
    QCOMPARE(CalibrationCellText(channel, *column), text);
}

// An answer is multiplied by the scale in single precision and rounded half to even. Unlike the
// non-operate answer it is not clipped: whatever lies outside the range is refused.
void CalibrationGridRulesTest::calibrationEntry_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("col");
    QTest::addColumn<double>("answer");
    QTest::addColumn<qint64>("stored");
    QTest::newRow("gain 1.5") << int(kRx710) << 1 << 1.5 << qint64(150);
    QTest::newRow("gain 150") << int(kRx710) << 2 << 150.0 << qint64(15000);
    // 2.675 in single precision times 100 is 267.5 in single precision, a half to even.
    QTest::newRow("single-precision product") << int(kRx710) << 1 << 2.675 << qint64(268);
    QTest::newRow("a half to even") << int(kRx710) << 1 << 0.125 << qint64(12);
    // 1.015 × 100 is 101.5 in single precision, just below it in double precision.
    QTest::newRow("single precision, not double") << int(kRx710) << 1 << 1.015 << qint64(102);
    // The text box's range: below the column's bound, and what two bytes of a frame carry.
    QTest::newRow("gain at the bound") << int(kRx710) << 4 << 327.0 << kRefused;
    QTest::newRow("gain below the bound") << int(kRx710) << 4 << 326.99 << qint64(32699);
    QTest::newRow("negative gain") << int(kRx710) << 3 << -1.25 << kRefused;
    // The bound itself is excluded even where the product would fit: 3276 × 10 = 32760 is below
    // 65535 and is still refused.
    QTest::newRow("zero at the bound") << int(kRx710) << 8 << 3276.0 << kRefused;
    // Here the bound of 3276 is out of reach, because 655.35 × 100 = 65535 already fills two
    // bytes. One hundredth more gives 65536 and is refused.
    QTest::newRow("RX-820 gain 6 the frame's largest")
        << int(kRx820) << 6 << 655.35 << qint64(65535);
    QTest::newRow("RX-820 gain 6 past the frame") << int(kRx820) << 6 << 655.36 << kRefused;
    QTest::newRow("zero 2.5") << int(kRx710) << 5 << 2.5 << qint64(25);
    QTest::newRow("zero 3000") << int(kRx710) << 6 << 3000.0 << qint64(30000);
    // The same column number means different things by type: 2.5 in column 6 stores 25 as a zero
    // of type 0 and 250 as a gain of type 3.
    QTest::newRow("RX-820 column 6 is a gain") << int(kRx820) << 6 << 2.5 << qint64(250);
    QTest::newRow("product beyond the field") << int(kRx710) << 1 << 1e30 << kRefused;
    // 1e39 is above the largest finite float, about 3.4e38, so the refusal has to hold before any
    // finite product exists. The row above it still fits a float and fails on the integer range.
    QTest::newRow("beyond single precision") << int(kRx710) << 1 << 1e39 << kRefused;
    QTest::newRow("infinite") << int(kRx710) << 5 << kInf << kRefused;
    QTest::newRow("not a number") << int(kRx710) << 5 << kNaN << kRefused;
}

void CalibrationGridRulesTest::calibrationEntry() {
    QFETCH(int, type);
    QFETCH(int, col);
    QFETCH(double, answer);
    QFETCH(qint64, stored);
    const std::optional<CalibrationColumn> column = CalibrationColumnOf(RecordOfType(type), col);
    QCOMPARE(Outcome(CalibrationEntry(answer, *column)), stored);
}

// Same scale, bounds and rounding as for an answer, but the product is formed in double precision.
// The value 1.015 therefore stores 101 here and 102 as an answer, so the two conversions cannot
// share one multiplication.
void CalibrationGridRulesTest::calibrationTyped_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("col");
    QTest::addColumn<double>("typed");
    QTest::addColumn<qint64>("stored");
    QTest::newRow("gain 25") << int(kRx710) << 2 << 25.0 << qint64(2500);
    QTest::newRow("gain at the bound") << int(kRx710) << 2 << 327.0 << kRefused;
    QTest::newRow("gain below the bound") << int(kRx710) << 4 << 326.99 << qint64(32699);
    // The text box works in double precision: 1.015 × 100 is just below 101.5.
    QTest::newRow("double-precision product") << int(kRx710) << 1 << 1.015 << qint64(101);
    QTest::newRow("zero 3000 over column 6") << int(kRx710) << 6 << 3000.0 << qint64(30000);
    QTest::newRow("zero at the bound") << int(kRx710) << 8 << 3276.0 << kRefused;
    // The later bound is past what a frame carries of a gain: the frame's end holds.
    QTest::newRow("RX-820 column 6: gain past the frame") << int(kRx820) << 6 << 3000.0 << kRefused;
    QTest::newRow("RX-820 column 6: the frame's largest")
        << int(kRx820) << 6 << 655.35 << qint64(65535);
    QTest::newRow("RX-820 column 2 at the bound") << int(kRx820) << 2 << 327.0 << kRefused;
    QTest::newRow("negative") << int(kRx710) << 1 << -5.0 << kRefused;
    // -0.004 × 100 = -0.4 rounds to 0, so the sign is judged on the stored value and not on the
    // typed one.
    QTest::newRow("a negative rounded to 0") << int(kRx710) << 1 << -0.004 << qint64(0);
    QTest::newRow("negative beyond the field") << int(kRx710) << 1 << -3e8 << kRefused;
    QTest::newRow("minus infinite") << int(kRx710) << 1 << -kInf << kRefused;
}

void CalibrationGridRulesTest::calibrationTyped() {
    QFETCH(int, type);
    QFETCH(int, col);
    QFETCH(double, typed);
    QFETCH(qint64, stored);
    const std::optional<CalibrationColumn> column = CalibrationColumnOf(RecordOfType(type), col);
    QCOMPARE(Outcome(CalibrationTyped(typed, *column)), stored);
}

// The wording follows the limit that takes effect. Where the column's bound comes first it is
// excluded, hence "below 327"; where the two bytes of a frame end first, the largest value is
// included, hence "0 .. 655.35". With type 3 the change lies between columns 4 and 5.
void CalibrationGridRulesTest::calibrationAllowedText_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("col");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("gain") << int(kRx710) << 1 << UiLanguage::English
                          << "Allowed: 0 or more, below 327.";
    QTest::newRow("zero offset") << int(kRx710) << 8 << UiLanguage::English
                                 << "Allowed: 0 or more, below 3276.";
    QTest::newRow("RX-820 gain 5")
        << int(kRx820) << 5 << UiLanguage::English << "Allowed: 0 .. 655.35.";
    QTest::newRow("gain, Chinese") << int(kRx820) << 4 << UiLanguage::Chinese
                                   << QString::fromUtf8("允许范围：0 或更大，小于 327。");
    QTest::newRow("RX-820 gain 11, Chinese")
        << int(kRx820) << 11 << UiLanguage::Chinese << QString::fromUtf8("允许范围：0 .. 655.35。");
}

void CalibrationGridRulesTest::calibrationAllowedText() {
    QFETCH(int, type);
    QFETCH(int, col);
    QFETCH(UiLanguage, language);
    QFETCH(QString, text);
    const std::optional<CalibrationColumn> column = CalibrationColumnOf(RecordOfType(type), col);
    QCOMPARE(CalibrationAllowedText(*column, language), text);
}

// The cell's text is read as a number and written in its shortest form, so trailing zeros go:
// 150.00 becomes 150 and 1.10 becomes 1.1. The sign is kept here, since refusing a negative value
// is left to the conversion of the answer.
void CalibrationGridRulesTest::calibrationDefault_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("answer");
    QTest::newRow("whole") << "150.00"
                           << "150";
    QTest::newRow("decimals") << "1.10"
                              << "1.1";
    QTest::newRow("zero offset") << "2.5"
                                 << "2.5";
    QTest::newRow("negative") << "-0.05"
                              << "-0.05";
    QTest::newRow("empty") << ""
                           << "0";
}

void CalibrationGridRulesTest::calibrationDefault() {
    QFETCH(QString, cell);
    QFETCH(QString, answer);
    QCOMPARE(CalibrationDefault(cell), answer);
}

// The 32-bit range is tested on the rounded value. 2147483647.4 rounds down to the largest integer
// and passes, while 2147483647.5 goes to the even 2147483648 and is refused. At the lower end
// -2147483648.4 still rounds to the smallest integer, and -2147483648.6 would give -2147483649.
void CalibrationGridRulesTest::roundingAtTheFieldsEdges_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("rounded");
    QTest::newRow("largest") << 2147483647.4 << qint64(2147483647);
    QTest::newRow("past the largest") << 2147483647.5 << kRefused;
    QTest::newRow("smallest") << -2147483648.4 << qint64(-2147483648LL);
    QTest::newRow("past the smallest") << -2147483648.6 << kRefused;
    QTest::newRow("a half to even") << 2.5 << qint64(2);
    QTest::newRow("a negative half to even") << -3.5 << qint64(-4);
}

void CalibrationGridRulesTest::roundingAtTheFieldsEdges() {
    QFETCH(double, value);
    QFETCH(qint64, rounded);
    QCOMPARE(Outcome(GridNumbers::Rounded(value)), rounded);
}

// This main creates a QCoreApplication without a GUI, so a test added here must not create
// widgets.
QTEST_GUILESS_MAIN(CalibrationGridRulesTest)
#include "tst_ui_calibration_grids_rules.moc"
