/*
 * Exercises GridControl through its own calls and through mouse and key events sent to the table
 * view inside it. The grid counts its fixed row and column as 0 while the view's model starts
 * after them, so grid cell (r, c) is model index (r - 1, c - 1). Recorder logs the notifications
 * as they come, and the expected lists fix their order: the leave of the old cell, the click, then
 * the double-click. The tests on grid_ get a new one from init() and lose it in cleanup(), so
 * changes of shape or width do not carry over.
 */
#include <climits>

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

#include "ui/grid/GridControl.h"
#include "ui/grid/TickBoxPictures.h"

namespace {

// Every notification with the cells it found: the current cell (and for a click the selection
// end) at the moment it was raised.
struct Recorder {
    QStringList events;

    // The lambdas hold this recorder and the grid by address, and the connections last as long as
    // the grid. The recorder must therefore stay where it was built, and the grid must raise
    // nothing once the recorder is gone.
    explicit Recorder(GridControl& grid) {
        // The cell is read while the notification is being raised. An entry "leave 1,1" therefore
        // proves that the old cell was still current, which a look at the grid afterwards could
        // not show.
        QObject::connect(&grid, &GridControl::LeaveCell, [this, &grid] {
            events << QStringLiteral("leave %1,%2").arg(grid.Row()).arg(grid.Col());
        });
        QObject::connect(&grid, &GridControl::Click, [this, &grid] {
            events << QStringLiteral("click %1,%2 to %3,%4")
                          .arg(grid.Row())
                          .arg(grid.Col())
                          .arg(grid.RowEnd())
                          .arg(grid.ColEnd());
        });
        QObject::connect(&grid, &GridControl::DoubleClick, [this, &grid] {
            events << QStringLiteral("double %1,%2").arg(grid.Row()).arg(grid.Col());
        });
    }
};

QTableView* ViewOf(GridControl& grid) {
    return grid.findChild<QTableView*>();
}

QWidget* Surface(GridControl& grid) {
    // A scroll area takes its mouse events on the viewport, so clicks are sent there and their
    // positions are counted from its corner, not from the grid's.
    return ViewOf(grid)->viewport();
}

// Where the view draws the cell, in its viewport.
QRect ShownRect(GridControl& grid, int row, int col) {
    QTableView* view = ViewOf(grid);
    // Valid for rows and columns from 1 on: the fixed ones have no model index, and an invalid
    // index gives an empty rectangle.
    return view->visualRect(view->model()->index(row - 1, col - 1));
}

QPoint CentreOf(GridControl& grid, int row, int col) {
    return ShownRect(grid, row, col).center();
}

// One pixel in twips, and a twip for the rounding.
int Tolerance(const QWidget& widget) {
    // At 96 dots an inch this is 1440 / 96 + 1 = 16 twips. Widths are set in twips but drawn in
    // whole pixels, so an exact comparison would depend on the screen.
    return 1440 / widget.logicalDpiX() + 1;
}

// Editors that open a list from column 2 and, from column 4, a text box that takes digits: what
// the grid asks them, and the box a double-click on column 4 opens.
class FakeEditors : public GridKeyEditing {
public:
    // The box is a hidden child of the grid, so it is deleted with the grid. Making it the context
    // of the connection ends the double-click handler with it.
    explicit FakeEditors(GridControl& grid) : GridKeyEditing(&grid), box(new QLineEdit(&grid)) {
        box->hide();
        grid.SetKeyEditing(this);
        QObject::connect(&grid, &GridControl::DoubleClick, box, [this, &grid] {
            if (grid.Col() != 4)
                return;
            box->setText(grid.Text());
            // The cell's text comes up selected, so a digit that follows replaces it: with "12" in
            // the cell, key 7 leaves "7" and not "127".
            box->selectAll();
            box->show();
            box->setFocus();
        });
    }

    // Asked with the character typed, before any box opens. A decimal point is no digit, so the
    // grid must leave that key alone even in column 4.
    bool OpensTextBoxWith(int, int col, QChar typed) override {
        return col == 4 && typed.isDigit();
    }
    bool OpensList(int, int col) override { return col == 2; }
    void DropDownList() override {
        if (log)
            *log << QStringLiteral("list");
    }

    QLineEdit* box;
    // Points at the recorder's own list, so that "list" lands among the clicks and its place after
    // them is checked too. While it is null, the opening of a list goes unrecorded.
    QStringList* log = nullptr;
};

// Counts the paintings of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the paint event go on to the widget, so counting does not change what is
        // drawn.
        return false;
    }
};

} // namespace

class GridControlTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void shapeKeepsTheCellsInside();
    void linearIndex_data();
    void linearIndex();
    void accessOutside_data();
    void accessOutside();
    void linearIndexOutside_data();
    void linearIndexOutside();
    void fixedRowAndColumnAreTheHeaders();
    void hiddenColumnKeepsItsCells();
    void geometryInTwips();
    void geometryFollowsScrolling();
    void rowsFollowTheFont();
    void click_data();
    void click();
    void pressOutsideTheCellsDoesNothing();
    void doubleClick_data();
    void doubleClick();
    void twoSlowClicksAreTwoClicks();
    void dragSelectsRows_data();
    void dragSelectsRows();
    void dragPastTheEdges();
    void shiftClickExtendsTheSelection();
    void keys_data();
    void keys();
    void editKeys_data();
    void editKeys();
    void editKeysWithoutEditors();
    void clickHandlerMayMoveTheCell();
    void programMovesRaiseNothing();
    void fillSelection_data();
    void fillSelection();
    void alignment();
    void colourAndPicture();
    void buildWithRedrawOff();
    void scrollsInsteadOfGrowing();
    void leaveCellHandlerMayShrinkTheGrid();

private:
    GridControl* grid_ = nullptr;
};

// A shown grid of 9 rows and 6 columns, 1000 twips each, the first cell current.
void GridControlTest::init() {
    // Qt Test calls this before each test function and again for each data row. The columns must
    // exist before their widths are set, since a width for a column outside the grid is ignored.
    grid_ = new GridControl;
    grid_->SetRows(9);
    grid_->SetCols(6);
    for (int c = 0; c < 6; ++c)
        grid_->SetColWidth(c, 1000);
    // Six columns of 1000 twips take about 400 pixels at 96 dots an inch, so empty space remains
    // to the right of the last one. The tests that press or drag past the cells rely on such
    // space.
    grid_->resize(900, 500);
    grid_->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid_));
}

void GridControlTest::cleanup() {
    delete grid_;
    grid_ = nullptr;
}

void GridControlTest::shapeKeepsTheCellsInside() {
    GridControl grid;
    grid.SetRows(3);
    grid.SetCols(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            grid.SetCellText(r, c, QStringLiteral("%1%2").arg(r).arg(c));
    grid.SetRow(2);
    grid.SetCol(2);

    // Column 2, the current one, is removed here. The current cell must move to the last column
    // left, 1, while the cells of the columns kept hold their text.
    grid.SetCols(2);
    QCOMPARE(grid.Cols(), 2);
    QCOMPARE(grid.CellText(2, 1), QStringLiteral("21"));
    QCOMPARE(grid.Col(), 1);
    grid.SetCols(3);
    QCOMPARE(grid.CellText(2, 2), QString()); // a column removed comes back empty
    QCOMPARE(grid.CellText(1, 1), QStringLiteral("11"));

    // Rows follow the same rule as columns, and the end of the selection is pulled in along with
    // the current row.
    grid.SetRows(2);
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(grid.RowEnd(), 1);
    grid.SetRows(3);
    QCOMPARE(grid.CellText(2, 0), QString());

    // A grid keeps at least its fixed row: 0 and negative counts both give one row, whose cells
    // survive.
    grid.SetRows(0);
    QCOMPARE(grid.Rows(), 1);
    grid.SetRows(-4);
    QCOMPARE(grid.Rows(), 1);
    QCOMPARE(grid.CellText(0, 1), QStringLiteral("01"));
}

void GridControlTest::linearIndex_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    // The index runs along the rows, header cells included: row * columns + column. With 17
    // columns, 56 is 3 * 17 + 5, row 3 and column 5, and the last cell is 16 * 17 + 16 = 288.
    QTest::newRow("corner") << 0 << 0 << 0;
    QTest::newRow("last header") << 16 << 0 << 16;
    QTest::newRow("first label") << 17 << 1 << 0;
    QTest::newRow("first channel cell") << 18 << 1 << 1;
    QTest::newRow("CH3 gain") << 56 << 3 << 5;
    QTest::newRow("last cell") << 288 << 16 << 16;
}

void GridControlTest::linearIndex() {
    QFETCH(int, index);
    QFETCH(int, row);
    QFETCH(int, col);
    GridControl grid;
    grid.SetRows(17);
    grid.SetCols(17);
    // Written by index and read by cell, then the other way round, so that both ways of access
    // must agree on the same cell.
    grid.SetTextAt(index, QStringLiteral("by index"));
    QCOMPARE(grid.CellText(row, col), QStringLiteral("by index"));
    grid.SetCellText(row, col, QStringLiteral("by cell"));
    QCOMPARE(grid.TextAt(index), QStringLiteral("by cell"));
}

void GridControlTest::accessOutside_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("row -1") << -1 << 0;
    QTest::newRow("col -1") << 0 << -1;
    QTest::newRow("row = rows") << 5 << 1;
    QTest::newRow("col = cols") << 1 << 4;
    QTest::newRow("both past") << 5 << 4;
    QTest::newRow("far away") << 900 << 900;
}

// The grid has 5 rows and 4 columns; nothing outside reaches a cell inside.
void GridControlTest::accessOutside() {
    QFETCH(int, row);
    QFETCH(int, col);
    GridControl grid;
    grid.SetRows(5);
    grid.SetCols(4);
    grid.SetRow(2);
    grid.SetCol(3);

    grid.SetCellText(row, col, QStringLiteral("x"));
    grid.SetCellColour(row, col, Qt::red);
    grid.SetCellPicture(row, col, TickedBoxPicture());
    grid.SetCellAlignment(row, col, GridAlignment::Centre);
    // The row and column operations, with whichever of the two is outside.
    const bool rowOutside = row < 0 || row >= 5;
    // A row of the table may have only one coordinate outside. The single-coordinate calls below
    // need one that is surely outside, so a valid one is replaced by -1: for (5, 1) they get row 5
    // and column -1, for (1, 4) row -1 and column 4.
    const int outsideRow = rowOutside ? row : -1;
    const int outsideCol = rowOutside && col >= 0 && col < 4 ? -1 : col;
    // Unlike SetRows and SetCols, which pull the current cell inside, these setters ignore a
    // coordinate outside. The current cell and the selection end must still be (2, 3) afterwards.
    grid.SetColAlignment(outsideCol, GridAlignment::Centre);
    grid.SetColWidth(outsideCol, 0);
    grid.SetRow(outsideRow);
    grid.SetCol(outsideCol);
    grid.SetRowEnd(outsideRow);
    grid.SetColEnd(outsideCol);

    QCOMPARE(grid.CellText(row, col), QString());
    QVERIFY(!grid.CellColour(row, col).isValid());
    QVERIFY(grid.CellPicture(row, col).isNull());
    // A column outside reads as width 0, the value also used for a hidden one. The loop further
    // down checks that the width of 0 set above hid no real column.
    QCOMPARE(grid.ColWidth(outsideCol), 0);
    QCOMPARE(grid.ColAlignment(outsideCol), GridAlignment::LeftCentre);
    QVERIFY(grid.CellGeometry(row, col).isNull());
    QCOMPARE(grid.Row(), 2);
    QCOMPARE(grid.Col(), 3);
    QCOMPARE(grid.RowEnd(), 2);
    QCOMPARE(grid.ColEnd(), 3);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(grid.CellText(r, c), QString());
            QVERIFY(!grid.CellColour(r, c).isValid());
            QVERIFY(grid.CellPicture(r, c).isNull());
            QCOMPARE(grid.CellAlignment(r, c), GridAlignment::LeftCentre);
            QVERIFY(grid.ColWidth(c) > 0);
        }
    }
}

void GridControlTest::linearIndexOutside_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    // 5 rows of 4 columns have the indexes 0 to 19, so 20 is the first one past the end. The two
    // extreme values check that the range test itself holds at the limits of int.
    QTest::newRow("rows x cols") << 20;
    QTest::newRow("INT_MAX") << INT_MAX;
    QTest::newRow("INT_MIN") << INT_MIN;
}

void GridControlTest::linearIndexOutside() {
    QFETCH(int, index);
    GridControl grid;
    grid.SetRows(5);
    grid.SetCols(4);
    grid.SetTextAt(index, QStringLiteral("x"));
    QCOMPARE(grid.TextAt(index), QString());
    // Reads every cell, so a write that was wrapped or clamped into the grid would show.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(grid.TextAt(i), QString());
}

// Row 0 and column 0 stay in place while the rest scrolls: they are the view's headers.
void GridControlTest::fixedRowAndColumnAreTheHeaders() {
    grid_->SetCellText(0, 3, QStringLiteral("AC耦合"));
    grid_->SetCellText(2, 0, QStringLiteral("CH2"));
    grid_->SetCellText(2, 3, QStringLiteral("DC Coupling"));
    const QAbstractItemModel* model = ViewOf(*grid_)->model();
    // Section 2 of the horizontal header is grid column 3 and section 1 of the vertical header is
    // grid row 2. The model counts 8 rows and 5 columns because the fixed row and column of the 9
    // by 6 grid are left out.
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("AC耦合"));
    QCOMPARE(model->headerData(1, Qt::Vertical).toString(), QStringLiteral("CH2"));
    QCOMPARE(model->data(model->index(1, 2)).toString(), QStringLiteral("DC Coupling"));
    QCOMPARE(model->rowCount(), 8);
    QCOMPARE(model->columnCount(), 5);
}

void GridControlTest::hiddenColumnKeepsItsCells() {
    QTableView* view = ViewOf(*grid_);
    grid_->SetCellText(0, 3, QStringLiteral("Auto"));
    grid_->SetCellText(4, 3, QStringLiteral("kept"));
    grid_->SetCellText(4, 0, QStringLiteral("CH4"));

    // Width 0 hides a column without removing it. For column 0 that means hiding the whole
    // vertical header, since the view has no column for it.
    grid_->SetColWidth(3, 0);
    grid_->SetColWidth(0, 0);
    QCOMPARE(grid_->ColWidth(3), 0);
    QVERIFY(view->isColumnHidden(2));
    QVERIFY(view->verticalHeader()->isHidden());
    QCOMPARE(grid_->CellGeometry(4, 3).width(), 0);
    QCOMPARE(grid_->CellGeometry(4, 0).width(), 0);
    QCOMPARE(grid_->CellText(4, 3), QStringLiteral("kept"));
    QCOMPARE(grid_->CellText(0, 3), QStringLiteral("Auto"));
    QCOMPARE(grid_->CellText(4, 0), QStringLiteral("CH4"));

    // A rebuild of another row count keeps the column hidden.
    grid_->SetRows(17);
    QVERIFY(view->isColumnHidden(2));
    QVERIFY(view->verticalHeader()->isHidden());
    QCOMPARE(grid_->CellText(4, 3), QStringLiteral("kept"));

    grid_->SetColWidth(3, 800);
    grid_->SetColWidth(0, 600);
    QVERIFY(!view->isColumnHidden(2));
    QVERIFY(!view->verticalHeader()->isHidden());
    // The width comes back exactly as set, not as drawn. At 96 dots an inch 800 twips are 53.3
    // pixels, and 53 whole pixels would give back only 795.
    QCOMPARE(grid_->ColWidth(3), 800);
    QCOMPARE(grid_->CellText(4, 3), QStringLiteral("kept"));
}

void GridControlTest::geometryInTwips() {
    GridControl& grid = *grid_;
    // Column 2 is hidden between two visible ones, so column 3 must start right where column 1
    // ends, 1150 twips after its left edge.
    const int widths[] = {600, 1150, 0, 1100, 900, 1150};
    for (int c = 0; c < 6; ++c)
        grid.SetColWidth(c, widths[c]);
    // Lets the view handle the pending layout before positions are read.
    QCoreApplication::processEvents();
    const int tolerance = Tolerance(grid);

    const QRect label = grid.CellGeometry(1, 0);
    const QRect excitation = grid.CellGeometry(1, 1);
    const QRect hidden = grid.CellGeometry(1, 2);
    const QRect coupling = grid.CellGeometry(1, 3);
    QVERIFY(qAbs(label.width() - 600) <= tolerance);
    QVERIFY(qAbs(excitation.left() - label.left() - 600) <= tolerance);
    QVERIFY(qAbs(excitation.width() - 1150) <= tolerance);
    QCOMPARE(hidden.width(), 0);
    QVERIFY(qAbs(coupling.left() - excitation.left() - 1150) <= tolerance);
    QVERIFY(qAbs(coupling.width() - 1100) <= tolerance);

    const QRect header = grid.CellGeometry(0, 3);
    const QRect second = grid.CellGeometry(2, 3);
    QVERIFY(header.height() > 0);
    // Neighbours must meet without a gap: the top of row 1 is the top of the header plus its
    // height, and row 2 follows row 1 in the same way, although the header is drawn by another
    // widget.
    QVERIFY(qAbs(coupling.top() - header.top() - header.height()) <= tolerance);
    QVERIFY(qAbs(second.top() - coupling.top() - coupling.height()) <= tolerance);
    QCOMPARE(header.left(), coupling.left());

    // The same place as the view shows the cell, relative to the grid.
    QWidget* surface = Surface(grid);
    const QRect shown = ShownRect(grid, 2, 3);
    // The viewport begins after the headers, so its coordinates must be mapped to the grid before
    // they can be compared with CellGeometry, which counts from the grid's own corner.
    const QPoint topLeft = surface->mapTo(&grid, shown.topLeft());
    const QRect geometry = grid.CellGeometry(2, 3);
    const int twipsPerPixel = 1440 / grid.logicalDpiX();
    QVERIFY(qAbs(geometry.left() - topLeft.x() * twipsPerPixel) <= tolerance);
    QVERIFY(qAbs(geometry.top() - topLeft.y() * twipsPerPixel) <= tolerance);
    QVERIFY(qAbs(geometry.height() - shown.height() * twipsPerPixel) <= tolerance);
}

void GridControlTest::geometryFollowsScrolling() {
    // 60 rows do not fit into the 500 pixels of the grid, which gives the scroll bar a range to
    // move in.
    grid_->SetRows(60);
    QCoreApplication::processEvents();
    const QRect first = grid_->CellGeometry(1, 2);
    const QRect second = grid_->CellGeometry(2, 2);
    QScrollBar* bar = ViewOf(*grid_)->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // One step scrolls by one row, so row 2 comes to stand where row 1 stood. Row 1 still reports
    // a place, now above its old one, though it has left the view.
    bar->setValue(bar->value() + bar->singleStep());
    QCOMPARE(grid_->CellGeometry(2, 2).top(), first.top());
    QVERIFY(grid_->CellGeometry(1, 2).top() < first.top());
    QCOMPARE(grid_->CellGeometry(2, 2).height(), second.height());
}

void GridControlTest::rowsFollowTheFont() {
    const int before = grid_->CellGeometry(2, 1).height();
    QFont font = grid_->font();
    // A font set in points returns -1 for its own pixelSize, so the real size is asked of
    // QFontInfo before it is tripled.
    font.setPixelSize(QFontInfo(font).pixelSize() * 3);
    grid_->setFont(font);
    const QRect header = grid_->CellGeometry(0, 1);
    const QRect cell = grid_->CellGeometry(2, 1);
    // More than double is asked for, not triple, because whatever space a row keeps around its
    // text need not grow with the font. The height is read at once, so the new font must take
    // effect without waiting for events.
    QVERIFY(cell.height() > before * 2);
    QCOMPARE(header.height(), cell.height());
}

void GridControlTest::click_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("events");
    // The leave comes first and still names the old cell; the click names the new one. A click on
    // the cell that is already current raises no leave.
    QTest::newRow("another cell") << 3 << 2 << int(Qt::LeftButton)
                                  << QStringList{"leave 1,1", "click 3,2 to 3,2"};
    QTest::newRow("the current cell")
        << 1 << 1 << int(Qt::LeftButton) << QStringList{"click 1,1 to 1,1"};
    QTest::newRow("last cell") << 8 << 5 << int(Qt::LeftButton)
                               << QStringList{"leave 1,1", "click 8,5 to 8,5"};
    QTest::newRow("right button") << 3 << 2 << int(Qt::RightButton) << QStringList{};
}

void GridControlTest::click() {
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, button);
    QFETCH(QStringList, events);
    Recorder recorder(*grid_);
    QTest::mouseClick(Surface(*grid_), Qt::MouseButton(button), {}, CentreOf(*grid_, row, col));
    QCOMPARE(recorder.events, events);
    // The row without events names the cell pressed, not the cell expected, so the current cell is
    // compared only where a click was due.
    if (!events.isEmpty()) {
        QCOMPARE(grid_->Row(), row);
        QCOMPARE(grid_->Col(), col);
    }
}

void GridControlTest::pressOutsideTheCellsDoesNothing() {
    grid_->SetRows(3);
    Recorder recorder(*grid_);
    QTableView* view = ViewOf(*grid_);
    const QRect last = ShownRect(*grid_, 2, 5);
    // With 3 rows the last visible cell is (2, 5), and 20 pixels below it lies empty space. The
    // release on its own further down checks that no click is raised without a press on a cell.
    QTest::mouseClick(Surface(*grid_), Qt::LeftButton, {}, QPoint(10, last.bottom() + 20));
    QTest::mouseDClick(Surface(*grid_), Qt::LeftButton, {}, QPoint(10, last.bottom() + 20));
    QTest::mouseRelease(Surface(*grid_), Qt::LeftButton, {}, QPoint(10, last.bottom() + 20));
    QTest::mouseClick(Surface(*grid_), Qt::LeftButton, {}, QPoint(last.right() + 20, 5));
    QHeaderView* headers = view->horizontalHeader();
    // The headers are widgets with viewports of their own, so presses on the fixed row and column
    // have to be sent there.
    QTest::mouseClick(headers->viewport(), Qt::LeftButton, {},
                      QPoint(headers->sectionViewportPosition(2) + 5, headers->height() / 2));
    QHeaderView* labels = view->verticalHeader();
    QTest::mouseClick(labels->viewport(), Qt::LeftButton, {},
                      QPoint(labels->width() / 2, labels->sectionViewportPosition(1) + 5));
    QCOMPARE(recorder.events, QStringList{});
    QCOMPARE(grid_->Row(), 1);
    QCOMPARE(grid_->Col(), 1);
}

void GridControlTest::doubleClick_data() {
    QTest::addColumn<bool>("withPresses");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("events");
    const QStringList other{"leave 1,1", "click 4,3 to 4,3", "double 4,3"};
    const QStringList current{"click 1,1 to 1,1", "double 1,1"};
    // Qt delivers press, release, press, double-click, release.
    QTest::newRow("another cell, every event") << true << 4 << 3 << other;
    QTest::newRow("another cell, the double-click alone") << false << 4 << 3 << other;
    QTest::newRow("current cell, every event") << true << 1 << 1 << current;
    QTest::newRow("current cell, the double-click alone") << false << 1 << 1 << current;
}

void GridControlTest::doubleClick() {
    QFETCH(bool, withPresses);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QStringList, events);
    Recorder recorder(*grid_);
    QWidget* surface = Surface(*grid_);
    const QPoint at = CentreOf(*grid_, row, col);
    // Both ways must give the same list, with one click and one double-click. When the
    // double-click event comes alone, it has to raise the leave and the click itself; after a full
    // click it must not raise the click a second time.
    if (withPresses) {
        QTest::mouseClick(surface, Qt::LeftButton, {}, at);
        QTest::mousePress(surface, Qt::LeftButton, {}, at);
    }
    QTest::mouseDClick(surface, Qt::LeftButton, {}, at);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, at);
    QCOMPARE(recorder.events, events);
}

void GridControlTest::twoSlowClicksAreTwoClicks() {
    Recorder recorder(*grid_);
    QTest::mouseClick(Surface(*grid_), Qt::LeftButton, {}, CentreOf(*grid_, 2, 2));
    QTest::mouseClick(Surface(*grid_), Qt::LeftButton, {}, CentreOf(*grid_, 2, 2));
    // Without a double-click event, two presses stay two clicks. The second raises no leave,
    // because the cell is already current.
    QCOMPARE(recorder.events, (QStringList{"leave 1,1", "click 2,2 to 2,2", "click 2,2 to 2,2"}));
}

void GridControlTest::dragSelectsRows_data() {
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("down") << 2 << 5 << QStringList{"leave 1,1", "click 2,4 to 5,4"};
    // An upward drag keeps its direction: the pressed row 6 stays current and the end is row 3.
    // Code that uses the selection must accept an end before its start.
    QTest::newRow("up") << 6 << 3 << QStringList{"leave 1,1", "click 6,4 to 3,4"};
}

void GridControlTest::dragSelectsRows() {
    QFETCH(int, fromRow);
    QFETCH(int, toRow);
    QFETCH(QStringList, events);
    Recorder recorder(*grid_);
    QWidget* surface = Surface(*grid_);
    QTest::mousePress(surface, Qt::LeftButton, {}, CentreOf(*grid_, fromRow, 4));
    // The pointer visits each row in turn, the last included: from 6 to 3 the step is -1 and the
    // moves go to 5, 4 and 3.
    const int step = toRow > fromRow ? 1 : -1;
    for (int r = fromRow + step; r != toRow + step; r += step)
        QTest::mouseMove(surface, CentreOf(*grid_, r, 4));
    QCOMPARE(recorder.events, QStringList{"leave 1,1"}); // nothing more until the release
    QTest::mouseRelease(surface, Qt::LeftButton, {}, CentreOf(*grid_, toRow, 4));
    QCOMPARE(recorder.events, events);

    // The fill uses what the drag selected, so it also proves that the selection outlives the
    // release. Column 3 is checked to stay empty because only column 4 was dragged over.
    grid_->FillSelection(QStringLiteral("10Hz"));
    for (int r = 1; r < grid_->Rows(); ++r) {
        const bool inside = r >= qMin(fromRow, toRow) && r <= qMax(fromRow, toRow);
        QCOMPARE(grid_->CellText(r, 4), inside ? QStringLiteral("10Hz") : QString());
        QCOMPARE(grid_->CellText(r, 3), QString());
    }
}

// Past the last row and column, shown with empty space after them, the drag ends on them.
void GridControlTest::dragPastTheEdges() {
    Recorder recorder(*grid_);
    QWidget* surface = Surface(*grid_);
    const QPoint from = CentreOf(*grid_, 2, 4);
    QTest::mousePress(surface, Qt::LeftButton, {}, from);
    // Two pixels above the bottom edge there is still viewport but no cell, since the 9 rows end
    // earlier. The end must stay on row 8 there and outside the widget alike.
    QTest::mouseMove(surface, QPoint(from.x(), surface->height() - 2));
    QCOMPARE(grid_->RowEnd(), 8);
    QTest::mouseMove(surface, QPoint(from.x(), surface->height() + 30));
    QCOMPARE(grid_->RowEnd(), 8);
    QTest::mouseMove(surface, QPoint(surface->width() + 30, surface->height() + 30));
    QTest::mouseRelease(surface, Qt::LeftButton, {},
                        QPoint(surface->width() + 30, surface->height() + 30));
    QCOMPARE(recorder.events, (QStringList{"leave 1,1", "click 2,4 to 8,5"}));
}

void GridControlTest::shiftClickExtendsTheSelection() {
    Recorder recorder(*grid_);
    QTest::mouseClick(Surface(*grid_), Qt::LeftButton, {}, CentreOf(*grid_, 2, 4));
    // Shift keeps (2, 4) current and moves only the end, so no leave is raised, yet the click
    // still reports the longer selection.
    QTest::mouseClick(Surface(*grid_), Qt::LeftButton, Qt::ShiftModifier, CentreOf(*grid_, 6, 4));
    QCOMPARE(recorder.events, (QStringList{"leave 1,1", "click 2,4 to 2,4", "click 2,4 to 6,4"}));
}

void GridControlTest::keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QRect>("selection"); // current row and column, row end and column end
    const int none = int(Qt::NoModifier);
    const int shift = int(Qt::ShiftModifier);
    const QStringList leave{"leave 2,2"};
    QTest::newRow("down") << int(Qt::Key_Down) << none << leave
                          << QRect(QPoint(3, 2), QPoint(3, 2));
    QTest::newRow("up") << int(Qt::Key_Up) << none << leave << QRect(QPoint(1, 2), QPoint(1, 2));
    // From column 2 the next visible column is 4, since the test hides column 3.
    QTest::newRow("right skips the hidden column")
        << int(Qt::Key_Right) << none << leave << QRect(QPoint(2, 4), QPoint(2, 4));
    QTest::newRow("left") << int(Qt::Key_Left) << none << leave
                          << QRect(QPoint(2, 1), QPoint(2, 1));
    QTest::newRow("end") << int(Qt::Key_End) << none << leave << QRect(QPoint(2, 5), QPoint(2, 5));
    QTest::newRow("ctrl end") << int(Qt::Key_End) << int(Qt::ControlModifier) << leave
                              << QRect(QPoint(8, 5), QPoint(8, 5));
    // Extending moves the end alone. The current cell stays, so there is no leave to raise.
    QTest::newRow("shift down extends")
        << int(Qt::Key_Down) << shift << QStringList{} << QRect(QPoint(2, 2), QPoint(3, 2));
    QTest::newRow("a letter") << int(Qt::Key_A) << none << QStringList{}
                              << QRect(QPoint(2, 2), QPoint(2, 2));
}

// From cell (2, 2), with column 3 hidden; keys move but never click.
void GridControlTest::keys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, events);
    QFETCH(QRect, selection);
    // The moves made here by call raise nothing, and the recorder is connected only after them, so
    // its list holds what the key caused.
    grid_->SetColWidth(3, 0);
    grid_->SetRow(2);
    grid_->SetCol(2);
    Recorder recorder(*grid_);
    QTest::keyClick(ViewOf(*grid_), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(recorder.events, events);
    QCOMPARE(QRect(QPoint(grid_->Row(), grid_->Col()), QPoint(grid_->RowEnd(), grid_->ColEnd())),
             selection);
}

void GridControlTest::editKeys_data() {
    QTest::addColumn<QRect>("from"); // current row and column, row end and column end
    QTest::addColumn<bool>("clickedFirst");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("box"); // the text box's text; empty: not shown
    // The rectangle is only a carrier for four numbers: left() is the row, top() the column,
    // right() the end row and bottom() the end column.
    const QRect cell22(QPoint(2, 2), QPoint(2, 2));
    const QRect cell24(QPoint(2, 4), QPoint(2, 4));
    const QRect rows24(QPoint(2, 4), QPoint(5, 4));
    const int none = int(Qt::NoModifier);
    const QStringList open22{"click 2,2 to 2,2", "double 2,2"};
    QTest::newRow("enter") << cell22 << false << int(Qt::Key_Return) << none << open22 << "";
    QTest::newRow("keypad enter") << cell22 << false << int(Qt::Key_Enter)
                                  << int(Qt::KeypadModifier) << open22 << "";
    QTest::newRow("f2") << cell22 << false << int(Qt::Key_F2) << none << open22 << "";
    // The click already raised for this cell counts, so Enter adds the double-click alone, just as
    // a second press of the mouse would.
    QTest::newRow("enter after a click of the cell")
        << cell22 << true << int(Qt::Key_Return) << none << QStringList{"double 2,2"} << "";
    // For several rows Enter acts like the end of a drag: one click that carries the selection,
    // and no double-click, because an editor opens for one cell only.
    QTest::newRow("enter on rows selected, as a drag ends")
        << rows24 << false << int(Qt::Key_Return) << none << QStringList{"click 2,4 to 5,4"} << "";
    // Columns selected sideways do not count as such a selection. The end falls back to the
    // current cell, and the events are those of a single cell.
    QTest::newRow("enter on columns selected: the current cell alone")
        << QRect(QPoint(2, 2), QPoint(2, 5)) << false << int(Qt::Key_Return) << none << open22
        << "";
    QTest::newRow("space") << cell22 << false << int(Qt::Key_Space) << none
                           << QStringList{"click 2,2 to 2,2"} << "";
    QTest::newRow("space on rows selected")
        << rows24 << false << int(Qt::Key_Space) << none << QStringList{"click 2,4 to 5,4"} << "";
    // The click comes before the list opens, so a click handler has prepared the cell by then.
    // Where the editors report no list, as in column 4, F4 raises nothing, not even the click.
    QTest::newRow("f4 on a list") << cell22 << false << int(Qt::Key_F4) << none
                                  << QStringList{"click 2,2 to 2,2", "list"} << "";
    QTest::newRow("alt down on a list")
        << cell22 << false << int(Qt::Key_Down) << int(Qt::AltModifier)
        << QStringList{"click 2,2 to 2,2", "list"} << "";
    QTest::newRow("f4 on rows selected of a list")
        << QRect(QPoint(2, 2), QPoint(4, 2)) << false << int(Qt::Key_F4) << none
        << QStringList{"click 2,2 to 4,2", "list"} << "";
    QTest::newRow("f4 without a list")
        << cell24 << false << int(Qt::Key_F4) << none << QStringList{} << "";
    QTest::newRow("alt f4 is the window's")
        << cell22 << false << int(Qt::Key_F4) << int(Qt::AltModifier) << QStringList{} << "";
    QTest::newRow("digit on a text box") << cell24 << false << int(Qt::Key_7) << none
                                         << QStringList{"click 2,4 to 2,4", "double 2,4"} << "7";
    // A digit starts typing in one cell, so the rows selected are dropped before the click: it
    // reports 2,4 to 2,4 and not 5,4 as Enter does.
    QTest::newRow("digit on rows selected: the current cell alone")
        << rows24 << false << int(Qt::Key_3) << none
        << QStringList{"click 2,4 to 2,4", "double 2,4"} << "3";
    QTest::newRow("point the box does not take")
        << cell24 << false << int(Qt::Key_Period) << none << QStringList{} << "";
    QTest::newRow("digit without a text box") << QRect(QPoint(2, 5), QPoint(2, 5)) << false
                                              << int(Qt::Key_7) << none << QStringList{} << "";
    QTest::newRow("enter on a hidden column") << QRect(QPoint(2, 3), QPoint(2, 3)) << false
                                              << int(Qt::Key_Return) << none << QStringList{} << "";
    QTest::newRow("enter on the header row") << QRect(QPoint(0, 2), QPoint(0, 2)) << false
                                             << int(Qt::Key_Return) << none << QStringList{} << "";
}

// The keys that edit raise the notifications the mouse does, for the current cell; column 3 is
// hidden.
void GridControlTest::editKeys() {
    QFETCH(QRect, from);
    QFETCH(bool, clickedFirst);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, events);
    QFETCH(QString, box);
    // The focus widget at the end can only be the box if the window is active, so activation is
    // awaited before anything else.
    grid_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(grid_));
    grid_->SetColWidth(3, 0);
    grid_->SetCellText(2, 4, QStringLiteral("12"));
    FakeEditors editors(*grid_);
    // This click is made before the recorder exists, so it counts for the grid but stays out of
    // the expected events.
    if (clickedFirst)
        QTest::mouseClick(Surface(*grid_), Qt::LeftButton, {},
                          CentreOf(*grid_, from.left(), from.top()));
    // SetRow and SetCol collapse the selection to the current cell, so the ends have to be set
    // after both.
    grid_->SetRow(from.left());
    grid_->SetCol(from.top());
    grid_->SetRowEnd(from.right());
    grid_->SetColEnd(from.bottom());
    grid_->setFocus();
    Recorder recorder(*grid_);
    editors.log = &recorder.events;
    QTest::keyClick(ViewOf(*grid_), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(recorder.events, events);
    // A hidden box reads as an empty string here, so a box that opened for the wrong key would
    // fail even where no text is expected.
    QCOMPARE(editors.box->isVisible() ? editors.box->text() : QString(), box);
    if (!box.isEmpty())
        QCOMPARE(QApplication::focusWidget(), editors.box);
}

// Without editors that answer for the cells, only the clicks and double-clicks are raised; a
// digit goes on to the window as before.
void GridControlTest::editKeysWithoutEditors() {
    grid_->SetRow(2);
    grid_->SetCol(4);
    Recorder recorder(*grid_);
    QTest::keyClick(ViewOf(*grid_), Qt::Key_F4);
    // The event is built by hand because keyClick does not hand its event back. Left unaccepted, a
    // key event goes on to the parent widget, which is how the digit gets past the grid.
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QCoreApplication::sendEvent(ViewOf(*grid_), &digit);
    QVERIFY(!digit.isAccepted());
    QCOMPARE(recorder.events, QStringList{});
    QTest::keyClick(ViewOf(*grid_), Qt::Key_Return);
    QCOMPARE(recorder.events, (QStringList{"click 2,4 to 2,4", "double 2,4"}));
}

// A click handler that makes another cell current takes the double-click away from the cell it
// was for, by key and by mouse alike.
void GridControlTest::clickHandlerMayMoveTheCell() {
    grid_->SetRow(2);
    grid_->SetCol(2);
    Recorder recorder(*grid_);
    // Connected after the recorder, and Qt calls slots in the order of connection, so the click is
    // logged before the handler moves the current cell from row 2 to row 5.
    connect(grid_, &GridControl::Click, grid_, [this] { grid_->SetRow(5); });
    QTest::keyClick(ViewOf(*grid_), Qt::Key_Return);
    QCOMPARE(recorder.events, QStringList{"click 2,2 to 2,2"});
    QCOMPARE(grid_->Row(), 5);
    recorder.events.clear();
    // The leave now names (5, 2), the cell the handler chose. The handler moves the row again
    // during this click, so no double-click may follow for (3, 4).
    QTest::mouseDClick(Surface(*grid_), Qt::LeftButton, {}, CentreOf(*grid_, 3, 4));
    QCOMPARE(recorder.events, (QStringList{"leave 5,2", "click 3,4 to 3,4"}));
}

void GridControlTest::programMovesRaiseNothing() {
    Recorder recorder(*grid_);
    grid_->SetRow(4);
    grid_->SetCol(3);
    grid_->SetRowEnd(6);
    grid_->SetColEnd(5);
    grid_->FillSelection(QStringLiteral("x"));
    // The current cell (4, 3) falls outside here and is pulled in. That is a move by the program
    // too, so it raises no leave.
    grid_->SetRows(3);
    grid_->SetCols(3);
    grid_->SetRows(17);
    QCOMPARE(recorder.events, QStringList{});

    // Making a cell current collapses the selection to it.
    grid_->SetRow(2);
    grid_->SetRowEnd(5);
    // Changing only the column also resets the row end, from 5 back to the current row 2.
    grid_->SetCol(1);
    QCOMPARE(grid_->RowEnd(), 2);
    QCOMPARE(grid_->ColEnd(), 1);
}

void GridControlTest::fillSelection_data() {
    QTest::addColumn<QRect>("block"); // current row and column, row end and column end
    QTest::addColumn<int>("cells");
    QTest::newRow("rows 2..4 of one column") << QRect(QPoint(2, 3), QPoint(4, 3)) << 3;
    // Here the end row lies before the current one. The two-point constructor of QRect keeps the
    // corners as given, so left() is 4 and right() is 2.
    QTest::newRow("the same upwards") << QRect(QPoint(4, 3), QPoint(2, 3)) << 3;
    QTest::newRow("one cell") << QRect(QPoint(5, 5), QPoint(5, 5)) << 1;
    // Rows 1 to 2 by columns 2 to 4 are 2 * 3 = 6 cells, with the current cell in a corner other
    // than the top left.
    QTest::newRow("a block leftwards") << QRect(QPoint(1, 4), QPoint(2, 2)) << 6;
}

void GridControlTest::fillSelection() {
    QFETCH(QRect, block);
    QFETCH(int, cells);
    grid_->SetRow(block.left());
    grid_->SetCol(block.top());
    grid_->SetRowEnd(block.right());
    grid_->SetColEnd(block.bottom());
    grid_->FillSelection(QStringLiteral("100"));
    int filled = 0;
    // Starts at 0 to cover the fixed row and column as well, which the fill must not touch for
    // these blocks. The count at the end guards against a block that is worked out empty.
    for (int r = 0; r < grid_->Rows(); ++r) {
        for (int c = 0; c < grid_->Cols(); ++c) {
            const bool inside =
                r >= qMin(block.left(), block.right()) && r <= qMax(block.left(), block.right()) &&
                c >= qMin(block.top(), block.bottom()) && c <= qMax(block.top(), block.bottom());
            QCOMPARE(grid_->CellText(r, c), inside ? QStringLiteral("100") : QString());
            filled += inside;
        }
    }
    QCOMPARE(filled, cells);
    QCOMPARE(grid_->Text(), QStringLiteral("100"));
}

// Every column centred, then column 4 left-aligned, then its header centred again.
void GridControlTest::alignment() {
    for (int c = 0; c < grid_->Cols(); ++c)
        grid_->SetColAlignment(c, GridAlignment::Centre);
    // A column's alignment covers its header cell too, so the header must be centred after this
    // call; in the other order it would end up left-aligned.
    grid_->SetColAlignment(4, GridAlignment::LeftCentre);
    grid_->SetCellAlignment(0, 4, GridAlignment::Centre);
    QCOMPARE(grid_->CellAlignment(3, 4), GridAlignment::LeftCentre);
    QCOMPARE(grid_->CellAlignment(0, 4), GridAlignment::Centre);
    QCOMPARE(grid_->CellAlignment(3, 2), GridAlignment::Centre);

    const QAbstractItemModel* model = ViewOf(*grid_)->model();
    // Index (2, 3) of the model is grid cell (3, 4), and header section 3 is the header of the
    // same column. The two must differ, so the header needs an alignment of its own.
    QCOMPARE(model->data(model->index(2, 3), Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(model->headerData(3, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignCenter));
    QCOMPARE(model->data(model->index(2, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(model->headerData(2, Qt::Vertical, Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignCenter));
}

void GridControlTest::colourAndPicture() {
    const QPixmap ticked = TickedBoxPicture();
    const QPixmap empty = EmptyBoxPicture();
    QCOMPARE(ticked.size(), QSize(16, 19));
    QCOMPARE(empty.size(), QSize(16, 19));
    // Pixmaps have no comparison by content, so the images made from them are compared, here and
    // below.
    QVERIFY(ticked.toImage() != empty.toImage());

    grid_->SetCellColour(2, 5, QColor(230, 230, 230));
    grid_->SetCellPicture(1, 3, ticked);
    grid_->SetCellPicture(2, 3, empty);
    QCOMPARE(grid_->CellColour(2, 5), QColor(230, 230, 230));
    QVERIFY(!grid_->CellColour(2, 4).isValid());
    QCOMPARE(grid_->CellPicture(1, 3).toImage(), ticked.toImage());
    QCOMPARE(grid_->CellPicture(2, 3).toImage(), empty.toImage());
    QVERIFY(grid_->CellPicture(3, 3).isNull());

    const QAbstractItemModel* model = ViewOf(*grid_)->model();
    QCOMPARE(model->data(model->index(1, 4), Qt::BackgroundRole).value<QBrush>().color(),
             QColor(230, 230, 230));
    // A cell without a colour must give no value at all for the background role. Any brush
    // returned would be painted in place of the view's own background.
    QVERIFY(!model->data(model->index(1, 3), Qt::BackgroundRole).isValid());
    QCOMPARE(model->data(model->index(0, 2), Qt::DecorationRole).value<QPixmap>().toImage(),
             ticked.toImage());
    // The view shows the picture without a failure when it paints.
    grid_->repaint();
}

// A rebuild of 17 x 17 cells under redraw off tells the view nothing and draws nothing until
// redraw is on again, then tells it once.
void GridControlTest::buildWithRedrawOff() {
    QTableView* view = ViewOf(*grid_);
    PaintCounter painted;
    // The filter sits on the viewport, where the cells are painted, and not on the view around it.
    // Qt drops the filter when the counter is destroyed.
    view->viewport()->installEventFilter(&painted);
    QSignalSpy cellReports(view->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy headerReports(view->model(), &QAbstractItemModel::headerDataChanged);

    grid_->SetRedraw(false);
    QVERIFY(!grid_->Redraw());
    grid_->SetRows(17);
    grid_->SetCols(17);
    for (int r = 0; r < 17; ++r)
        for (int c = 0; c < 17; ++c)
            grid_->SetCellText(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    for (int c = 0; c < 17; ++c) {
        grid_->SetColWidth(c, 600);
        grid_->SetColAlignment(c, GridAlignment::Centre);
    }
    for (int r = 1; r < 17; ++r)
        grid_->SetCellColour(r, 11, QColor(230, 230, 230));
    // Gives a paint request that was queued in spite of redraw being off the chance to arrive;
    // without this the count of 0 would prove nothing.
    QCoreApplication::processEvents();
    QCOMPARE(cellReports.count(), 0);
    QCOMPARE(headerReports.count(), 0);
    QCOMPARE(painted.paints, 0);

    grid_->SetRedraw(true);
    // One report covers all changes: from (0, 0) to (15, 15), the 16 by 16 cells that remain of 17
    // by 17 without the fixed ones. The headers take two reports, one for each orientation.
    QCOMPARE(cellReports.count(), 1);
    const QModelIndex topLeft = cellReports.at(0).at(0).value<QModelIndex>();
    const QModelIndex bottomRight = cellReports.at(0).at(1).value<QModelIndex>();
    QCOMPARE(QPoint(topLeft.row(), topLeft.column()), QPoint(0, 0));
    QCOMPARE(QPoint(bottomRight.row(), bottomRight.column()), QPoint(15, 15));
    QCOMPARE(headerReports.count(), 2);
    const QAbstractItemModel* model = view->model();
    QCOMPARE(model->data(model->index(15, 15)).toString(), QStringLiteral("16.16"));
    QCOMPARE(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("0.5"));
    // Painting follows from the event loop some time after redraw is turned on, so the check is
    // repeated until it holds or times out.
    QTRY_VERIFY(painted.paints > 0);
}

void GridControlTest::scrollsInsteadOfGrowing() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new GridControl(&window);
    layout->addWidget(grid);
    grid->SetRows(101);
    grid->SetCols(17);
    window.resize(600, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int allRows = 101 * ViewOf(*grid)->rowHeight(0);
    // In a layout, size hints that grew with the rows would push the window open. They must stay
    // below a quarter of the full height, so that the window keeps its 300 pixels and the grid
    // scrolls.
    QVERIFY(window.sizeHint().height() < allRows / 4);
    QVERIFY(window.minimumSizeHint().height() < allRows / 4);
    QCOMPARE(window.height(), 300);
    QVERIFY(ViewOf(*grid)->verticalScrollBar()->maximum() > 0);

    // A drag past the bottom edge brings one more row into view with every move.
    QWidget* surface = Surface(*grid);
    QScrollBar* bar = ViewOf(*grid)->verticalScrollBar();
    QTest::mousePress(surface, Qt::LeftButton, {}, CentreOf(*grid, 1, 2));
    const QPoint below(CentreOf(*grid, 1, 2).x(), surface->height() + 10);
    QTest::mouseMove(surface, below);
    const int firstEnd = grid->RowEnd();
    const int firstScroll = bar->value();
    // Each move below the edge takes the selection one row further, so these two add 2 to the end
    // reached by the first. The release at the last point adds none.
    QTest::mouseMove(surface, below + QPoint(0, 1));
    QTest::mouseMove(surface, below + QPoint(0, 2));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, below + QPoint(0, 2));
    QCOMPARE(grid->RowEnd(), firstEnd + 2);
    QVERIFY(bar->value() > firstScroll);
    QCOMPARE(grid->Row(), 1);

    // The keyboard brings the current cell into view.
    QTest::keyClick(ViewOf(*grid), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(grid->Row(), 100);
    const QRect last = grid->CellGeometry(100, 16);
    // The height in pixels is turned into twips to match CellGeometry. Row 100 must lie wholly
    // inside it, so scrolling has to bring in the full row and not just its top.
    const int gridHeight = grid->height() * 1440 / grid->logicalDpiX();
    QVERIFY(last.top() > 0);
    QVERIFY(last.bottom() <= gridHeight);
}

// A leave-cell handler that rebuilds the grid smaller leaves the pressed cell outside: no click.
void GridControlTest::leaveCellHandlerMayShrinkTheGrid() {
    Recorder recorder(*grid_);
    // The press on (6, 2) raises the leave before the cell is made current, and by the time the
    // handler returns row 6 no longer exists. The grid has to check the cell again at that point;
    // the current row stays 1.
    connect(grid_, &GridControl::LeaveCell, grid_, [this] { grid_->SetRows(3); });
    QTest::mouseClick(Surface(*grid_), Qt::LeftButton, {}, CentreOf(*grid_, 6, 2));
    QCOMPARE(recorder.events, QStringList{"leave 1,1"});
    QCOMPARE(grid_->Row(), 1);
    QCOMPARE(grid_->Rows(), 3);
}

// Creates the QApplication and runs the slots with init() and cleanup() around each test.
QTEST_MAIN(GridControlTest)
#include "tst_ui_grid_control.moc"
