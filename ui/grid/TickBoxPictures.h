#pragma once

#include <QPixmap>

// The two tick-box pictures of the automatic-balance column, 16 x 19 pixels, drawn here so that
// the program carries no image files: a ticked box (the channel takes part) and an empty one.
// They need a running QGuiApplication.
QPixmap TickedBoxPicture();
QPixmap EmptyBoxPicture();
