#pragma once

#include <QKeySequence>
#include <QList>

// The keys of the menu entries that had none of their own. Every key the window already takes
// was looked at: Ctrl+O, Ctrl+S, Ctrl+A, Ctrl+X, Ctrl+T, Ctrl+R and F1 of the menus, Ctrl+Tab,
// Ctrl+PageUp/PageDown and Ctrl+Shift+Tab of the module tabs, F2 and F4 of the grids, Ctrl+W and
// Escape of the help window, and the platform's Ctrl+Q and Ctrl+Shift+S beside Exit and Save As.
// Ctrl+F is kept for the card filter of the frame log, and F3 with it, the platform's find-next.
namespace MenuKeys {

// A search looks at the bus afresh: F5, the key that refreshes a view everywhere.
inline const QKeySequence Search{Qt::Key_F5};
// A bridge balance changes the modules, so it asks for Ctrl as well: Ctrl+B.
inline const QKeySequence Balance{Qt::CTRL | Qt::Key_B};
// The frame log, "L" for log: Ctrl+L.
inline const QKeySequence FrameLog{Qt::CTRL | Qt::Key_L};

} // namespace MenuKeys

// The program's own key first, so that the menu shows it where users of the program look for
// it, then the platform's keys for the same command that are neither empty nor already there.
QList<QKeySequence> WithPlatformKeys(const QKeySequence& own, const QList<QKeySequence>& platform);
