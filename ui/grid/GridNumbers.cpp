/*
 * Converts typed numbers to 32-bit whole numbers or to display text. Both scaling routines end in
 * Rounded, which holds the range check, so they differ only in the precision of the product.
 * Single guards the narrowing to float for the routines that work in single precision.
 */
#include "ui/grid/GridNumbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace GridNumbers {

namespace {

// The value in single precision, or nullopt when it has none (too large, not finite).
std::optional<float> Single(double value) {
    // Tested before the cast: converting a double beyond float's range is undefined.
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(value);
}

} // namespace

std::optional<int32_t> Rounded(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double whole = std::nearbyint(value);
    // Checked after rounding: 2147483647.4 becomes 2147483647 and fits, 2147483647.5 becomes
    // 2147483648 and is refused.
    if (whole < double(std::numeric_limits<int32_t>::min()) ||
        whole > double(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return int32_t(whole);
}

std::optional<int32_t> ScaledInSingle(double value, int scale) {
    const std::optional<float> single = Single(value);
    if (!single)
        return std::nullopt;
    const float product = *single * float(scale);
    // A value that fits a float can still overflow once multiplied.
    if (!std::isfinite(product))
        return std::nullopt;
    return Rounded(double(std::nearbyint(product)));
}

std::optional<int32_t> ScaledInDouble(double value, int scale) {
    return Rounded(value * double(scale));
}

QString SingleText(double value) {
    const std::optional<float> single = Single(value);
    if (!single)
        return QStringLiteral("0");
    // Even the largest float, 39 digits in plain form, fits in 64 characters.
    std::array<char, 64> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), *single,
                                            std::chars_format::fixed);
    if (error != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(digits.data(), qsizetype(end - digits.data()));
}

} // namespace GridNumbers
