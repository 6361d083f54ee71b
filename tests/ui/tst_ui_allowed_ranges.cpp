/*
 * Checks the range texts shown for typed values against the functions that accept or refuse them,
 * for the channel columns and for the non-operate columns. Each test slot runs once per row of its
 * _data partner: it builds a module record with RecordOf, compares the text for one column, then
 * feeds the limit from the same row to the accepting functions. Text and number stand side by side
 * in a row, so a limit changed on only one side fails here. No window is created.
 */
#include <QtTest>

#include "model/ChannelColumns.h"
#include "model/ModuleTable.h"
#include "model/TypeCatalogue.h"
#include "ui/channel/ChannelTypedValues.h"
#include "ui/parameters/NoOperateParameters.h"

// What a refusal of a typed value says is allowed, and that it is what the refusing rule takes:
// its highest value passes, one more does not.

namespace {

ModuleRecord RecordOf(int type, int version) {
    // The table serves only to supply an initialised record; the record is copied out, so it
    // outlives the table.
    ModuleTable table;
    table.InitialiseModules();
    ModuleRecord record = table.Modules[0];
    SetModelType(record, type);
    // The cast keeps eight bits, so a version in a data row must lie within 0 .. 255.
    record.Version = uint8_t(version);
    return record;
}

} // namespace

class AllowedRangesTest : public QObject {
    Q_OBJECT
private slots:
    void channelTextBox_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("column");
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<int>("highest"); // -1: no upper bound
        QTest::addColumn<QString>("text");
        using C = QString;
        QTest::newRow("balance, version 14")
            << 4 << 14 << ChannelColumn::Balance << UiLanguage::English << 1023
            << C("Allowed: 0 .. 1023 for version 14.");
        QTest::newRow("balance, version 40, last of the common limit")
            << 6 << 40 << ChannelColumn::Balance << UiLanguage::English << 1023
            << C("Allowed: 0 .. 1023 for version 40.");
        // Versions 40 and 41 of the same type are the two sides of the change: 1023 still passes
        // at 40, while 256 is already refused at 41.
        QTest::newRow("balance, RX-920 from version 41")
            << 6 << 41 << ChannelColumn::Balance << UiLanguage::English << 255
            << C("Allowed: 0 .. 255 for the RX-920 of version 41.");
        // Type 4 has the limit 1023 at version 14 in the first row, so the limit hangs on type and
        // version together.
        QTest::newRow("balance, RX-830 of version 200")
            << 4 << 200 << ChannelColumn::Balance << UiLanguage::English << 4095
            << C("Allowed: 0 .. 4095 for the RX-830 of version 200.");
        QTest::newRow("balance, Chinese")
            << 6 << 41 << ChannelColumn::Balance << UiLanguage::Chinese << 255
            << QString::fromUtf8("允许范围：0 .. 255（RX-920，版本 41）。");
        QTest::newRow("balance, version 14, Chinese")
            << 4 << 14 << ChannelColumn::Balance << UiLanguage::Chinese << 1023
            << QString::fromUtf8("允许范围：0 .. 1023（版本 14）。");
        QTest::newRow("zero adjustment") << 4 << 14 << ChannelColumn::ZeroAdjust
                                         << UiLanguage::English << 255 << C("Allowed: 0 .. 255.");
        QTest::newRow("gain adjustment") << 4 << 14 << ChannelColumn::GainAdjust
                                         << UiLanguage::English << 1023 << C("Allowed: 0 .. 1023.");
        QTest::newRow("gauge factor") << 4 << 14 << ChannelColumn::GaugeFactor
                                      << UiLanguage::English << -1 << C("Allowed: 0 or more.");
        QTest::newRow("range, Chinese") << 4 << 14 << ChannelColumn::MaxRange << UiLanguage::Chinese
                                        << -1 << QString::fromUtf8("允许范围：0 或更大。");
    }
    void channelTextBox() {
        QFETCH(int, type);
        QFETCH(int, version);
        QFETCH(int, column);
        QFETCH(UiLanguage, language);
        QFETCH(int, highest);
        QFETCH(QString, text);
        const ModuleRecord record = RecordOf(type, version);
        QCOMPARE(TextBoxAllowedText(record, column, language), text);
        QVERIFY(TextBoxAccepts(record, column, QStringLiteral("0")));
        QVERIFY(!TextBoxAccepts(record, column, QStringLiteral("-1")));
        // With 255 as the limit, 255 must pass and 256 must not. Rows with -1 skip this pair and
        // keep only the checks of 0 and -1 above.
        if (highest >= 0) {
            QVERIFY(TextBoxAccepts(record, column, QString::number(highest)));
            QVERIFY(!TextBoxAccepts(record, column, QString::number(highest + 1)));
        }
        // The input box for several rows takes the same range, a value above it as its highest.
        if (IsWholeNumberColumn(column)) {
            QCOMPARE(InputBoxWholeNumber(record, column, QStringLiteral("0")), 0);
            // The input box lowers instead of refusing: 256 comes back as 255. A row with -1 as
            // its limit must not name a whole-number column, because this would then expect -1 for
            // an entry of 0.
            QCOMPARE(InputBoxWholeNumber(record, column, QString::number(highest + 1)), highest);
            QVERIFY(!InputBoxWholeNumber(record, column, QStringLiteral("-1")));
        } else {
            QCOMPARE(InputBoxReferenceValue(QStringLiteral("0")), 0.0f);
            QVERIFY(!InputBoxReferenceValue(QStringLiteral("-1")));
        }
    }

    void noOperateGrid_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<int>("highest");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero adjustment 1")
            << 1 << UiLanguage::English << 255 << "Allowed: 0 .. 255.";
        QTest::newRow("zero adjustment 4")
            << 4 << UiLanguage::English << 255 << "Allowed: 0 .. 255.";
        QTest::newRow("gain adjustment 1")
            << 5 << UiLanguage::English << 1023 << "Allowed: 0 .. 1023.";
        QTest::newRow("gain adjustment 4, Chinese")
            << 8 << UiLanguage::Chinese << 1023 << QString::fromUtf8("允许范围：0 .. 1023。");
        // Column 0 takes no typed value, so its text is empty, and the limit of -1 skips the calls
        // of Typed.
        QTest::newRow("the label column") << 0 << UiLanguage::English << -1 << "";
    }
    void noOperateGrid() {
        QFETCH(int, col);
        QFETCH(UiLanguage, language);
        QFETCH(int, highest);
        QFETCH(QString, text);
        const ModuleRecord record = RecordOf(2, 14);
        const NoOperateParameters columns;
        QCOMPARE(columns.AllowedText(record, col, language), text);
        if (highest >= 0) {
            QCOMPARE(columns.Typed(record, col, highest), std::optional<int32_t>(highest));
            // Typed does not lower a value to the limit: 256 in column 1 gives an empty optional,
            // not 255.
            QCOMPARE(columns.Typed(record, col, highest + 1), std::optional<int32_t>());
            QCOMPARE(columns.Typed(record, col, -1), std::optional<int32_t>());
        }
    }
};

// The checks need no widgets, so the program runs on a core application without a GUI.
QTEST_GUILESS_MAIN(AllowedRangesTest)
#include "tst_ui_allowed_ranges.moc"
