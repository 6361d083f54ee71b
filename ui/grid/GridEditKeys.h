#pragma once

#include <optional>

#include <QChar>

class QKeyEvent;

// The keys with which a person edits a grid's current cell instead of with the mouse.
enum class GridEditKeyKind {
    Open,  // Enter, Return, F2: what a double-click does; on several rows, the click of a drag
    Click, // Space: what a click does (a tick box toggles)
    List,  // F4, Alt+Down: the cell's list, with the keyboard in it
    Type,  // a digit, "-" or ".": the cell's text box, starting with that character
};

struct GridEditKey {
    GridEditKeyKind Kind;
    QChar Typed; // for Type
};

// Which editing key a key press is; nullopt for a key that edits nothing (the moves, letters,
// the window's shortcuts, Alt+F4 among them).
std::optional<GridEditKey> GridEditKeyOf(const QKeyEvent& key);
