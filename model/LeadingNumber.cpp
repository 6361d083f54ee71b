#include "model/LeadingNumber.h"

double LeadingNumber(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto digitAt = [&](qsizetype k) { return k < n && text.at(k) >= u'0' && text.at(k) <= u'9'; };
    while (i < n && (text.at(i) == ' ' || text.at(i) == '\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text.at(i) == '+' || text.at(i) == '-'))
        ++i;
    bool anyDigit = false;
    while (digitAt(i)) {
        ++i;
        anyDigit = true;
    }
    if (i < n && text.at(i) == '.') {
        ++i;
        while (digitAt(i)) {
            ++i;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0.0;
    qsizetype end = i;
    if (i < n && (text.at(i) == 'e' || text.at(i) == 'E')) {
        qsizetype k = i + 1;
        if (k < n && (text.at(k) == '+' || text.at(k) == '-'))
            ++k;
        if (digitAt(k)) {
            while (digitAt(k))
                ++k;
            end = k;
        }
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toDouble(&ok);
    return ok ? value : 0.0;
}
