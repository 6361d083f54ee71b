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

// The window on the screen it will open on. Before it is shown the window manager has not told
// the frame, so a title bar of the usual height is counted.
void PlaceOnScreen(QWidget& window, QSize wanted);
