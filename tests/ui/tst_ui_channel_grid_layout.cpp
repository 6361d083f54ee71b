/*
 * Checks what BuildChannelGrid makes of a module record, a balance mask, a language and two tick
 * pictures: the number of rows, the cell texts, the column widths, the colours and the pictures.
 * Most tests take the start-up record, change its option codes, build into a bare GridControl and
 * read the cells back, so no window is needed. A column counts as hidden when its width is 0, and
 * its cells are still filled. The last two tests go through a whole window, where ShowChnGrid must
 * bring the grid, the page title and the message preview up to date together.
 */
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "model/ModuleTable.h"
#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/channel/ChannelGrid.h"
#include "ui/channel/ChannelGridLayout.h"
#include "ui/grid/GridControl.h"
#include "ui/grid/TickBoxPictures.h"
#include "ui/pages/ChannelPage.h"

namespace {

// Short names for the text languages. The window tests below pass kEnglish or kSimplified to
// WindowRig instead, so the two kinds of constant are kept apart.
constexpr UiLanguage kChinese = UiLanguage::Chinese;
constexpr UiLanguage kEnglishTexts = UiLanguage::English;

// Returns a copy of the first module as InitialiseModules leaves it. The table is local, so the
// record has to leave by value.
ModuleRecord StartUpRecord() {
    ModuleTable table;
    table.InitialiseModules();
    return table.Modules[0];
}

// A record of a model on which every kind of setting is programmable.
ModuleRecord EverySetting(int typeCode, int channels) {
    // Starting from the start-up record leaves the channel values at their defaults, so a test
    // depends just on the codes set here. A code of 0 would turn its column into "No Setup", which
    // is why noSetupColumnHides can clear one code and expect one column to go.
    ModuleRecord record = StartUpRecord();
    record.TypeCode = uint8_t(typeCode);
    record.ChannelCount = int16_t(channels);
    record.ExcitationType = 2;
    record.BalanceType = 1;
    record.ACType = 1;
    record.GainType = 2;
    record.FilterType = 1;
    record.HoldType = 1;
    record.ZeroType = 1;
    record.AdjustType = 1;
    record.IntegralType = 1;
    return record;
}

// The order matters: the ticked picture comes first, the empty box second.
TickPictures Ticks() {
    return {TickedBoxPicture(), EmptyBoxPicture()};
}

// Takes the width as the sign of visibility, since a hidden column stays in the grid with width 0
// and keeps its index.
QList<int> ShownColumns(const GridControl& grid) {
    QList<int> shown;
    for (int c = 0; c < grid.Cols(); ++c)
        if (grid.ColWidth(c) > 0)
            shown << c;
    return shown;
}

// Reads hidden columns too, so a comparison covers all 17 cells of a row whatever the model shows.
QStringList RowTexts(const GridControl& grid, int row) {
    QStringList texts;
    for (int c = 0; c < grid.Cols(); ++c)
        texts << grid.CellText(row, c);
    return texts;
}

// Compares pixels through QImage, as QPixmap has no equality of its own. The null check keeps two
// missing pictures from passing as equal.
bool SamePicture(const QPixmap& a, const QPixmap& b) {
    return !a.isNull() && a.toImage() == b.toImage();
}

// Drops the white space, so the comparison does not depend on how the label groups its bytes.
QString Hex(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

} // namespace

// Qt Test runs the private slots as test functions and feeds each one the rows of the slot with
// the same name plus "_data". Every test builds its own grid and record, so none relies on the
// order.
class ChannelGridLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void shapePerModel_data();
    void shapePerModel();
    void headers_data();
    void headers();
    void buildWidthsOfTheShownColumns();
    void noSetupColumnHides_data();
    void noSetupColumnHides();
    void hiddenColumnOpensAgainWhenTheRulesGiveAWidth();
    void channelCountOutsideTheModel_data();
    void channelCountOutsideTheModel();
    void cellsOfTheStartUpRecord_data();
    void cellsOfTheStartUpRecord();
    void alignmentAndGreyReferenceCells();
    void ticksFollowTheBalanceMask_data();
    void ticksFollowTheBalanceMask();
    void pageCaption_data();
    void pageCaption();
    void rebuildShowsThePreviewAndTheCaption();
    void calibrationToggle();
};

void ChannelGridLayoutTest::shapePerModel_data() {
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<int>("channels");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QList<int>>("shown");
    const QList<int> plain{0, 1, 2, 4, 5, 6, 10};
    // The models with reference values add the tick column 3, the range (14) and the unit (15).
    // The other reference columns, 11 to 13 and 16, stay closed on these models too.
    const QList<int> reference{0, 1, 2, 3, 4, 5, 6, 10, 14, 15};
    const struct {
        const char* name;
        int code;
        int channels;
        bool reference;
    } models[] = {
        {"RX-710", 0, 4, false}, {"RX-720", 1, 8, false},  {"RX-930", 2, 16, false},
        {"RX-820", 3, 8, true},  {"RX-830", 4, 16, true},  {"RX-720K", 5, 8, false},
        {"RX-920", 6, 8, false}, {"RX-720M", 7, 8, false}, {"RX-930M", 8, 16, false},
    };
    for (const auto& model : models) {
        for (UiLanguage language : {kChinese, kEnglishTexts}) {
            QTest::addRow("%s %s", model.name, language == kChinese ? "zh" : "en")
                << model.code << model.channels << language
                << (model.reference ? reference : plain);
        }
    }
}

// Nine models in two languages give 18 rows. The language must not change the shape, so both are
// held to the same list of shown columns.
void ChannelGridLayoutTest::shapePerModel() {
    QFETCH(int, typeCode);
    QFETCH(int, channels);
    QFETCH(UiLanguage, language);
    QFETCH(QList<int>, shown);
    GridControl grid;
    BuildChannelGrid(grid, EverySetting(typeCode, channels), -1, language, Ticks());
    // Row 0 holds the headers, so a model of 16 channels has 17 rows and channel r stands in row
    // r.
    QCOMPARE(grid.Rows(), channels + 1);
    QCOMPARE(grid.Cols(), 17);
    QCOMPARE(grid.CellText(0, 0), QString());
    for (int r = 1; r <= channels; ++r)
        QCOMPARE(grid.CellText(r, 0), QStringLiteral("CH%1").arg(r));
    QCOMPARE(ShownColumns(grid), shown);
    // The hidden columns keep their cells.
    QVERIFY(!grid.CellText(1, 7).isEmpty());
    QVERIFY(!grid.CellText(1, 16).isEmpty());
}

void ChannelGridLayoutTest::headers_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QStringList>("headers");
    QTest::newRow("Chinese") << kChinese
                             << QStringList{"",         "激励",       "桥平衡",   "自动平衡",
                                            "AC耦合",   "放大倍数",   "截止频率", "同步采保",
                                            "零点调整", "增益调整",   "积分",     "桥型",
                                            "应变系数", "灵敏度mv/V", "最大量程", "单位",
                                            "类型"};
    QTest::newRow("English")
        << kEnglishTexts
        << QStringList{"",        "Excitation", "Balance",     "Auto",        "Coupling", "Gain",
                       "Cut off", "SSH",        "Zero Adjust", "Gain Adjust", "Integral", "Bridge",
                       "Coef.",   "S. (mv/V)",  "Range",       "Unit",        "Type"};
}

// Uses a model with reference columns, but compares the hidden headers as well.
void ChannelGridLayoutTest::headers() {
    QFETCH(UiLanguage, language);
    QFETCH(QStringList, headers);
    GridControl grid;
    BuildChannelGrid(grid, EverySetting(4, 16), -1, language, Ticks());
    QCOMPARE(RowTexts(grid, 0), headers);
}

void ChannelGridLayoutTest::buildWidthsOfTheShownColumns() {
    GridControl grid;
    BuildChannelGrid(grid, EverySetting(4, 16), -1, kEnglishTexts, Ticks());
    // A 0 is a hidden column. Columns 7 to 9 are 0 although EverySetting makes hold, zero and gain
    // adjustment programmable: their width does not follow from their option codes here.
    const QList<int> expected{600, 1150, 1150, 800, 1150, 1150, 1100, 0, 0,
                              0,   1150, 0,    0,   0,    900,  500,  0};
    QList<int> widths;
    for (int c = 0; c < 17; ++c)
        widths << grid.ColWidth(c);
    QCOMPARE(widths, expected);
}

void ChannelGridLayoutTest::noSetupColumnHides_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<int>("column");
    for (UiLanguage language : {kChinese, kEnglishTexts}) {
        const char* lang = language == kChinese ? "zh" : "en";
        QTest::addRow("excitation %s", lang) << language << 1;
        QTest::addRow("balance %s", lang) << language << 2;
        QTest::addRow("coupling %s", lang) << language << 4;
        QTest::addRow("gain %s", lang) << language << 5;
        QTest::addRow("cut-off %s", lang) << language << 6;
        QTest::addRow("integral %s", lang) << language << 10;
    }
}

void ChannelGridLayoutTest::noSetupColumnHides() {
    QFETCH(UiLanguage, language);
    QFETCH(int, column);
    ModuleRecord record = EverySetting(1, 8);
    // Indexed by grid column, so that a data row can name the column whose option code it clears.
    // The null entries are columns that no data row uses; a new row for one of them would need its
    // pointer first, or the next line writes through null.
    uint8_t* codes[] = {nullptr,
                        &record.ExcitationType,
                        &record.BalanceType,
                        nullptr,
                        &record.ACType,
                        &record.GainType,
                        &record.FilterType,
                        nullptr,
                        nullptr,
                        nullptr,
                        &record.IntegralType};
    *codes[column] = 0;
    GridControl grid;
    BuildChannelGrid(grid, record, -1, language, Ticks());
    QCOMPARE(grid.CellText(1, column),
             language == kChinese ? QStringLiteral("无程序设置") : QStringLiteral("No Setup"));
    QCOMPARE(grid.ColWidth(column), 0);
    // The model shows seven columns when everything is programmable, so exactly one may have gone.
    QCOMPARE(ShownColumns(grid).size(), 6);
}

// Builds into the same grid three times. A width of 0 left by an earlier build must not stick, and
// columns opened by one model must close for the next.
void ChannelGridLayoutTest::hiddenColumnOpensAgainWhenTheRulesGiveAWidth() {
    GridControl grid;
    ModuleRecord record = EverySetting(4, 16);
    record.GainType = 0;
    BuildChannelGrid(grid, record, -1, kEnglishTexts, Ticks());
    QCOMPARE(grid.ColWidth(5), 0);
    record.GainType = 3;
    BuildChannelGrid(grid, record, -1, kEnglishTexts, Ticks());
    QCOMPARE(grid.ColWidth(5), 1150);
    // A model without reference columns closes them again.
    record.TypeCode = 2;
    BuildChannelGrid(grid, record, -1, kEnglishTexts, Ticks());
    QCOMPARE(grid.ColWidth(3), 0);
    QCOMPARE(grid.ColWidth(14), 0);
    QCOMPARE(grid.ColWidth(15), 0);
}

// The row count follows the record between 0 and 16 channels and is held to those ends: -5 gives
// the header row alone, 900 gives 16 channels and the header, and 3 gives four rows.
void ChannelGridLayoutTest::channelCountOutsideTheModel_data() {
    QTest::addColumn<int>("channelCount");
    QTest::addColumn<int>("rows");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("-5") << -5 << 1;
    QTest::newRow("900") << 900 << 17;
    QTest::newRow("3") << 3 << 4;
}

void ChannelGridLayoutTest::channelCountOutsideTheModel() {
    QFETCH(int, channelCount);
    QFETCH(int, rows);
    GridControl grid;
    ModuleRecord record = EverySetting(2, 16);
    record.ChannelCount = int16_t(channelCount);
    BuildChannelGrid(grid, record, -1, kEnglishTexts, Ticks());
    QCOMPARE(grid.Rows(), rows);
    QCOMPARE(grid.CellText(0, 5), QStringLiteral("Gain"));
    // Without a first channel row no column is hidden for reading "no setup" there.
    if (rows == 1)
        QCOMPARE(grid.ColWidth(5), 1150);
}

void ChannelGridLayoutTest::cellsOfTheStartUpRecord_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QStringList>("row1");
    // RX-930 at its start-up values: excitation code 1 open, no balance, AC coupling, gains
    // 1,2,5,10, divisor 100, no adjustments, no integration, strain with gauge factor 2.
    QTest::newRow("Chinese") << kChinese
                             << QStringList{"CH1",        "断开",       "无程序设置", "",
                                            "AC耦合",     "1",          "1000.00000", "1",
                                            "无程序设置", "无程序设置", "无程序设置", "全桥",
                                            "2.00",       "",           "500000",     "με",
                                            "应变"};
    QTest::newRow("English") << kEnglishTexts
                             << QStringList{"CH1",         "Open",     "No Setup",   "",
                                            "AC Coupling", "1",        "1000.00000", "1",
                                            "No Setup",    "No Setup", "No Setup",   "Full",
                                            "2.00",        "",         "500000",     "με",
                                            "Strain"};
}

// The cut-off text is 100000 divided by the stored divisor: 100 gives 1000 Hz. Balance and
// integration read "No Setup" at start-up, so columns 2 and 10 drop out of the shown list.
void ChannelGridLayoutTest::cellsOfTheStartUpRecord() {
    QFETCH(UiLanguage, language);
    QFETCH(QStringList, row1);
    GridControl grid;
    BuildChannelGrid(grid, StartUpRecord(), -1, language, Ticks());
    QCOMPARE(RowTexts(grid, 1), row1);
    QCOMPARE(grid.CellText(16, 0), QStringLiteral("CH16"));
    QCOMPARE(ShownColumns(grid), QList<int>({0, 1, 4, 5, 6}));
}

void ChannelGridLayoutTest::alignmentAndGreyReferenceCells() {
    GridControl grid;
    BuildChannelGrid(grid, EverySetting(3, 8), -1, kEnglishTexts, Ticks());
    const QColor grey(230, 230, 230);
    for (int c = 0; c < 17; ++c) {
        QCOMPARE(grid.CellAlignment(0, c), GridAlignment::Centre);
        // The cut-off column is left-aligned in the channel rows but centred in the header. First
        // and last channel are sampled, to catch a loop that stops a row short.
        const GridAlignment cells = c == 6 ? GridAlignment::LeftCentre : GridAlignment::Centre;
        QCOMPARE(grid.CellAlignment(1, c), cells);
        QCOMPARE(grid.CellAlignment(8, c), cells);
        // An invalid colour means that the cell has none of its own. Grey belongs to the channel
        // rows from column 11 on, not to their headers.
        QVERIFY(!grid.CellColour(0, c).isValid());
        for (int r = 1; r <= 8; ++r) {
            if (c >= 11)
                QCOMPARE(grid.CellColour(r, c), grey);
            else
                QVERIFY(!grid.CellColour(r, c).isValid());
        }
    }
}

// Bit r - 1 of the mask belongs to row r. Mask 5 is binary 101, which ticks rows 1 and 3; 0x80
// ticks row 8; -1 has all bits set and ticks every row.
void ChannelGridLayoutTest::ticksFollowTheBalanceMask_data() {
    QTest::addColumn<int>("mask");
    QTest::addColumn<QList<int>>("ticked");
    QTest::newRow("start-up -1") << -1 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
    QTest::newRow("5") << 5 << QList<int>{1, 3};
    QTest::newRow("0") << 0 << QList<int>{};
    QTest::newRow("bit 7") << 0x80 << QList<int>{8};
}

void ChannelGridLayoutTest::ticksFollowTheBalanceMask() {
    QFETCH(int, mask);
    QFETCH(QList<int>, ticked);
    GridControl grid;
    BuildChannelGrid(grid, EverySetting(3, 8), mask, kEnglishTexts, Ticks());
    for (int r = 1; r <= 8; ++r) {
        const QPixmap expected = ticked.contains(r) ? TickedBoxPicture() : EmptyBoxPicture();
        // The row number goes into the failure message, as the loop would otherwise not tell which
        // tick was wrong.
        QVERIFY2(SamePicture(grid.CellPicture(r, 3), expected), qPrintable(QString::number(r)));
        QCOMPARE(grid.CellText(r, 3), QString());
    }
    // A model without the column shows no pictures in it.
    BuildChannelGrid(grid, EverySetting(1, 8), mask, kEnglishTexts, Ticks());
    // The grid still held pictures from the build before, so this also checks that a rebuild
    // clears them.
    QVERIFY(grid.CellPicture(1, 3).isNull());
}

// The two English captions differ in one capital letter, "Channel setup" against "Channel Setup",
// and the comparison is case-sensitive. A type code without a model gets the plain caption.
void ChannelGridLayoutTest::pageCaption_data() {
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("caption");
    const QString reference = QStringLiteral(
        "参数设置 - 灰色区域的数据为参考值，提供量程等参数与放大倍数的关系，不保存在模块中。");
    QTest::newRow("RX-820 zh") << 3 << kChinese << reference;
    QTest::newRow("RX-830 zh") << 4 << kChinese << reference;
    QTest::newRow("RX-830 en") << 4 << kEnglishTexts << "Channel setup";
    QTest::newRow("RX-930 zh") << 2 << kChinese << "参数设置";
    QTest::newRow("RX-710 en") << 0 << kEnglishTexts << "Channel Setup";
    QTest::newRow("unknown model en") << 12 << kEnglishTexts << "Channel Setup";
}

void ChannelGridLayoutTest::pageCaption() {
    QFETCH(int, typeCode);
    QFETCH(UiLanguage, language);
    QFETCH(QString, caption);
    QCOMPARE(ChannelFrameCaption(EverySetting(typeCode, 8), language), caption);
}

void ChannelGridLayoutTest::rebuildShowsThePreviewAndTheCaption() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    ChannelPage& page = rig.window.Channels();
    // A reference into the table, so the edits below reach the page without loading anything
    // again.
    ModuleRecord& record = rig.table.Current();
    record.TypeCode = 4;
    record.GainType = 4;
    record.Channels[0].Gain = 10;
    // The record was changed behind the page's back, so this one call has to refresh the title,
    // the cells and the preview label.
    page.ShowChnGrid();
    QCOMPARE(page.title(), QStringLiteral("Channel setup"));
    QCOMPARE(page.Grid().CellText(1, 5), QStringLiteral("10000"));
    // Card 0, channel 1 with gain step 10, the others at their start-up values.
    QCOMPARE(Hex(rig.Find<QLabel>("lblModuleOperateString_0")->text()),
             QStringLiteral("AAAA33001201"
                            "000000010A64000000000000"
                            "000000010064000000000000"
                            "000000010064000000000000"
                            "000000010064000000000000"
                            "B1"));
    record.TypeCode = 2;
    page.ShowChnGrid();
    // The title has to follow the model in both directions, not just on the first build.
    QCOMPARE(page.title(), QStringLiteral("Channel Setup"));
}

void ChannelGridLayoutTest::calibrationToggle() {
    WindowRig rig(kSimplified);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    ChannelPage& page = rig.window.Channels();
    // QPushButton::click() does nothing while the button is disabled.
    page.setEnabled(true); // as a search leaves it
    auto* toggle = rig.Find<QPushButton>("cmdShow");
    // isHidden() tells whether the widget itself was hidden, whereas isVisible() would also depend
    // on the window being on the screen, and this test does not show it.
    QVERIFY(!page.Grid().isHidden());
    QVERIFY(page.CalibrationGrid().isHidden());
    toggle->click();
    QVERIFY(page.Grid().isHidden());
    QVERIFY(!page.CalibrationGrid().isHidden());
    QCOMPARE(toggle->text(), QStringLiteral("隐藏校正系数"));
    // The toggle survives a rebuild of either grid.
    page.ShowChnGrid();
    QVERIFY(page.Grid().isHidden());
    toggle->click();
    QVERIFY(!page.Grid().isHidden());
    QVERIFY(page.CalibrationGrid().isHidden());
    QCOMPARE(toggle->text(), QStringLiteral("显示校正系数"));
}

// Makes a full application object, which pixmaps and widgets need before they can be created.
QTEST_MAIN(ChannelGridLayoutTest)
#include "tst_ui_channel_grid_layout.moc"
