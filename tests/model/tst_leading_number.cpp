#include <cmath>
#include <limits>

#include <QTest>

#include "model/LeadingNumber.h"

// The number boxes read the number at the start of their text; an empty text counts as 0.
class LeadingNumberTest : public QObject {
    Q_OBJECT
private slots:
    void reads_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("digits") << "7000" << 7000.0;
        QTest::newRow("too large for 32 bits") << "99999999999" << 99999999999.0;
        QTest::newRow("trailing letters") << "12ab" << 12.0;
        QTest::newRow("decimal") << "2.5V" << 2.5;
        QTest::newRow("sign and blanks") << "  -3" << -3.0;
        QTest::newRow("plus sign") << "+7" << 7.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("lone sign") << "-" << 0.0;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("point last") << "5." << 5.0;
        QTest::newRow("second point ends it") << "1.2.3" << 1.2;
        // No exponent: the letter ends the number like any other.
        QTest::newRow("exponent") << "1e3" << 1.0;
        QTest::newRow("exponent after a decimal") << "1.5E2x" << 1.5;
        QTest::newRow("bare exponent letter") << "5e" << 5.0;
        QTest::newRow("many leading zeros") << QString(400, u'0') + u'1' << 1.0;
        // Far too large for any field: infinite, never 0, so that a range check refuses it.
        QTest::newRow("400 digits")
            << QString(400, u'9') << std::numeric_limits<double>::infinity();
        QTest::newRow("400 digits negative")
            << u'-' + QString(400, u'9') << -std::numeric_limits<double>::infinity();
    }
    void reads() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(LeadingNumber(text), value);
    }

    // Where a text that starts with no number must store nothing, 0 is not what was typed.
    void saysWhetherANumberStarts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "  " << false;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("lone sign") << "-" << false;
        QTest::newRow("lone point") << "." << false;
        QTest::newRow("sign and point") << "-.x" << false;
        QTest::newRow("letter before digits") << "x12" << false;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("negative zero") << "-0" << true;
        QTest::newRow("point first") << ".5" << true;
        QTest::newRow("point last") << "5." << true;
        QTest::newRow("blanks, sign, letters after") << " \t+7x" << true;
    }
    void saysWhetherANumberStarts() {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QCOMPARE(LeadingNumberOf(text).has_value(), number);
    }
};

QTEST_APPLESS_MAIN(LeadingNumberTest)
#include "tst_leading_number.moc"
