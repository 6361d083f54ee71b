#pragma once

class GridControl;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

// Small builders shared by the pages.
GridControl* NamedGrid(const char* name, QWidget* parent);
QPushButton* NamedButton(const QString& name, const QString& text, QWidget* parent);
// A text box that floats over a grid cell; hidden until an edit starts.
QLineEdit* FloatingEditor(const char* name, QWidget* parent);
