#pragma once

#include "model/UiLanguage.h"
#include <QString>

// Shared rules for numbers that the user types. A key filter returns the key when it passes and
// 0 when it is refused; the text box then ignores it.

constexpr int kKeyBackspace = 8;
constexpr int kKeyRefused = 0;

// Digits and backspace.
int DigitKeyFilter(int key);
// Digits (never in front of a leading minus sign), one decimal point, backspace.
int DecimalKeyFilter(int key, const QString& text, int caret, int selectionLength);

// The cut-off frequencies in Hz that a low-pass filter type can give.
struct FrequencyRange {
    double Lowest = 0;
    double Highest = 0;
};
FrequencyRange FrequencyLimits(int filterType);

enum class FrequencyCheck { Within, TooHigh, TooLow };
FrequencyCheck CheckFrequency(double frequency, const FrequencyRange& limits);
// "Overflow" / "Too low" for a frequency outside the limits; empty when it lies within them.
QString FrequencyCheckText(FrequencyCheck check, UiLanguage language);

// A wanted frequency turned into the divisor code the module stores, with the frequency of that
// divisor (Upper, not below the wanted one) and of the next larger divisor (Lower).
// Changed is false when no divisor was computed (Code 0), also when the code would not fit the
// module's 16 bits: the frequencies are then the ones passed in.
struct DivisorChoice {
    int Code = 0;
    double Upper = 0;
    double Lower = 0;
    bool Changed = false;
};

// Filter types 1 and 3: cut-off = 100000 / code, code even.
DivisorChoice DivisorFor100k(double frequency, double upper = 0, double lower = 0);
// Filter type 4: cut-off = 150000 / code.
DivisorChoice DivisorFor150k(double frequency, double upper = 0, double lower = 0);
