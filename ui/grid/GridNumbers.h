#pragma once

#include <cstdint>
#include <optional>

#include <QString>

// Whole numbers for the record's 32-bit fields from the numbers typed into the value grids. Every
// routine refuses (nullopt) what is not finite or would not fit the field, so that a typed value
// never wraps into something the user did not type.
namespace GridNumbers {

// The nearest whole number, a half going to the even neighbour.
std::optional<int32_t> Rounded(double value);
// value × scale rounded, the product worked out in 32-bit float as the input box computes it
// (typed 2.675 gives 268 with scale 100, where double arithmetic would give 267).
std::optional<int32_t> ScaledInSingle(double value, int scale);
// value × scale rounded, in double precision.
std::optional<int32_t> ScaledInDouble(double value, int scale);
// The value in single precision as the input box offers it: the shortest plain decimal text
// that reads back as the same 32-bit float ("1.1", "150", "-0.05").
QString SingleText(double value);

} // namespace GridNumbers
