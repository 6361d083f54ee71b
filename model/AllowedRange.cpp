#include "model/AllowedRange.h"

#include "model/LanguageText.h"

namespace {

// %1 lowest, %2 highest, %3 what the limit depends on (empty or starting with its separator).
inline constexpr LanguageText Range{"允许范围：%1 .. %2%3。", "Allowed: %1 .. %2%3."};
inline constexpr LanguageText ForVersion{"（版本 %1）", " for version %1"};
inline constexpr LanguageText ForModelVersion{"（%2，版本 %1）", " for the %2 of version %1"};
inline constexpr LanguageText From{"允许范围：%1 或更大。", "Allowed: %1 or more."};
inline constexpr LanguageText Below{"允许范围：%1 或更大，小于 %2。",
                                    "Allowed: %1 or more, below %2."};

} // namespace

QString AllowedRangeText(const AllowedRange& range, int language) {
    QString basis;
    if (range.Version >= 0)
        basis = range.Model.isEmpty()
                    ? ForVersion.In(language).arg(range.Version)
                    : ForModelVersion.In(language).arg(range.Version).arg(range.Model);
    return Range.In(language).arg(range.Lowest).arg(range.Highest).arg(basis);
}

QString AllowedFromText(int64_t lowest, int language) {
    return From.In(language).arg(lowest);
}

QString AllowedDecimalsText(const QString& lowest, const QString& highest, int language) {
    return Range.In(language).arg(lowest, highest, QString());
}

QString AllowedBelowText(const QString& lowest, const QString& bound, int language) {
    return Below.In(language).arg(lowest, bound);
}
