#include "model/LeadingNumber.h"

std::optional<double> LeadingNumberOf(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto digitAt = [&](qsizetype k) { return k < n && text.at(k) >= u'0' && text.at(k) <= u'9'; };
    while (i < n && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    bool anyDigit = false;
    while (digitAt(i)) {
        ++i;
        anyDigit = true;
    }
    if (i < n && text.at(i) == u'.') {
        ++i;
        while (digitAt(i)) {
            ++i;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    // What is left are digits with a sign and a point, so a failed conversion is a value out of
    // range: Qt gives an infinity for one too large and 0 for one too small, both what we want.
    return QStringView(text).mid(start, i - start).toDouble();
}

double LeadingNumber(const QString& text) {
    return LeadingNumberOf(text).value_or(0.0);
}
