/*
 * Makes display text from stored values: floats in fixed notation whatever the locale, text fields
 * by decoding them, trimming the end and then escaping what is left.
 */
#include "cli/ValueText.h"

#include <charconv>
#include <cmath>

QString FloatText(float value) {
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    // The largest float needs 39 digits before the point and a sign, which fits.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // to_chars writes no terminating zero, so the length comes from result.ptr.
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString TrimmedFieldText(const TextField& field) {
    QString text = TextFieldToString(field);
    while (text.endsWith(QLatin1Char(' ')) || text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

QString FieldText(const TextField& field) {
    const QString text = TrimmedFieldText(field);
    QString shown;
    for (const QChar c : text) {
        // A tab inside the text becomes \x09.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}
