#pragma once

#include <optional>

#include <QString>

// The number at the start of a text, as the number boxes read it: leading blanks are skipped,
// then an optional sign, digits and at most one decimal point; the first other character ends
// it (an "e" too: there is no exponent). A text that starts with no number (also an empty
// text) counts as 0. A number too large for a double is infinite with its sign, so that every
// range check refuses it; callers check the range before they convert to a field's type.
double LeadingNumber(const QString& text);
// The same, and none when the text starts with no number: an entry that must say whether
// anything was typed.
std::optional<double> LeadingNumberOf(const QString& text);
