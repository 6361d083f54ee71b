#include "ui/grid/GridWidgets.h"

#include <QLineEdit>
#include <QPushButton>

#include "ui/grid/GridControl.h"
#include "ui/grid/Twips.h"

GridControl* NamedGrid(const char* name, QWidget* parent) {
    auto* grid = new GridControl(parent);
    grid->setObjectName(QString::fromLatin1(name));
    // Room for the header row and three channel rows; more scroll. A taller minimum would push
    // the window past the height of a laptop screen.
    grid->setMinimumHeight(Twips(grid, 1350));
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
