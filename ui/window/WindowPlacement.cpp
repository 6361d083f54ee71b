#include "ui/window/WindowPlacement.h"

#include <algorithm>

#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Device-independent pixels: the title bars of the common window managers are 24 to 37 high.
constexpr int kTitleBarAllowance = 38;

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
    QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    frame.setTop(std::max(frame.top(), kTitleBarAllowance));
    window.setGeometry(StartGeometry(wanted,
                                     window.minimumSizeHint().expandedTo(window.minimumSize()),
                                     screen->availableGeometry(), frame));
}
