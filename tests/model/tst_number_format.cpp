/*
 * Fixes the exact text NumberFormat gives for a double in its display formats, and the values its
 * rounding helper returns. One table-driven test covers the ordinary cases, with the format column
 * choosing the function to call. The tests after it take what does not fit a row: non-finite
 * input, output of hundreds of digits, and RoundDecimals, which returns a number instead of text.
 */
#include <cmath>

#include <QtTest>

#include "model/NumberFormat.h"

class TestNumberFormat : public QObject {
    Q_OBJECT

private slots:
    void formats_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // The value is rounded to three decimals, then a zero in the third place is dropped: 2.125
        // keeps all three, while 2.1f, about 2.0999999 as a double, becomes 2.100 and shows as
        // 2.10.
        QTest::newRow("#0.00# 2") << "#0.00#" << 2.0 << "2.00";
        QTest::newRow("#0.00# 2.125") << "#0.00#" << 2.125 << "2.125";
        QTest::newRow("#0.00# float 2.1") << "#0.00#" << double(2.1f) << "2.10";
        // 0.0625 is exact in binary and so a true tie; rounding half to even would give 0.062.
        QTest::newRow("#0.00# half away from zero") << "#0.00#" << 0.0625 << "0.063";
        QTest::newRow("#0.00# 0.5") << "#0.00#" << 0.5 << "0.50";
        QTest::newRow("#0.00# -1.5") << "#0.00#" << -1.5 << "-1.50";
        QTest::newRow("#0.00# 1234.5678") << "#0.00#" << 1234.5678 << "1234.568";
        QTest::newRow("#0 500000") << "#0" << 500000.0 << "500000";
        QTest::newRow("#0 2.5") << "#0" << 2.5 << "3";
        QTest::newRow("#0 -3") << "#0" << -3.0 << "-3";
        QTest::newRow("#0 -2.5 away from zero") << "#0" << -2.5 << "-3";
        QTest::newRow("#0 -500000") << "#0" << -500000.0 << "-500000";
        // The sign is settled after rounding: -0.4 becomes 0, which must not show as -0.
        QTest::newRow("#0 -0.4 has no minus") << "#0" << -0.4 << "0";
        QTest::newRow("#0 0.4") << "#0" << 0.4 << "0";
        QTest::newRow("#0 9.5 carries") << "#0" << 9.5 << "10";
        QTest::newRow("#0.000 1.5") << "#0.000" << 1.5 << "1.500";
        QTest::newRow("#0.000 0.0005") << "#0.000" << 0.0005 << "0.001";
        QTest::newRow("#0.000 -1.5") << "#0.000" << -1.5 << "-1.500";
        QTest::newRow("#0.000 -0.0004 has no minus") << "#0.000" << -0.0004 << "0.000";
        QTest::newRow("#####.00000 1000") << "#####.00000" << 1000.0 << "1000.00000";
        // This format forces no integer digit, so a zero integer part prints nothing before the
        // point. The rounded value decides: 0.999999 below becomes 1.00000 and does show its 1.
        QTest::newRow("#####.00000 0.5") << "#####.00000" << 0.5 << ".50000";
        QTest::newRow("#####.00000 100000/65534") << "#####.00000" << 100000.0 / 65534 << "1.52593";
        QTest::newRow("#####.00000 150000/65534") << "#####.00000" << 150000.0 / 65534 << "2.28889";
        QTest::newRow("#####.00000 50000/51") << "#####.00000" << 50000.0 / 51 << "980.39216";
        QTest::newRow("#####.00000 more digits") << "#####.00000" << 123456.7 << "123456.70000";
        QTest::newRow("#####.00000 0.999999") << "#####.00000" << 0.999999 << "1.00000";
        QTest::newRow("general 8") << "general" << 8.0 << "8";
        QTest::newRow("general 0.5") << "general" << 0.5 << "0.5";
        QTest::newRow("general -3") << "general" << -3.0 << "-3";
        QTest::newRow("general 0.125") << "general" << 0.125 << "0.125";
        QTest::newRow("general -0") << "general" << -0.0 << "0";
        QTest::newRow("general 2^40") << "general" << 1099511627776.0 << "1099511627776";
        QTest::newRow("general 1e20 plain") << "general" << 1e20 << "100000000000000000000";
        QTest::newRow("general int32 min") << "general" << -2147483648.0 << "-2147483648";
        QTest::newRow("0.0") << "0.0" << 0.25 << "0.3";
        QTest::newRow("0.00") << "0.00" << 0.005 << "0.01";
        QTest::newRow("0.0 -0.25") << "0.0" << -0.25 << "-0.3";
        QTest::newRow("0.00 -0.125") << "0.00" << -0.125 << "-0.13";
        QTest::newRow("0.00 -7") << "0.00" << -7.0 << "-7.00";
        // A carry through every digit gives one more integer digit.
        QTest::newRow("0.00 99.999 carries") << "0.00" << 99.999 << "100.00";
        QTest::newRow("#0.000 999.9996 carries") << "#0.000" << 999.9996 << "1000.000";
        QTest::newRow("#0.00# 0.9995 carries") << "#0.00#" << 0.9995 << "1.00";
        QTest::newRow("#####.00000 99999.999999 carries")
            << "#####.00000" << 99999.999999 << "100000.00000";
        QTest::newRow("#0 -9.5 carries") << "#0" << -9.5 << "-10";
        // The largest single, as a stored range or gauge factor may hold it, in all its digits.
        QTest::newRow("#0 largest single")
            << "#0" << 3.4028234663852886e38 << "340282346638528859811704183484516925440";
        QTest::newRow("#0.000 -largest single")
            << "#0.000" << -3.4028234663852886e38 << "-340282346638528859811704183484516925440.000";
    }
    void formats() {
        QFETCH(QString, format);
        QFETCH(double, value);
        QFETCH(QString, text);
        QString got;
        // The last branch takes "0.00" and also every string not named above it, so a row with a
        // new or misspelt format would be tested as two decimals unless it gets its own branch.
        if (format == QLatin1String("#0.00#"))
            got = NumberFormat::TwoOrThreeDecimals(value);
        else if (format == QLatin1String("#0"))
            got = NumberFormat::Whole(value);
        else if (format == QLatin1String("#0.000"))
            got = NumberFormat::ThreeDecimals(value);
        else if (format == QLatin1String("#####.00000"))
            got = NumberFormat::Frequency(value);
        else if (format == QLatin1String("general"))
            got = NumberFormat::General(value);
        else if (format == QLatin1String("0.0"))
            got = NumberFormat::Fixed(value, 1);
        else
            got = NumberFormat::Fixed(value, 2);
        QCOMPARE(got, text);
    }

    // All that is fixed here is that some text comes back; the wording for NaN and the infinities
    // is left open, so nothing should depend on it.
    void nonFiniteValuesDoNotCrash() {
        QVERIFY(!NumberFormat::Frequency(std::nan("")).isEmpty());
        QVERIFY(!NumberFormat::General(HUGE_VAL).isEmpty());
        QVERIFY(!NumberFormat::TwoOrThreeDecimals(-HUGE_VAL).isEmpty());
    }

    // Numbers longer than any grid shows still come out whole: the largest double has 309
    // integer digits.
    void longNumbers() {
        // This is the largest finite double. About 17 significant digits identify it, but its
        // exact value runs on to the last place, so checking the end as well as the start shows
        // that the tail is not filled with zeros.
        const QString largest = NumberFormat::Whole(1.7976931348623157e308);
        QCOMPARE(largest.size(), 309);
        QVERIFY(largest.startsWith(QLatin1String("17976931348623157081452742373170435679")));
        QVERIFY(largest.endsWith(QLatin1String("4858368")));
        // 2^60 is exact in a double, so the 400 decimals asked for are all zeros. In the next
        // check the 5 and 389 zeros make up the 390.
        QCOMPARE(NumberFormat::Fixed(1152921504606846976.0, 400),
                 QLatin1String("1152921504606846976.") + QString(400, u'0'));
        QCOMPARE(NumberFormat::Fixed(-0.5, 390), QLatin1String("-0.5") + QString(389, u'0'));
    }

    void roundDecimals() {
        // QCOMPARE allows doubles a relative difference of about 1e-12, which absorbs a last-bit
        // error but not a missed rounding: 50000/51 is about 980.392157, off by some 3e-9. This
        // value rounds up; the next, about 993.377483, rounds down.
        QCOMPARE(NumberFormat::RoundDecimals(50000.0 / 51, 5), 980.39216);
        QCOMPARE(NumberFormat::RoundDecimals(150000.0 / 151, 5), 993.37748);
        QCOMPARE(NumberFormat::RoundDecimals(0.5, 5), 0.5);
    }
};

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_number_format.moc"
