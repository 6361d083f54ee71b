#pragma once

class GridControl;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

// The channel rows that a page grid keeps in sight at least, where the screen has the room.
inline constexpr int kGridMinimumRows = 6;

// Small builders shared by the pages.
GridControl* NamedGrid(const char* name, QWidget* parent);
QPushButton* NamedButton(const QString& name, const QString& text, QWidget* parent);
// A text box that floats over a grid cell; hidden until an edit starts.
QLineEdit* FloatingEditor(const char* name, QWidget* parent);
