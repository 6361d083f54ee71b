/*
 * Converts a cell's rectangle from twips to pixels and lays a widget over it, a text box in its
 * parent's coordinates or a popup in screen coordinates.
 */
#include "ui/grid/CellPlacement.h"

#include <algorithm>

#include <QScreen>
#include <QWidget>

#include "ui/grid/GridControl.h"
#include "ui/grid/Twips.h"

namespace {

// The box sits inside the cell's borders, by these margins in twips.
constexpr int kLeftInset = 32;
constexpr int kTopInset = 8;
constexpr int kWidthLess = 50;
constexpr int kHeightLess = 24;

} // namespace

void PlaceOverCell(QWidget& box, const GridControl& grid, int row, int col) {
    const QRect cell = grid.CellGeometry(row, col); // twips, from the grid's top left
    QWidget* frame = box.parentWidget();
    // mapTo() needs the box's parent to be an ancestor of the grid; a box without a parent takes
    // the grid's own position.
    const QPoint origin = frame ? grid.mapTo(frame, QPoint(0, 0)) : grid.pos();
    box.setGeometry(origin.x() + Twips(&grid, cell.left() + kLeftInset),
                    origin.y() + Twips(&grid, cell.top() + kTopInset),
                    std::max(Twips(&grid, cell.width() - kWidthLess), 0),
                    std::max(Twips(&grid, cell.height() - kHeightLess), 0));
}

void PlacePopupOverCell(QWidget& popup, const GridControl& grid, int row, int col) {
    const QRect cell = grid.CellGeometry(row, col);
    // A cell without area gives no place to open at, so the popup stays where it is.
    if (cell.isEmpty())
        return;
    const QPoint topLeft =
        grid.mapToGlobal(QPoint(Twips(&grid, cell.left()), Twips(&grid, cell.top())));
    QRect placed(topLeft,
                 QSize(std::max(popup.width(), Twips(&grid, cell.width())), popup.height()));
    if (const QScreen* screen = grid.screen()) {
        const QRect room = screen->availableGeometry();
        // Right before left, and bottom before top: a popup larger than the screen keeps its top
        // left corner visible and runs over the far edges.
        placed.moveRight(std::min(placed.right(), room.right()));
        placed.moveLeft(std::max(placed.left(), room.left()));
        placed.moveBottom(std::min(placed.bottom(), room.bottom()));
        placed.moveTop(std::max(placed.top(), room.top()));
    }
    popup.setGeometry(placed);
}
