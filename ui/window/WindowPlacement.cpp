#include "ui/window/WindowPlacement.h"

#include <algorithm>

#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Device-independent pixels: the title bars of the common window managers are 24 to 37 high,
// their borders up to 8 wide.
constexpr int kTitleBarAllowance = 38;
constexpr int kBorderAllowance = 8;

int StartAt(int areaStart, int areaLength, int before, int after, int length) {
    const int room = areaLength - before - after;
    return areaStart + before + std::max((room - length) / 2, 0);
}

} // namespace

QRect StartGeometry(QSize wanted, QSize minimum, const QRect& available, const QMargins& frame) {
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    const QSize size = wanted.boundedTo(room).expandedTo(minimum);
    return {StartAt(available.x(), available.width(), frame.left(), frame.right(), size.width()),
            StartAt(available.y(), available.height(), frame.top(), frame.bottom(), size.height()),
            size.width(), size.height()};
}

void PlaceOnScreen(QWidget& window, QSize wanted) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QMargins told =
        window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    const QMargins frame(
        std::max(told.left(), kBorderAllowance), std::max(told.top(), kTitleBarAllowance),
        std::max(told.right(), kBorderAllowance), std::max(told.bottom(), kBorderAllowance));
    window.setGeometry(StartGeometry(wanted,
                                     window.minimumSizeHint().expandedTo(window.minimumSize()),
                                     screen->availableGeometry(), frame));
}
