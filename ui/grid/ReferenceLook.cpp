#include "ui/grid/ReferenceLook.h"

namespace {

// 25 of 255 steps from the background to the text: white becomes RGB(230, 230, 230).
constexpr double kShade = 25.0 / 255.0;

int Mix(int from, int to) {
    return int(from + (to - from) * kShade + 0.5);
}

} // namespace

QColor ReferenceBackground(const QPalette& palette) {
    const QColor from = palette.color(QPalette::Active, QPalette::Base);
    const QColor to = palette.color(QPalette::Active, QPalette::Text);
    return QColor(Mix(from.red(), to.red()), Mix(from.green(), to.green()),
                  Mix(from.blue(), to.blue()));
}
