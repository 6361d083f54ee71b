#pragma once

#include <QString>

// The fixed display formats of numbers. Rounding is half away from zero on the decimal value,
// the way the module software has always shown them (0.125 with two decimals gives 0.13).
namespace NumberFormat {

// "#0.00#": at least one integer digit, two or three decimals (2.0 -> "2.00", 2.125 -> "2.125").
QString TwoOrThreeDecimals(double value);
// "#0": a whole number.
QString Whole(double value);
// "#0.000": exactly three decimals.
QString ThreeDecimals(double value);
// "#####.00000": no leading zero, exactly five decimals (1000 -> "1000.00000", 0.5 -> ".50000").
QString Frequency(double value);
// "0.00", "0.0" and any other fixed number of decimals with at least one integer digit.
QString Fixed(double value, int decimals);
// The general format: the shortest plain decimal form (8, 0.5, -3); no exponent.
QString General(double value);

// The value rounded to the given number of decimals as the formats above round it.
double RoundDecimals(double value, int decimals);

} // namespace NumberFormat
