#pragma once

#include <QColor>
#include <QPalette>

// The background of the grey reference cells: the palette's own background shaded a little
// towards its text, so that the palette's text stays readable on it in a light, a dark or a
// high-contrast palette alike. On white with black text it is RGB(230, 230, 230).
QColor ReferenceBackground(const QPalette& palette);
