#pragma once

#include <QObject>

class GridControl;
class QLineEdit;

// A text box floated over one cell of a grid while a value is typed (txtEdit, txtCalibration).
// Open places it over the cell, gives it the cell's text all selected and the focus. When the
// user leaves it (the focus goes elsewhere in the window, or Enter), Left is raised while the
// box is still shown, then the box is hidden; Escape, or Abandon from the program, hides it
// without Left.
class FloatingCellEditor : public QObject {
    Q_OBJECT
public:
    FloatingCellEditor(QLineEdit& box, GridControl& grid, QObject* parent = nullptr);

    void Open(int row, int col);
    void Abandon();
    bool IsOpen() const { return open_; }
    QLineEdit& Box() { return box_; }

signals:
    void Left();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place(int row, int col);
    void Close(bool commit);

    QLineEdit& box_;
    GridControl& grid_;
    bool open_ = false;
    int row_ = 0;
    int col_ = 0;
};
