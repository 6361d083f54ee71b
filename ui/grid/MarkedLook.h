#pragma once

#include <QColor>
#include <QPalette>

// How a marked value stands out: bold, on the palette's own background tinted towards amber.
// The tint is light, so the palette's text keeps its contrast in a dark palette as in a light
// one, and its hue is not the selection's, so a marked cell is not taken for a selected one.
QColor MarkedBackground(const QPalette& palette, QPalette::ColorRole base = QPalette::Base);
