#pragma once

#include <QString>

// The number at the start of a text, as the number boxes read it: leading blanks are skipped,
// then an optional sign, digits, an optional decimal part and exponent; whatever follows is
// ignored. A text that starts with no number (also an empty text) counts as 0.
double LeadingNumber(const QString& text);
