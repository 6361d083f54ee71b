#include "model/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <QLocale>
#include <QVarLengthArray>

namespace {

// Enough extra digits that an exact binary tie (x.xx5 exactly) shows as 5 followed by zeros while
// printf's own rounding of the tail cannot reach the digit we round on.
constexpr int kGuardDigits = 24;

// Room for every value the formats are asked for without the heap: the largest double has 309
// integer digits, and the formats show at most five decimals.
constexpr int kDigitsOnStack = 384;

using DigitText = QVarLengthArray<char, kDigitsOnStack>;

// A number as the formats show it: the digits of the magnitude, and the sign apart from them.
struct Rounded {
    DigitText Digits;
    bool Negative = false;
};

// The magnitude of value with `decimals` decimals, rounded half away from zero, as plain digits
// "123.45" (always an integer part, possibly "0"). The sign travels in the same value as the
// digits, so that no caller can read it before it is set. The digits are worked on where printf
// wrote them: the grids format every cell this way on each redraw.
Rounded RoundedDigits(double value, int wantedDecimals) {
    const int decimals = std::max(wantedDecimals, 0);
    const double magnitude = std::fabs(value);
    const int precision = decimals + kGuardDigits;
    Rounded number;
    number.Negative = std::signbit(value);
    DigitText& text = number.Digits;
    text.resize(kDigitsOnStack);
    int size = std::snprintf(text.data(), size_t(text.size()), "%.*f", precision, magnitude);
    if (size >= text.size()) {
        text.resize(size + 1);
        size = std::snprintf(text.data(), size_t(text.size()), "%.*f", precision, magnitude);
    }
    // "I.FFFF": the integer digits, the point and at least the guard digits after it.
    const int point = int(std::find(text.data(), text.data() + size, '.') - text.data());
    const bool roundUp = text[point + 1 + decimals] >= '5';
    // The digits we keep, side by side without the point: "IFF".
    std::memmove(text.data() + point, text.data() + point + 1, size_t(decimals));
    int digits = point + decimals;
    if (roundUp) {
        int i = digits - 1;
        for (; i >= 0; --i) {
            if (text[i] == '9') {
                text[i] = '0';
            } else {
                text[i] = char(text[i] + 1);
                break;
            }
        }
        if (i < 0) {
            // Every digit carried: one more integer digit, in the room the guard digits leave.
            std::memmove(text.data() + 1, text.data(), size_t(digits));
            text[0] = '1';
            ++digits;
        }
    }
    const int intDigits = digits - decimals;
    if (decimals > 0) {
        std::memmove(text.data() + intDigits + 1, text.data() + intDigits, size_t(decimals));
        text[intDigits] = '.';
        ++digits;
    }
    text.resize(digits);
    return number;
}

bool AllZero(const DigitText& digits) {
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

QString Signed(Rounded& number) {
    // A value that rounds to zero shows without a minus sign.
    if (number.Negative && !AllZero(number.Digits))
        number.Digits.insert(number.Digits.begin(), '-');
    return QString::fromLatin1(number.Digits.constData(), number.Digits.size());
}

} // namespace

namespace NumberFormat {

QString Fixed(double value, int decimals) {
    if (!std::isfinite(value))
        return NonFinite(value);
    Rounded number = RoundedDigits(value, decimals);
    return Signed(number);
}

QString TwoOrThreeDecimals(double value) {
    if (!std::isfinite(value))
        return NonFinite(value);
    Rounded number = RoundedDigits(value, 3);
    if (number.Digits.back() == '0')
        number.Digits.removeLast();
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
    if (number.Digits.size() > 1 && number.Digits[0] == '0' && number.Digits[1] == '.')
        number.Digits.remove(0);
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
