// The window readable in any palette: the grey reference cells of the channel grid, a marked
// (not yet sent) cell and the "COM Port" caption keep their texts readable against what is
// painted behind them, in the light default palette, a dark Fusion palette and a high-contrast
// one, also when the palette changes while the window is shown.
#include <cmath>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QtTest>

#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/grid/GridControl.h"
#include "ui/grid/MarkedLook.h"

namespace {

// WCAG 2: the relative luminance of an sRGB colour, and the contrast ratio of two colours.
double Channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Channel(colour.red()) + 0.7152 * Channel(colour.green()) +
           0.0722 * Channel(colour.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kLeastContrast = 4.5;

QPalette DarkFusion() {
    QPalette palette;
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    const QColor text(230, 230, 230);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    return palette;
}

QPalette HighContrast() {
    // White on black, as the desktops' high-contrast themes give it.
    QPalette palette(Qt::white, Qt::black, QColor(200, 200, 200), QColor(128, 128, 128),
                     QColor(160, 160, 160), Qt::white, Qt::yellow, Qt::black, Qt::black);
    palette.setColor(QPalette::Highlight, Qt::cyan);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

// What the widget paints at a point of it, painted with its parent so that a background it
// leaves to the parent shows.
QColor PaintedAt(QWidget& widget, QPoint at) {
    QWidget* parent = widget.parentWidget();
    const QImage image = parent->grab().toImage();
    return image.pixelColor(widget.mapTo(parent, at) * image.devicePixelRatio());
}

// Types the digits over the box's text and leaves the box, which takes the edit.
void TypeOver(QLineEdit& box, const QString& digits) {
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::keyClick(&box, Qt::Key_End);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, digits);
    box.clearFocus();
}

} // namespace

class PalettesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readable_data();
    void readable();

private:
    std::unique_ptr<WindowRig> rig_;
    QString serialNumber_; // as the module holds it
    QPalette before_;
};

void PalettesTest::init() {
    before_ = QApplication::palette();
    // An RX-830 (card 5) found: its channel grid has the range and unit columns.
    rig_ = std::make_unique<WindowRig>(kEnglish);
    rig_->AddPort(1, QStringLiteral("ttyT1")).AddModule(5, 4);
    rig_->bus.SetInstant(true);
    rig_->window.Load();
    rig_->window.resize(1400, 700);
    rig_->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig_->window));
    rig_->Find<QPushButton>("cmdSearch")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!rig_->engine.Busy(), 20000);
    QCOMPARE(rig_->table.ModuleCount, 1);
    // A serial number typed and not sent: its box is marked.
    auto* pages = rig_->Find<QTabBar>("TabStrip1");
    pages->setCurrentIndex(2);
    auto* number = rig_->Find<QLineEdit>("txtModuleNumber");
    QTRY_VERIFY(number->isVisible());
    serialNumber_ = number->text();
    QVERIFY(serialNumber_ != QStringLiteral("4711"));
    TypeOver(*number, QStringLiteral("4711"));
    QTRY_VERIFY(number->font().bold());
    pages->setCurrentIndex(0);
}

void PalettesTest::cleanup() {
    rig_.reset();
    QApplication::setPalette(before_);
}

void PalettesTest::readable_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light default") << QPalette();
    QTest::newRow("dark Fusion") << DarkFusion();
    QTest::newRow("high contrast") << HighContrast();
}

void PalettesTest::readable() {
    QFETCH(QPalette, palette);
    // Set while the window is shown, as a desktop's theme change comes.
    QApplication::setPalette(palette);
    QApplication::processEvents();

    auto* grid = rig_->Find<GridControl>("MSHGridOperate");
    auto* view = grid->findChild<QTableView*>();
    QTRY_VERIFY(grid->isVisible());
    const QColor text = view->palette().color(QPalette::Active, QPalette::Text);
    const QImage cells = view->viewport()->grab().toImage();
    // Columns 14 (range) and 15 (unit) of the channel rows 2 and 5, away from the current cell.
    for (const int col : {14, 15}) {
        QVERIFY(grid->ColWidth(col) > 0);
        for (const int row : {2, 5}) {
            const QRect cell = view->visualRect(view->model()->index(row - 1, col - 1));
            QVERIFY(view->viewport()->rect().contains(cell));
            QVERIFY(!grid->CellText(row, col).isEmpty());
            // A corner of the cell, inside its grid lines, holds no text.
            const QColor behind =
                cells.pixelColor((cell.topLeft() + QPoint(2, 2)) * cells.devicePixelRatio());
            QCOMPARE(behind, grid->CellColour(row, col));
            QVERIFY2(Contrast(text, behind) >= kLeastContrast,
                     qPrintable(QStringLiteral("cell (%1, %2): text %3 on %4, ratio %5")
                                    .arg(row)
                                    .arg(col)
                                    .arg(text.name(), behind.name())
                                    .arg(Contrast(text, behind), 0, 'f', 2)));
        }
    }
    // The reference cells stand apart from the other cells.
    QVERIFY(grid->CellColour(2, 14) != view->palette().color(QPalette::Active, QPalette::Base));

    // A value not yet sent keeps its text readable on its tint.
    const QColor marked = MarkedBackground(view->palette());
    QVERIFY2(Contrast(text, marked) >= kLeastContrast,
             qPrintable(QStringLiteral("marked: %1 on %2").arg(text.name(), marked.name())));

    // The marked box of the information page: its text on its tint, the tint of the palette
    // now.
    auto* number = rig_->Find<QLineEdit>("txtModuleNumber");
    QVERIFY(number->font().bold());
    const QColor numberText = number->palette().color(QPalette::Active, QPalette::Text);
    const QColor numberBase = number->palette().color(QPalette::Active, QPalette::Base);
    QCOMPARE(numberBase, MarkedBackground(number->parentWidget()->palette()));
    QVERIFY2(Contrast(numberText, numberBase) >= kLeastContrast,
             qPrintable(QStringLiteral("marked box: %1 on %2, ratio %3")
                            .arg(numberText.name(), numberBase.name())
                            .arg(Contrast(numberText, numberBase), 0, 'f', 2)));

    // Typed back as the module holds it, the box has its page's palette again, the tint gone.
    rig_->Find<QTabBar>("TabStrip1")->setCurrentIndex(2);
    QTRY_VERIFY(number->isVisible());
    TypeOver(*number, serialNumber_);
    QTRY_VERIFY(!number->font().bold());
    QCOMPARE(number->palette().color(QPalette::Active, QPalette::Base),
             number->parentWidget()->palette().color(QPalette::Active, QPalette::Base));

    // The caption box of the port list: its text on what shows behind it.
    auto* caption = rig_->Find<QLineEdit>("Text1");
    QCOMPARE(caption->text(), QStringLiteral("COM Port"));
    const QColor captionText = caption->palette().color(QPalette::Active, QPalette::Text);
    const QColor captionBehind = PaintedAt(*caption, QPoint(1, 1));
    QVERIFY2(Contrast(captionText, captionBehind) >= kLeastContrast,
             qPrintable(QStringLiteral("caption: %1 on %2, ratio %3")
                            .arg(captionText.name(), captionBehind.name())
                            .arg(Contrast(captionText, captionBehind), 0, 'f', 2)));
    // It looks like the caption it is, not like a box to type in: the area shows through it.
    QCOMPARE(captionBehind, PaintedAt(*caption, QPoint(-2, 1)));
}

QTEST_MAIN(PalettesTest)
#include "tst_ui_palettes.moc"
