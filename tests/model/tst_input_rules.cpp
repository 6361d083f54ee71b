/*
 * Pins down the rules for typed numbers and for turning a frequency into a divisor code. Qt Test
 * runs each slot once per row of the function with the same name plus _data, and QFETCH finds a
 * column by its name and type, so both must agree between the two. The frequency rows go through
 * FrequencyLimits before CheckFrequency, while the divisor rows call DivisorFor100k or
 * DivisorFor150k directly, without a range check in front.
 */
#include <cmath>

#include <QtTest>

#include "model/InputRules.h"

// Lets FrequencyCheck be a test column; it has to stand at global scope, ahead of the first
// addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(FrequencyCheck)

class TestInputRules : public QObject {
    Q_OBJECT

private slots:
    // The filter returns the key itself to accept it and 0 to drop it. Backspace, code 8, must
    // pass or the user could not delete.
    void digitKeyFilter_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("0") << int('0') << int('0');
        QTest::newRow("9") << int('9') << int('9');
        QTest::newRow("backspace") << 8 << 8;
        QTest::newRow("minus") << int('-') << 0;
        QTest::newRow("point") << int('.') << 0;
        QTest::newRow("letter") << int('a') << 0;
        QTest::newRow("space") << int(' ') << 0;
        QTest::newRow("slash, just below 0") << int('/') << 0;
        QTest::newRow("colon, just above 9") << int(':') << 0;
    }
    void digitKeyFilter() {
        QFETCH(int, key);
        QFETCH(int, result);
        QCOMPARE(DigitKeyFilter(key), result);
    }

    // The caret is a position in the text and the selection a length starting there, so 0 and 2 on
    // "-5" select all of it.
    void decimalKeyFilter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selection");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        // Accepting this key would give "7-5". The same digit is allowed once the caret is past
        // the minus or the selection covers it.
        QTest::newRow("digit before minus") << "-5" << 0 << 0 << int('7') << 0;
        QTest::newRow("digit after minus") << "-5" << 1 << 0 << int('7') << int('7');
        QTest::newRow("digit over selected minus") << "-5" << 0 << 2 << int('7') << int('7');
        QTest::newRow("digit at start without minus") << "5" << 0 << 0 << int('7') << int('7');
        QTest::newRow("second point") << "3.2" << 3 << 0 << int('.') << 0;
        // The point is refused even though the selection would replace the old one: a point
        // anywhere in the text counts.
        QTest::newRow("second point over selection") << "3.2" << 0 << 3 << int('.') << 0;
        QTest::newRow("first point") << "32" << 2 << 0 << int('.') << int('.');
        QTest::newRow("minus") << "" << 0 << 0 << int('-') << 0;
        // The ban on typing ahead of the minus holds for digits, not for backspace.
        QTest::newRow("backspace before minus") << "-5" << 0 << 0 << 8 << 8;
        QTest::newRow("letter") << "1" << 1 << 0 << int('e') << 0;
        QTest::newRow("comma") << "1" << 1 << 0 << int(',') << 0;
    }
    void decimalKeyFilter() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, selection);
        QFETCH(int, key);
        QFETCH(int, result);
        QCOMPARE(DecimalKeyFilter(key, text, caret, selection), result);
    }

    // Filter types 3 and 4 have ranges of their own; any other number tried here, even 200, gets
    // the same one as type 1. The lowest values are 100000 / 65534 and 150000 / 65534, rounded to
    // five decimals.
    void frequencyLimits_data() {
        QTest::addColumn<int>("filterType");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::newRow("3") << 3 << 1.52593 << 50000.0;
        QTest::newRow("4") << 4 << 2.28889 << 30000.0;
        QTest::newRow("1") << 1 << 1.52593 << 10000.0;
        QTest::newRow("0") << 0 << 1.52593 << 10000.0;
        QTest::newRow("2") << 2 << 1.52593 << 10000.0;
        QTest::newRow("200") << 200 << 1.52593 << 10000.0;
    }
    void frequencyLimits() {
        QFETCH(int, filterType);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        const FrequencyRange range = FrequencyLimits(filterType);
        QCOMPARE(range.Lowest, lowest);
        QCOMPARE(range.Highest, highest);
    }

    void frequencyCheck_data() {
        QTest::addColumn<int>("filterType");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<FrequencyCheck>("check");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::newRow("above 50k") << 3 << 50000.5 << FrequencyCheck::TooHigh
                                   << QString::fromUtf8("超过最大值") << "Overflow";
        // Both ends of the range belong to it: 50000 here and 2.28889 on filter 4 are Within,
        // which has an empty text in both languages.
        QTest::newRow("50k on filter 3") << 3 << 50000.0 << FrequencyCheck::Within << ""
                                         << "";
        QTest::newRow("20k on filter 1") << 1 << 20000.0 << FrequencyCheck::TooHigh
                                         << QString::fromUtf8("超过最大值") << "Overflow";
        QTest::newRow("below lowest")
            << 1 << 1.5 << FrequencyCheck::TooLow << QString::fromUtf8("低于最小值") << "Too low";
        QTest::newRow("2 on filter 4")
            << 4 << 2.0 << FrequencyCheck::TooLow << QString::fromUtf8("低于最小值") << "Too low";
        QTest::newRow("lowest itself") << 4 << 2.28889 << FrequencyCheck::Within << ""
                                       << "";
    }
    void frequencyCheck() {
        QFETCH(int, filterType);
        QFETCH(double, frequency);
        QFETCH(FrequencyCheck, check);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        const FrequencyCheck got = CheckFrequency(frequency, FrequencyLimits(filterType));
        QCOMPARE(got, check);
        QCOMPARE(FrequencyCheckText(got, UiLanguage::Chinese), chinese);
        QCOMPARE(FrequencyCheckText(got, UiLanguage::English), english);
    }

    void divisors_data() {
        QTest::addColumn<bool>("for150k");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("lower");
        // The 100k codes are even: the quotient is rounded down to an even number, and Lower
        // belongs to the next even code. For 1000 that is 100000 / 100 and 100000 / 102; for 3 the
        // quotient 33333.3 gives 33332.
        QTest::newRow("100k 1000") << false << 1000.0 << 100 << 1000.0 << 980.39216;
        // The lowest frequency is a case of its own: 100000 / 1.52593 is about 65533.8, which
        // would round down to 65532, yet the code is 65534 and both bounds equal the frequency.
        // The 150k table has the same exception at 2.28889.
        QTest::newRow("100k lowest") << false << 1.52593 << 65534 << 1.52593 << 1.52593;
        QTest::newRow("100k 10000") << false << 10000.0 << 10 << 10000.0 << 8333.33333;
        QTest::newRow("100k 3") << false << 3.0 << 33332 << 3.00012 << 2.99994;
        QTest::newRow("100k 50000") << false << 50000.0 << 2 << 50000.0 << 25000.0;
        // The 150k codes go in steps of one, so Lower is 150000 / 151 here, and odd codes such as
        // 5 are valid.
        QTest::newRow("150k 1000") << true << 1000.0 << 150 << 1000.0 << 993.37748;
        QTest::newRow("150k lowest") << true << 2.28889 << 65534 << 2.28889 << 2.28889;
        QTest::newRow("150k 30000") << true << 30000.0 << 5 << 30000.0 << 25000.0;
        // The largest codes that fit the module's 16 bits.
        QTest::newRow("100k code 65534") << false << 1.5259 << 65534 << 1.52593 << 1.52588;
        QTest::newRow("150k code 65533") << true << 2.2889 << 65533 << 2.28892 << 2.28889;
        QTest::newRow("150k code 65535") << true << 2.28884 << 65535 << 2.28885 << 2.28882;
    }
    void divisors() {
        QFETCH(bool, for150k);
        QFETCH(double, frequency);
        QFETCH(int, code);
        QFETCH(double, upper);
        QFETCH(double, lower);
        const DivisorChoice choice =
            for150k ? DivisorFor150k(frequency) : DivisorFor100k(frequency);
        QVERIFY(choice.Changed);
        // Upper and Lower are expected already rounded to five decimals; QCOMPARE on doubles
        // allows only a tiny relative difference, so unrounded quotients would fail.
        QCOMPARE(choice.Code, code);
        QCOMPARE(choice.Upper, upper);
        QCOMPARE(choice.Lower, lower);
    }

    // 0 means no frequency; the other cases are outside what a caller may pass and must stay
    // harmless (no division by zero, no overflowing code).
    void noDivisor_data() {
        QTest::addColumn<bool>("for150k");
        QTest::addColumn<double>("frequency");
        QTest::newRow("100k zero") << false << 0.0;
        QTest::newRow("150k zero") << true << 0.0;
        // 100000 / 60000 is 1.67, which leaves no even code above 0.
        QTest::newRow("100k above 50000") << false << 60000.0;
        QTest::newRow("150k above 150000") << true << 150001.0;
        QTest::newRow("negative") << false << -5.0;
        // Every ordered comparison with NaN is false, so a check such as "frequency <= 0" alone
        // would let it through.
        QTest::newRow("nan") << true << std::nan("");
        QTest::newRow("tiny") << false << 1e-9;
        // Codes past 16 bits: 2 x 100000 and 65536.
        QTest::newRow("100k 0.5") << false << 0.5;
        // 100000 / 1.52587 is about 65536.4, so the even code would be 65536, one more than 16
        // bits hold.
        QTest::newRow("100k code 65536") << false << 1.52587;
        QTest::newRow("150k 2.2888") << true << 2.2888;
    }
    void noDivisor() {
        QFETCH(bool, for150k);
        QFETCH(double, frequency);
        const DivisorChoice choice =
            for150k ? DivisorFor150k(frequency, 7.0, 8.0) : DivisorFor100k(frequency, 7.0, 8.0);
        // Without a divisor the code is 0 and the bounds passed in come back untouched; 7 and 8
        // are values that no row could yield by calculation.
        QVERIFY(!choice.Changed);
        QCOMPARE(choice.Code, 0);
        QCOMPARE(choice.Upper, 7.0);
        QCOMPARE(choice.Lower, 8.0);
    }
};

QTEST_GUILESS_MAIN(TestInputRules)
#include "tst_input_rules.moc"
