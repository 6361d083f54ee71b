#include "model/NumberFormat.h"

#include <cmath>
#include <cstdio>

#include <QByteArray>
#include <QLocale>

namespace {

// Enough extra digits that an exact binary tie (x.xx5 exactly) shows as 5 followed by zeros while
// printf's own rounding of the tail cannot reach the digit we round on.
constexpr int kGuardDigits = 24;

// A number as the formats show it: the digits of the magnitude, and the sign apart from them.
struct Rounded {
    QByteArray Digits;
    bool Negative = false;
};

// The magnitude of value with `decimals` decimals, rounded half away from zero, as plain digits
// "123.45" (always an integer part, possibly "0"). The sign travels in the same value as the
// digits, so that no caller can read it before it is set.
Rounded RoundedDigits(double value, int decimals) {
    const double magnitude = std::fabs(value);
    const int precision = decimals + kGuardDigits;
    const int size = std::snprintf(nullptr, 0, "%.*f", precision, magnitude);
    QByteArray text(size + 1, '\0');
    std::snprintf(text.data(), size_t(text.size()), "%.*f", precision, magnitude);
    text.chop(1);

    const qsizetype point = text.indexOf('.');
    QByteArray digits = text.left(point) + text.mid(point + 1, decimals);
    const bool roundUp = text.at(point + 1 + decimals) >= '5';
    if (roundUp) {
        qsizetype i = digits.size() - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                digits[i] = char(digits[i] + 1);
                break;
            }
        }
        if (i < 0)
            digits.prepend('1');
    }
    const qsizetype intDigits = digits.size() - decimals;
    QByteArray result = digits.left(intDigits);
    if (decimals > 0)
        result += '.' + digits.mid(intDigits);
    return {result, std::signbit(value)};
}

bool AllZero(const QByteArray& digits) {
    for (char c : digits) {
        if (c != '0' && c != '.')
            return false;
    }
    return true;
}

// Non-finite values have no digits; they show as the C library names them.
QString NonFinite(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
}

QString Signed(const Rounded& number) {
    // A value that rounds to zero shows without a minus sign.
    const bool minus = number.Negative && !AllZero(number.Digits);
    return QString::fromLatin1(minus ? '-' + number.Digits : number.Digits);
}

} // namespace

namespace NumberFormat {

QString Fixed(double value, int decimals) {
    if (!std::isfinite(value))
        return NonFinite(value);
    return Signed(RoundedDigits(value, decimals));
}

QString TwoOrThreeDecimals(double value) {
    if (!std::isfinite(value))
        return NonFinite(value);
    Rounded number = RoundedDigits(value, 3);
    if (number.Digits.endsWith('0'))
        number.Digits.chop(1);
    return Signed(number);
}

QString Whole(double value) {
    return Fixed(value, 0);
}

QString ThreeDecimals(double value) {
    return Fixed(value, 3);
}

QString Frequency(double value) {
    if (!std::isfinite(value))
        return NonFinite(value);
    Rounded number = RoundedDigits(value, 5);
    if (number.Digits.startsWith("0."))
        number.Digits.remove(0, 1);
    return Signed(number);
}

QString General(double value) {
    if (!std::isfinite(value))
        return NonFinite(value);
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

double RoundDecimals(double value, int decimals) {
    if (!std::isfinite(value))
        return value;
    return Fixed(value, decimals).toDouble();
}

} // namespace NumberFormat
