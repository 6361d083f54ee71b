#include "model/InputRules.h"

#include <cmath>

#include "model/MessageTexts.h"
#include "model/NumberFormat.h"

namespace {

constexpr int kKeyPoint = '.';
constexpr double kLowest100k = 1.52593;
constexpr double kLowest150k = 2.28889;
// The module stores the divisor code in 16 bits. The bound is on the code itself: with codes 2m
// a bound on m lets through codes up to twice the limit.
constexpr double kLargestCode = 65535.0;

bool IsDigit(int key) {
    return key >= '0' && key <= '9';
}

double Rounded(double value) {
    return NumberFormat::RoundDecimals(value, 5);
}

// base = 50000 with codes 2m, or 150000 with codes m.
DivisorChoice Divisor(double frequency, double upper, double lower, double base, double lowest,
                      int codeFactor) {
    DivisorChoice choice{0, upper, lower, false};
    double m = 0;
    if (frequency == lowest) {
        m = std::round(base / frequency);
    } else {
        // 0 means no frequency; a negative, non-finite or too large frequency would give a
        // divisor of 0 (a division by zero) and a too small one a code that overflows. Callers
        // check the limits first; these stay harmless when one does not.
        if (!(frequency > 0) || !std::isfinite(frequency))
            return choice;
        m = std::floor(base / frequency);
    }
    if (m < 1 || m * codeFactor > kLargestCode)
        return choice;
    choice.Code = int(m) * codeFactor;
    if (frequency == lowest) {
        choice.Upper = choice.Lower = Rounded(base / m);
    } else {
        choice.Upper = Rounded(base / m);
        choice.Lower = Rounded(base / (m + 1));
    }
    choice.Changed = true;
    return choice;
}

} // namespace

int DigitKeyFilter(int key) {
    return (IsDigit(key) || key == kKeyBackspace) ? key : kKeyRefused;
}

int DecimalKeyFilter(int key, const QString& text, int caret, int selectionLength) {
    if (IsDigit(key)) {
        const bool beforeMinus =
            text.startsWith(QLatin1Char('-')) && caret == 0 && selectionLength == 0;
        return beforeMinus ? kKeyRefused : key;
    }
    if (key == kKeyPoint)
        return text.contains(QLatin1Char('.')) ? kKeyRefused : key;
    if (key == kKeyBackspace)
        return key;
    return kKeyRefused;
}

FrequencyRange FrequencyLimits(int filterType) {
    switch (filterType) {
    case 3:
        return {kLowest100k, 50000};
    case 4:
        return {kLowest150k, 30000};
    default:
        return {kLowest100k, 10000};
    }
}

FrequencyCheck CheckFrequency(double frequency, const FrequencyRange& limits) {
    if (frequency > limits.Highest)
        return FrequencyCheck::TooHigh;
    if (frequency < limits.Lowest)
        return FrequencyCheck::TooLow;
    return FrequencyCheck::Within;
}

QString FrequencyCheckText(FrequencyCheck check, UiLanguage language) {
    switch (check) {
    case FrequencyCheck::TooHigh:
        return MessageTexts::FrequencyOverflow.In(language);
    case FrequencyCheck::TooLow:
        return MessageTexts::FrequencyTooLow.In(language);
    case FrequencyCheck::Within:
        break;
    }
    return QString();
}

DivisorChoice DivisorFor100k(double frequency, double upper, double lower) {
    return Divisor(frequency, upper, lower, 50000.0, kLowest100k, 2);
}

DivisorChoice DivisorFor150k(double frequency, double upper, double lower) {
    return Divisor(frequency, upper, lower, 150000.0, kLowest150k, 1);
}
