#include "ui/window/ScreenRoom.h"

#include <algorithm>

#include <QLayout>
#include <QScreen>
#include <QWidget>

#include "ui/grid/GridControl.h"
#include "ui/grid/GridWidgets.h"
#include "ui/window/WindowPlacement.h"

namespace {

// The pages that are not shown keep their minimum in the page stack's cache: Qt passes a new
// minimum on only through widgets that are shown, yet the stack is as high as its highest page.
void Remeasure(QWidget& grid) {
    for (QWidget* widget = &grid; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        widget->updateGeometry();
        if (QWidget* parent = widget->parentWidget(); parent && parent->layout())
            parent->layout()->invalidate();
    }
}

} // namespace

ScreenRoom::ScreenRoom(QWidget& window, std::vector<GridControl*> grids)
    : QObject(&window), window_(window), grids_(std::move(grids)), rows_(kGridMinimumRows) {}

void ScreenRoom::Fit(bool start) {
    const QScreen* screen = window_.screen();
    if (!screen || grids_.empty())
        return;
    const QMargins frame = FrameAllowance(window_);
    const int room = screen->availableGeometry().height() - frame.top() - frame.bottom();
    const int minimum = window_.minimumSizeHint().height();
    int rowHeight = 1;
    for (const GridControl* grid : grids_)
        rowHeight = std::max(rowHeight, grid->RowHeight());
    int rows = rows_;
    if (minimum > room)
        rows = std::max(1, rows_ - (minimum - room + rowHeight - 1) / rowHeight);
    else if (rows_ < kGridMinimumRows)
        rows = std::min(kGridMinimumRows, rows_ + (room - minimum) / rowHeight);
    if (rows != rows_) {
        rows_ = rows;
        rowsChanged_ = true;
        for (GridControl* grid : grids_) {
            grid->SetMinimumRows(rows_);
            Remeasure(*grid);
        }
        return;
    }
    if (start || rowsChanged_ || window_.size() != lastSize_)
        KeepOnScreen(window_);
    rowsChanged_ = false;
    lastSize_ = window_.size();
}
