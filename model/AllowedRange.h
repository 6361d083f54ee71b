#pragma once

#include <cstdint>

#include "model/UiLanguage.h"
#include <QString>

// The whole numbers that a box or a grid cell takes, as the rule that checks a typed value
// states them, so that a refusal can say what would have been taken. Where the limit depends on
// the module, the range carries what it depends on: the module's version and, where the model
// has a limit of its own, its name.
struct AllowedRange {
    int64_t Lowest = 0;
    int64_t Highest = 0;
    int Version = -1; // the module's version that sets the limit; -1: none does
    QString Model{};  // the model whose own limit it is; empty: every model has it

    bool Contains(int64_t value) const { return value >= Lowest && value <= Highest; }
};

// "Allowed: 0 .. 1023 for version 14." / "允许范围：0 .. 1023（版本 14）。"
QString AllowedRangeText(const AllowedRange& range, UiLanguage language);
// For values with a lower bound only: "Allowed: 0 or more."
QString AllowedFromText(int64_t lowest, UiLanguage language);
// For decimal values, each given as it is shown: "Allowed: 0 .. 655.35."
QString AllowedDecimalsText(const QString& lowest, const QString& highest, UiLanguage language);
// For decimal values from a lowest one up to, and not at, a bound: "Allowed: 0 or more, below
// 327."
QString AllowedBelowText(const QString& lowest, const QString& bound, UiLanguage language);
