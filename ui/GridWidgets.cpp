#include "ui/GridWidgets.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "ui/Twips.h"

QTableWidget* NamedGrid(const char* name, QWidget* parent) {
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(QString::fromLatin1(name));
    // Row 0 and column 0 are the grid's own header cells, as the pages address them.
    grid->horizontalHeader()->setVisible(false);
    grid->verticalHeader()->setVisible(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Room for the header row and about six channel rows.
    grid->setMinimumHeight(Twips(grid, 2800));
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
