#include "ui/pages/GridSplitter.h"

#include <QSplitter>

QSplitter* GridSplitter(const char* name, QWidget* parent) {
    auto* splitter = new QSplitter(Qt::Vertical, parent);
    splitter->setObjectName(QString::fromLatin1(name));
    splitter->setChildrenCollapsible(false);
    return splitter;
}

void ShareGridSplitter(QSplitter& splitter) {
    splitter.setStretchFactor(0, 1);
    splitter.setStretchFactor(1, 0);
}
