#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Where the window opens when no earlier run has left its place: as big as its contents ask,
// but with its title bar and frame inside the screen's available area (the desktop's panels
// left out), and centred there. A window whose minimum is larger than that area keeps its
// minimum and opens at the area's top left, so that its title bar can be reached.
//
// The geometry is that of the window's inside, as QWidget::setGeometry takes it.
QRect StartGeometry(QSize wanted, QSize minimum, const QRect& available, const QMargins& frame);

// A geometry that an earlier run left, or that the window grew to, brought inside the area:
// no larger than the area leaves inside the frame (but never below the minimum), then moved
// the least that puts the frame inside, or at the area's top left where it cannot fit.
QRect FitGeometry(const QRect& geometry, QSize minimum, const QRect& available,
                  const QMargins& frame);

// The frame that the window has, or, where the window manager has not told it yet, one of the
// usual size.
QMargins FrameAllowance(const QWidget& window);

// The window, unless maximised, full screen or minimised, brought inside its screen's available
// area by FitGeometry.
void KeepOnScreen(QWidget& window);

// The window on the screen it will open on. Before it is shown the window manager has not told
// the frame, so a title bar of the usual height is counted.
void PlaceOnScreen(QWidget& window, QSize wanted);
