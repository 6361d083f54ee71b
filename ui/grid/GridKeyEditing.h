#pragma once

#include <QChar>
#include <QObject>

// What the editors of a grid tell it about its cells, so that a key raises a click or a
// double-click only where the mouse's would open what the key asks for. The editing itself
// stays with the grid's Click and DoubleClick: this only answers questions.
class GridKeyEditing : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether a double-click on the cell opens a text box whose first key may be `typed`.
    virtual bool OpensTextBoxWith(int row, int col, QChar typed) = 0;
    // Whether a click on the cell fills a list of values to pick from.
    virtual bool OpensList(int row, int col) = 0;
    // Opens the list that the click just filled, with the keyboard in it.
    virtual void DropDownList() = 0;
};
