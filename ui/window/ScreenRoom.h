#pragma once

#include <vector>

#include <QObject>
#include <QSize>

class GridControl;
class QWidget;

// The window's smallest height kept inside its screen's available area. When what the window
// holds asks for more height than the area has (the frame log docked below the pages, a low
// screen), the page grids give up rows of their minimum, down to one, so that the room comes
// from the pages instead of from a window taller than the screen; when the room comes back, so
// do the rows. A window that has grown or moved past the area is brought back inside it, with
// its status bar.
class ScreenRoom : public QObject {
public:
    ScreenRoom(QWidget& window, std::vector<GridControl*> grids);

    // After the window's layout has settled. `start` also brings a remembered geometry inside.
    void Fit(bool start);
    // The channel rows that each grid keeps in sight at least, now.
    int MinimumRows() const { return rows_; }

private:
    QWidget& window_;
    std::vector<GridControl*> grids_;
    int rows_;
    // The rows changed: the window's minimum follows a layout pass later, and the window is
    // brought inside once it has.
    bool rowsChanged_ = false;
    QSize lastSize_;
};
