#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include "tests/ui/ModalAnswerer.h"
#include "ui/grid/GridControl.h"

// What the tests of the non-operate and calibration grids share: an answerer of the modal
// windows that also fills input boxes, and real mouse input on grid cells.

// Answers every modal window: a message box with OK, the input box with the next queued answer
// (Cancel when none is queued), a file dialog with the file set. Records what each showed.
class BoxAnswerer : public QObject {
public:
    struct Seen {
        QString Title;
        QString Text; // the message, or the input box's prompt
        QString Default;
        QString Detail; // a message box's detailed text
    };

    BoxAnswerer() {
        connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::Look);
        timer_.start(5);
    }

    QList<Seen> seen;
    QStringList answers;
    QString file;

private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.append({box->windowTitle(), box->text(), {}, box->detailedText()});
            box->buttons().first()->click();
        } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            seen.append({input->windowTitle(), input->labelText(), input->textValue()});
            if (answers.isEmpty()) {
                input->reject();
            } else {
                input->setTextValue(answers.takeFirst());
                input->accept();
            }
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            ModalAnswerer::ChooseFile(*files, file);
        }
    }

    QTimer timer_;
};

inline QTableView* ViewOf(GridControl& grid) {
    return grid.findChild<QTableView*>();
}

inline QPoint CentreOf(GridControl& grid, int row, int col) {
    QTableView* view = ViewOf(grid);
    return view->visualRect(view->model()->index(row - 1, col - 1)).center();
}

// Where the cell is drawn, in the coordinates of another widget of the window.
inline QRect ShownCell(GridControl& grid, int row, int col, QWidget* in) {
    QTableView* view = ViewOf(grid);
    const QRect cell = view->visualRect(view->model()->index(row - 1, col - 1));
    return {view->viewport()->mapTo(in, cell.topLeft()), cell.size()};
}

// A press on one cell and the release on another of the same column: the rows between are
// selected and the grid raises its click.
inline void DragDown(GridControl& grid, int fromRow, int toRow, int col) {
    QWidget* surface = ViewOf(grid)->viewport();
    QTest::mousePress(surface, Qt::LeftButton, {}, CentreOf(grid, fromRow, col));
    for (int row = fromRow + 1; row <= toRow; ++row)
        QTest::mouseMove(surface, CentreOf(grid, row, col));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, CentreOf(grid, toRow, col));
}

inline void DoubleClick(GridControl& grid, int row, int col) {
    QWidget* surface = ViewOf(grid)->viewport();
    QTest::mouseClick(surface, Qt::LeftButton, {}, CentreOf(grid, row, col));
    QTest::mouseDClick(surface, Qt::LeftButton, {}, CentreOf(grid, row, col));
}

inline QStringList Row(const GridControl& grid, int row) {
    QStringList texts;
    for (int col = 0; col < grid.Cols(); ++col)
        texts << grid.CellText(row, col);
    return texts;
}
