#pragma once

#include <QString>
#include <QStringList>

// The status of a command line that the window cannot take, as tarvex-cli and tarvex-sim have.
inline constexpr int kBadArguments = 2;

// `leftover` is what QApplication has left of the command line, the program's name taken off,
// once it has consumed Qt's own options (-platform, -style, -reverse, -qwindowgeometry, ...).
// The window takes nothing of its own past --help and --version, which are answered before, so
// whatever is left is a mistake: the one line that says so, or an empty string for none. A
// window that opened anyway would let a misspelt option pass for one understood.
QString LeftoverRefusal(const QStringList& leftover);
