#include "ui/grid/GridWidgets.h"

#include <QLineEdit>
#include <QPushButton>

#include "ui/grid/GridControl.h"

GridControl* NamedGrid(const char* name, QWidget* parent) {
    auto* grid = new GridControl(parent);
    grid->setObjectName(QString::fromLatin1(name));
    // Six channel rows in sight whatever the fonts: the height of a row follows the grid's font,
    // so a fixed height would show fewer rows with the taller fonts of many desktops.
    grid->SetMinimumRows(kGridMinimumRows);
    // A wider window widens the columns instead of leaving a grey band beside them.
    grid->SetSpreadColumns(true);
    return grid;
}

QPushButton* NamedButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

QLineEdit* FloatingEditor(const char* name, QWidget* parent) {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QString::fromLatin1(name));
    editor->setVisible(false);
    return editor;
}
