/*
 * Works out where the window's inside goes, one axis at a time, and applies it. StartGeometry and
 * FitGeometry are plain arithmetic on what they are given; PlaceOnScreen and KeepOnScreen feed
 * them the screen's available area, the window's minimum and FrameAllowance. The size is settled
 * before the position, because the minimum can push it beyond the room.
 */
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

// Centres within the room between the margins: an area of 1000 from 0 with margins 38 and 8 leaves
// 954, so a length of 600 starts at 38 + 177 = 215. A length above the room starts at the leading
// margin.
int StartAt(int areaStart, int areaLength, int before, int after, int length) {
    const int room = areaLength - before - after;
    return areaStart + before + std::max((room - length) / 2, 0);
}

// Where a length that must lie inside [areaStart, areaStart + areaLength) between margins
// `before` and `after` starts, moved as little as may be from `start`.
int KeepInside(int start, int length, int areaStart, int areaLength, int before, int after) {
    const int lowest = areaStart + before;
    const int highest = areaStart + areaLength - after - length;
    // The lower bound is applied last so that it wins when the bounds cross: area 500 from 0,
    // margins 38 and 8, length 480 give highest 12 and lowest 38, hence 38.
    return std::max(std::min(start, highest), lowest);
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

QRect FitGeometry(const QRect& geometry, QSize minimum, const QRect& available,
                  const QMargins& frame) {
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    const QSize size = geometry.size().boundedTo(room).expandedTo(minimum);
    return {KeepInside(geometry.x(), size.width(), available.x(), available.width(), frame.left(),
                       frame.right()),
            KeepInside(geometry.y(), size.height(), available.y(), available.height(), frame.top(),
                       frame.bottom()),
            size.width(), size.height()};
}

QMargins FrameAllowance(const QWidget& window) {
    const QMargins told =
        window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    // Without a native window the margins are zero and the allowances stand; a thicker frame
    // counts in full.
    return {std::max(told.left(), kBorderAllowance), std::max(told.top(), kTitleBarAllowance),
            std::max(told.right(), kBorderAllowance), std::max(told.bottom(), kBorderAllowance)};
}

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen ||
        (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    // Without a layout minimumSizeHint is (-1, -1); expanding it by minimumSize keeps the minimum
    // from being negative.
    const QRect fitted =
        FitGeometry(window.geometry(), window.minimumSizeHint().expandedTo(window.minimumSize()),
                    screen->availableGeometry(), FrameAllowance(window));
    if (fitted != window.geometry())
        window.setGeometry(fitted);
}

void PlaceOnScreen(QWidget& window, QSize wanted) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    window.setGeometry(StartGeometry(wanted,
                                     window.minimumSizeHint().expandedTo(window.minimumSize()),
                                     screen->availableGeometry(), FrameAllowance(window)));
}
