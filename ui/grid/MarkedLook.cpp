/*
 * Blends a palette colour a quarter of the way to amber, channel by channel: white becomes
 * RGB(255, 235, 191).
 */
#include "ui/grid/MarkedLook.h"

namespace {

constexpr double kTint = 0.25;
const QColor kAmber(255, 176, 0);

// Adding 0.5 makes the cast round to nearest.
int Mix(int from, int to) {
    return int(from + (to - from) * kTint + 0.5);
}

} // namespace

QColor MarkedBackground(const QPalette& palette, QPalette::ColorRole base) {
    const QColor from = palette.color(QPalette::Active, base);
    return QColor(Mix(from.red(), kAmber.red()), Mix(from.green(), kAmber.green()),
                  Mix(from.blue(), kAmber.blue()));
}
