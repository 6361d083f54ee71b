/*
 * Exercises the editing paths of two grids from end to end. A test writes values into the current
 * module record through GridRig, lets the window's bridge redraw them, sends mouse and key events
 * to a grid, and then compares the record, the cell texts and often the preview labels. Edits over
 * several rows go through a modal input box, edits of one cell through a line edit laid over the
 * grid. BoxAnswerer replies to the modal boxes and logs them in its seen list, so an answer has to
 * be queued before the drag that opens the box. Each test builds its own GridRig, so no state
 * carries over.
 */
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "model/ConfigFile.h"
#include "model/ModuleTable.h"
#include "model/TypeCatalogue.h"
#include "protocol/Core.h"
#include "protocol/ExchangeEngine.h"
#include "tests/support/FakeSerialLink.h"
#include "tests/ui/CalibrationGridsTestSupport.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/grid/GridControl.h"
#include "ui/grid/Twips.h"
#include "ui/window/ConfigFileCommands.h"
#include "ui/window/MainWindow.h"

// MSHGridNoOperate and MSHGridCalibration in the whole window, driven with real mouse and key
// events offscreen: their shapes and texts per model and language, the input box for several
// rows, the text boxes over one cell, and the preview that every edit refreshes.

namespace {

constexpr uint8_t kRx710 = 0; // 4 channels
constexpr uint8_t kRx720 = 1; // 8 channels
constexpr uint8_t kRx930 = 2; // 16 channels
constexpr uint8_t kRx820 = 3; // 8 channels, eleven gains

// The window over a link without modules: the tests put the records in place themselves.
struct GridRig {
    // The order of the members matters: core holds on to link, the two references are taken from
    // core, and window is built on core. Members are destroyed in reverse, so the window goes
    // before the core it uses.
    FakeSerialLink link;
    Core core{link, [] { return QList<PortEntry>{}; }, ExchangeTiming::Fast()};
    ModuleTable& table = core.Table();
    ExchangeEngine& engine = core.Engine();
    MainWindow window{core};
    BoxAnswerer answerer;
    QTemporaryDir folder;

    explicit GridRig(int lcid) {
        // The language and the configuration path are set before Load, so that loading already
        // runs in the wanted language and with its default file in the temporary folder.
        window.SetLcidSource([lcid] { return lcid; });
        window.Config().SetDefaultPath(folder.filePath(QStringLiteral("TestConfig.cfg")));
        window.Load();
        // The port list is empty, so Load raises a message. Dropping it here lets the tests count
        // boxes from zero and read the first one as seen[0].
        answerer.seen.clear(); // the missing serial port
        window.resize(1400, 900);
        window.show();
        window.activateWindow();
        // The text boxes are checked for keyboard focus, which a widget has only in the active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Looks a widget up by its object name and type. The result is null if nothing matches, and
    // the callers use it without a check, so the names must stay in step with the window's.
    template <typename T> T* Find(const char* name) {
        return window.findChild<T*>(QLatin1String(name));
    }

    // The current record becomes a module of the type, and the grids show it.
    void UseModel(uint8_t type) {
        // Setting the type changes only the record; the bridge call brings the grids in line.
        // Tests that also fill in values call SetModelType themselves and redraw once, after the
        // last value.
        SetModelType(table.Current(), type);
        window.Bridge().ShowWholeRecord();
    }

    GridControl& NoOperate() {
        // The page has to be in front before the grid is used, since mouse events are aimed at
        // cells on the screen.
        Find<QTabBar>("TabStrip1")->setCurrentIndex(1);
        return *Find<GridControl>("MSHGridNoOperate");
    }
    GridControl& Calibration() {
        Find<QTabBar>("TabStrip1")->setCurrentIndex(0);
        // The channel page is enabled once a search has found a module.
        Find<QWidget>("Frame1")->setEnabled(true);
        auto* grid = Find<GridControl>("MSHGridCalibration");
        // isHidden asks about the grid's own state, not that of its page. The button is pressed
        // only while the grid is hidden, so a second call leaves the grid shown.
        if (grid->isHidden())
            Find<QPushButton>("cmdShow")->click();
        return *grid;
    }
    QString Preview(int group) {
        // Group 0 is the label for channels 1-4; any other number gives the one for channels 5-8.
        return Find<QLabel>(group == 0 ? "lblModuleNoOperateString_0"
                                       : "lblModuleNoOperateString_1")
            ->text();
    }
    // Takes the grid's row number, where row 0 is the header: row 1 is Channels[0]. Row 0 must not
    // be passed, as the index would wrap round to a huge one. The reference points into the record
    // that is current at the time of the call.
    ChannelRecord& Channel(int row) { return table.Current().Channels[size_t(row - 1)]; }
};

// Both ends are included and no space is put in between: "Gain Coef" from 1 to 4 gives "Gain
// Coef1" up to "Gain Coef4".
QStringList Numbered(const QString& kind, int from, int to) {
    QStringList texts;
    for (int n = from; n <= to; ++n)
        texts << kind + QString::number(n);
    return texts;
}

} // namespace

class CalibrationGridsTest : public QObject {
    Q_OBJECT
private slots:
    void shapesAndCaptions_data();
    void shapesAndCaptions();
    void cellsShowTheRecord();
    void calibrationGridFollowsTheRecord_data();
    void calibrationGridFollowsTheRecord();

    void noOperateInputBox_data();
    void noOperateInputBox();
    void inputBoxTexts_data();
    void inputBoxTexts();
    void calibrationInputBox_data();
    void calibrationInputBox();

    void noOperateTextBox_data();
    void noOperateTextBox();
    void textBoxOverTheCell();
    void calibrationTextBox_data();
    void calibrationTextBox();
    void rebuildClosesTheBoxWithoutStoring_data();
    void rebuildClosesTheBoxWithoutStoring();

    void previewAfterAnEdit();
};

// The row count is the model's channels plus the header row, so 4 channels give 5 rows. Each
// header list starts with an empty text for the label column.
void CalibrationGridsTest::shapesAndCaptions_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("lcid");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("noOperateHeaders");
    QTest::addColumn<QStringList>("calibrationHeaders");

    const QStringList zhNoOperate =
        QStringList{""} + Numbered("零点调整", 1, 4) + Numbered("增益调整", 1, 4);
    const QStringList enNoOperate =
        QStringList{""} + Numbered("Zero Adjust", 1, 4) + Numbered("Gain Adjust", 1, 4);
    const QStringList zhCalibration =
        QStringList{""} + Numbered("增益系数", 1, 4) + Numbered("零点偏移", 1, 4);
    const QStringList enCalibration =
        QStringList{""} + Numbered("Gain Coef", 1, 4) + Numbered("Zero Coef", 1, 4);
    // This model's calibration grid has gains only: eleven of them and the label column make 12
    // columns, against 9 for the other models tested.
    const QStringList zhRx820 = QStringList{""} + Numbered("增益系数", 1, 11);
    const QStringList enRx820 = QStringList{""} + Numbered("Gain Coef", 1, 11);

    QTest::newRow("RX-710 Chinese")
        << int(kRx710) << kSimplified << 5 << zhNoOperate << zhCalibration;
    QTest::newRow("RX-710 English") << int(kRx710) << kEnglish << 5 << enNoOperate << enCalibration;
    QTest::newRow("RX-720 Chinese")
        << int(kRx720) << kSimplified << 9 << zhNoOperate << zhCalibration;
    QTest::newRow("RX-820 Chinese") << int(kRx820) << kSimplified << 9 << zhNoOperate << zhRx820;
    QTest::newRow("RX-820 English") << int(kRx820) << kEnglish << 9 << enNoOperate << enRx820;
    QTest::newRow("RX-930 English")
        << int(kRx930) << kEnglish << 17 << enNoOperate << enCalibration;
    // Traditional Chinese systems get the English texts.
    QTest::newRow("RX-930 traditional")
        << int(kRx930) << kTraditional << 17 << enNoOperate << enCalibration;
}

void CalibrationGridsTest::shapesAndCaptions() {
    QFETCH(int, type);
    QFETCH(int, lcid);
    QFETCH(int, rows);
    QFETCH(QStringList, noOperateHeaders);
    QFETCH(QStringList, calibrationHeaders);
    GridRig rig(lcid);
    rig.UseModel(uint8_t(type));

    GridControl& noOperate = rig.NoOperate();
    GridControl& calibration = rig.Calibration();
    for (auto [grid, headers] :
         {std::pair{&noOperate, noOperateHeaders}, std::pair{&calibration, calibrationHeaders}}) {
        QCOMPARE(grid->Rows(), rows);
        QCOMPARE(grid->Cols(), int(headers.size()));
        QCOMPARE(Row(*grid, 0), headers);
        for (int row = 1; row < rows; ++row)
            QCOMPARE(grid->CellText(row, 0), QStringLiteral("CH%1").arg(row));
        QCOMPARE(grid->ColWidth(0), 600);
        // 1050 twips, or wider where the header needs it in the grid's font.
        for (int col = 1; col < grid->Cols(); ++col) {
            QVERIFY(grid->ColWidth(col) >= 1050);
            // This comparison is in pixels, the unit of the font's text width, while ColWidth
            // above is in twips.
            QVERIFY(ShownCell(*grid, 1, col, grid).width() >=
                    grid->fontMetrics().horizontalAdvance(headers[col]));
            QCOMPARE(grid->ColAlignment(col), GridAlignment::Centre);
        }
    }
}

void CalibrationGridsTest::cellsShowTheRecord() {
    GridRig rig(kEnglish);
    SetModelType(rig.table.Current(), kRx710);
    ChannelRecord& second = rig.Channel(2);
    second.NoOperateZero = {7, 255, 0, 3};
    // The grid shows what the record holds, even past the limit for typed values: 65535 appears as
    // it is, although typing stops at 1023.
    second.NoOperateGain = {1023, 0, 512, 65535};
    // Gains are stored in hundredths and zero offsets in tenths: 15000 shows as 150.00, and 25 as
    // 2.5. The value 65535 must come out as 655.35, which shows that the field is read as
    // unsigned.
    second.CalibrationGain = {15000, 1, 32700, 65535};
    second.CalibrationZero = {0, 5, 25, 32760};
    rig.window.Bridge().ShowWholeRecord();
    QCOMPARE(Row(rig.NoOperate(), 2),
             (QStringList{"CH2", "7", "255", "0", "3", "1023", "0", "512", "65535"}));
    QCOMPARE(Row(rig.Calibration(), 2), (QStringList{"CH2", "150.00", "0.01", "327.00", "655.35",
                                                     "0.0", "0.5", "2.5", "3276.0"}));

    SetModelType(rig.table.Current(), kRx820);
    rig.Channel(1).CalibrationGain = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 12345};
    // Only the calibration grid is redrawn here, and that alone has to change its columns from
    // four gains and four offsets to eleven gains.
    rig.window.Bridge().ShowCalibrationGrid();
    QCOMPARE(Row(rig.Calibration(), 1),
             (QStringList{"CH1", "1.00", "2.00", "3.00", "4.00", "5.00", "6.00", "7.00", "8.00",
                          "9.00", "10.00", "123.45"}));
}

void CalibrationGridsTest::calibrationGridFollowsTheRecord_data() {
    QTest::addColumn<bool>("byFile");
    QTest::newRow("module tab") << false;
    QTest::newRow("opened file") << true;
}

void CalibrationGridsTest::calibrationGridFollowsTheRecord() {
    QFETCH(bool, byFile);
    GridRig rig(kEnglish);
    rig.UseModel(kRx820);
    // Index 10 is the eleventh gain, so it appears in column 11, and 4321 reads 43.21. The RX-930
    // layout has no such column, which makes a grid that was not rebuilt easy to tell.
    rig.Channel(1).CalibrationGain[10] = 4321;
    rig.window.Bridge().ShowCalibrationGrid();
    GridControl& grid = rig.Calibration();
    QCOMPARE(grid.Cols(), 12);
    QCOMPARE(grid.CellText(1, 11), QStringLiteral("43.21"));

    // A copy, so the record on show stays an RX-820 until the file is opened or the tab is
    // changed.
    ModuleRecord other = rig.table.Current();
    SetModelType(other, kRx930);
    // The last cell of the new layout: channel 16 is row 16, the fourth offset is column 8, and
    // 125 tenths read 12.5.
    other.Channels[15].CalibrationZero[3] = 125;
    if (byFile) {
        const QString path = rig.folder.filePath(QStringLiteral("other.cfg"));
        QVERIFY(WriteConfigFile(path, other).Written);
        // The path is set before OpenConfig, because the answerer gives it to the file dialog
        // while that call is still running.
        rig.answerer.file = path;
        rig.window.Config().OpenConfig();
    } else {
        rig.table.Modules[1] = other;
        // The tabs stand for the table's entries by position, so the count and both tabs must be
        // in place before tab 1 is chosen; that choice makes Modules[1] the current record.
        rig.table.ModuleCount = 2;
        rig.window.Bridge().AddModuleTab(QStringLiteral("1 RX-820"));
        rig.window.Bridge().AddModuleTab(QStringLiteral("2 RX-930"));
        rig.Find<QTabBar>("TabStripCom")->setCurrentIndex(1);
        QCOMPARE(rig.table.CurrentModule, 1);
    }
    // The other model's shape and values, not the RX-820's eleven gains.
    QCOMPARE(grid.Rows(), 17);
    QCOMPARE(grid.Cols(), 9);
    QCOMPARE(grid.CellText(0, 8), QStringLiteral("Zero Coef4"));
    QCOMPARE(grid.CellText(16, 8), QStringLiteral("12.5"));
}

// A value above the maximum is lowered to it, 300 to 255 and 5000 to 1023, while a negative one is
// refused and changes nothing.
void CalibrationGridsTest::noOperateInputBox_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("stored"); // in rows 2..4; the other rows keep 9
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("previewed");
    QTest::addColumn<QString>("refusal"); // the details of "Input data error."; empty: none
    QTest::newRow("zero within") << 3 << "200" << 200 << "200" << true << "";
    QTest::newRow("zero above the maximum") << 3 << "300" << 255 << "255" << true << "";
    QTest::newRow("gain above the maximum") << 6 << "5000" << 1023 << "1023" << true << "";
    // 12.5 lies halfway between two whole numbers and goes to the even one, 12; rounding halves up
    // would store 13.
    QTest::newRow("rounded, a half to even") << 3 << "12.5" << 12 << "12" << true << "";
    QTest::newRow("leading number") << 6 << " 77abc" << 77 << "77" << true << "";
    // What the text box over one cell refuses, the input box refuses too.
    QTest::newRow("no number") << 6 << "x" << 9 << "9" << false << "Allowed: 0 .. 1023.";
    QTest::newRow("negative") << 3 << "-5" << 9 << "9" << false << "Allowed: 0 .. 255.";
    QTest::newRow("negative beyond the field")
        << 3 << "-99999999999" << 9 << "9" << false << "Allowed: 0 .. 255.";
    // Blank text counts as no entry: the rows keep 9, and no message follows the input box.
    QTest::newRow("empty") << 3 << "  " << 9 << "9" << false << "";
}

void CalibrationGridsTest::noOperateInputBox() {
    QFETCH(int, col);
    QFETCH(QString, answer);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(bool, previewed);
    QFETCH(QString, refusal);
    GridRig rig(kEnglish);
    SetModelType(rig.table.Current(), kRx720);
    for (int row = 1; row <= 8; ++row) {
        // With 9 in every cell beforehand, a write to a wrong row or column stands out.
        rig.Channel(row).NoOperateZero.fill(9);
        rig.Channel(row).NoOperateGain.fill(9);
    }
    rig.window.Bridge().ShowWholeRecord();
    GridControl& grid = rig.NoOperate();
    // Taken after the redraw, so that a later difference comes from the edit alone.
    const QString previewBefore = rig.Preview(0);

    rig.answerer.answers << answer;
    DragDown(grid, 2, 4, col);
    // The first box seen is the input box itself; a refusal adds the message as the second, which
    // is why its texts are read from seen[1].
    QCOMPARE(rig.answerer.seen.size(), refusal.isEmpty() ? 1 : 2);
    if (!refusal.isEmpty()) {
        QCOMPARE(rig.answerer.seen[1].Text, QStringLiteral("Input data error."));
        QCOMPARE(rig.answerer.seen[1].Title, QStringLiteral("Module Setup"));
        QCOMPARE(rig.answerer.seen[1].Detail, refusal);
    }

    const bool gain = col > 4;
    // Columns 1-4 are the zero adjustments and 5-8 the gains, both stored from index 0: column 3
    // is zero index 2, column 6 is gain index 1.
    const int index = gain ? col - 5 : col - 1;
    for (int row = 1; row <= 8; ++row) {
        const bool selected = row >= 2 && row <= 4;
        const auto& table = gain ? rig.Channel(row).NoOperateGain : rig.Channel(row).NoOperateZero;
        QCOMPARE(table[size_t(index)], selected ? stored : 9);
        QCOMPARE(grid.CellText(row, col), selected ? shown : QStringLiteral("9"));
        // The other column of the same kind is untouched.
        QCOMPARE(table[size_t(index ^ 1)], 9);
    }
    // The selection collapses to its row end.
    QCOMPARE(grid.Row(), 4);
    QCOMPARE(grid.RowEnd(), 4);
    QCOMPARE(grid.Col(), col);
    QCOMPARE(grid.ColEnd(), col);
    // Rows 2 to 4 belong to channels 1-4, so the first preview must change when they do and stay
    // the same after a refused or blank answer.
    QCOMPARE(rig.Preview(0) != previewBefore, previewed);
}

void CalibrationGridsTest::inputBoxTexts_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<bool>("calibration");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("offered");
    QTest::newRow("non-operate Chinese") << kSimplified << false << "输入参数"
                                         << "在下面文本框中输入整数值："
                                         << "12";
    QTest::newRow("non-operate English") << kEnglish << false << "Input"
                                         << "Input number: "
                                         << "12";
    QTest::newRow("calibration Chinese") << kSimplified << true << "输入参数"
                                         << "在下面文本框中输入整数值："
                                         << "1.1";
    // The offered text is the plain number: a stored 110 is offered as 1.1, whereas its cell reads
    // 1.10. The two English prompts also differ in capital letter and trailing space, and are
    // compared exactly.
    QTest::newRow("calibration English") << kEnglish << true << "Input"
                                         << "Input Number:"
                                         << "1.1";
}

void CalibrationGridsTest::inputBoxTexts() {
    QFETCH(int, lcid);
    QFETCH(bool, calibration);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    QFETCH(QString, offered);
    GridRig rig(lcid);
    SetModelType(rig.table.Current(), kRx710);
    // Only row 3 is given these values, so the offered text shows that the box takes the row where
    // the drag began, not row 4 where it ended.
    rig.Channel(3).NoOperateZero[0] = 12;
    rig.Channel(3).CalibrationGain[0] = 110;
    rig.window.Bridge().ShowWholeRecord();
    GridControl& grid = calibration ? rig.Calibration() : rig.NoOperate();

    // Cancelled: nothing changes, and the selection collapses to its row end.
    DragDown(grid, 3, 4, 1);
    QCOMPARE(rig.answerer.seen.size(), 1);
    QCOMPARE(rig.answerer.seen[0].Title, title);
    QCOMPARE(rig.answerer.seen[0].Text, prompt);
    // The value of the cell pressed first.
    QCOMPARE(rig.answerer.seen[0].Default, offered);
    QCOMPARE(rig.Channel(3).NoOperateZero[0], 12);
    QCOMPARE(rig.Channel(3).CalibrationGain[0], 110);
    QCOMPARE(grid.Row(), 4);
    QCOMPARE(grid.RowEnd(), 4);

    // A single row asks nothing.
    QTest::mouseClick(ViewOf(grid)->viewport(), Qt::LeftButton, {}, CentreOf(grid, 2, 2));
    // The count is still the one from the drag above, so the click has opened no box.
    QCOMPARE(rig.answerer.seen.size(), 1);
}

void CalibrationGridsTest::calibrationInputBox_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("zero");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stored"); // in rows 1..3; before: 5
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("refusal"); // the details of "Input data error."; empty: none
    QTest::newRow("gain 150") << int(kRx710) << 2 << "150" << false << 1 << 15000 << "150.00"
                              << "";
    // The product is taken in single precision, where 2.675 times 100 comes to 267.5 and is stored
    // as 268. As a float 2.675 lies slightly below its decimal value, so an exact product would
    // fall short of the half and give 267.
    QTest::newRow("single-precision product")
        << int(kRx710) << 1 << "2.675" << false << 0 << 268 << "2.68"
        << "";
    QTest::newRow("zero 2.5") << int(kRx710) << 5 << "2.5" << true << 0 << 25 << "2.5"
                              << "";
    QTest::newRow("zero 3000") << int(kRx710) << 6 << "3000" << true << 1 << 30000 << "3000.0"
                               << "";
    // On the RX-820 column 6 is still a gain, index 5 in hundredths, so 2.5 is stored as 250. On
    // the RX-710 the same column is the second zero offset, in tenths.
    QTest::newRow("RX-820 column 6 is gain 6")
        << int(kRx820) << 6 << "2.5" << false << 5 << 250 << "2.50"
        << "";
    QTest::newRow("RX-820 gain 11") << int(kRx820) << 11 << "1.234" << false << 10 << 123 << "1.23"
                                    << "";
    // 655.35 becomes 65535, the largest value of sixteen bits; 655.36, tried below, would need
    // 65536 and is refused.
    QTest::newRow("RX-820 gain 6, the frame's largest")
        << int(kRx820) << 6 << "655.35" << false << 5 << 65535 << "655.35"
        << "";
    // The range of the text box over one cell.
    QTest::newRow("gain at its bound") << int(kRx710) << 4 << "700" << false << 3 << 5 << "0.05"
                                       << "Allowed: 0 or more, below 327.";
    QTest::newRow("negative gain") << int(kRx710) << 2 << "-1" << false << 1 << 5 << "0.05"
                                   << "Allowed: 0 or more, below 327.";
    QTest::newRow("zero offset at its bound")
        << int(kRx710) << 7 << "3276" << true << 2 << 5 << "0.5"
        << "Allowed: 0 or more, below 3276.";
    QTest::newRow("RX-820 gain 6 past the frame")
        << int(kRx820) << 6 << "655.36" << false << 5 << 5 << "0.05"
        << "Allowed: 0 .. 655.35.";
    QTest::newRow("no number") << int(kRx710) << 1 << "x1" << false << 0 << 5 << "0.05"
                               << "Allowed: 0 or more, below 327.";
    QTest::newRow("beyond the field")
        << int(kRx710) << 1 << "99999999999" << false << 0 << 5 << "0.05"
        << "Allowed: 0 or more, below 327.";
    // An empty answer is dropped without a message, unlike "x1", which is text but no number.
    QTest::newRow("empty") << int(kRx710) << 1 << "" << false << 0 << 5 << "0.05"
                           << "";
}

void CalibrationGridsTest::calibrationInputBox() {
    QFETCH(int, type);
    QFETCH(int, col);
    QFETCH(QString, answer);
    QFETCH(bool, zero);
    QFETCH(int, index);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);
    GridRig rig(kEnglish);
    SetModelType(rig.table.Current(), uint8_t(type));
    const int channels = ChannelsInUse(rig.table.Current());
    for (int row = 1; row <= channels; ++row) {
        // A stored 5 reads 0.05 as a gain and 0.5 as an offset, so the text expected after a
        // refusal also tells which table the column shows.
        rig.Channel(row).CalibrationGain.fill(5);
        rig.Channel(row).CalibrationZero.fill(5);
    }
    rig.window.Bridge().ShowWholeRecord();
    GridControl& grid = rig.Calibration();

    rig.answerer.answers << answer;
    DragDown(grid, 1, 3, col);
    QCOMPARE(rig.answerer.seen.size(), refusal.isEmpty() ? 1 : 2);
    if (!refusal.isEmpty()) {
        QCOMPARE(rig.answerer.seen[1].Text, QStringLiteral("Input data error."));
        QCOMPARE(rig.answerer.seen[1].Detail, refusal);
    }
    // Goes over all channels in use, so that a write below the three dragged rows is found as
    // well.
    for (int row = 1; row <= channels; ++row) {
        const bool selected = row <= 3;
        const auto& table =
            zero ? rig.Channel(row).CalibrationZero : rig.Channel(row).CalibrationGain;
        QCOMPARE(table[size_t(index)], selected ? stored : 5);
        if (selected)
            QCOMPARE(grid.CellText(row, col), shown);
        // Nothing of the other table.
        const auto& other =
            zero ? rig.Channel(row).CalibrationGain : rig.Channel(row).CalibrationZero;
        QCOMPARE(other[size_t(index)], 5);
    }
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(grid.RowEnd(), 3);
}

// The box checks the text at each change, so a message appears while typing and before the box is
// left. A refused text is not stored, whether the box is then left by Enter or by Tab.
void CalibrationGridsTest::noOperateTextBox_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("enter"); // else the box is left with Tab
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("stored"); // before: 9
    QTest::newRow("gain by Enter") << 6 << "777" << true << 0 << 777;
    QTest::newRow("zero by Tab") << 2 << "255" << false << 0 << 255;
    // The letter, the minus sign, the point and the space are dropped as they are typed; what
    // remains is 39.
    QTest::newRow("only digits reach the box") << 2 << "3a-.9 " << false << 0 << 39;
    QTest::newRow("gain above the maximum") << 6 << "1024" << false << 1 << 9;
    QTest::newRow("zero above the maximum") << 4 << "256" << true << 1 << 9;
    // After the message the text is all selected: the next digit replaces it.
    QTest::newRow("each change is checked") << 4 << "2995" << false << 1 << 5;
    QTest::newRow("emptied: 0") << 4 << "" << false << 0 << 0;
    QTest::newRow("unchanged") << 4 << "9" << true << 0 << 9;
}

void CalibrationGridsTest::noOperateTextBox() {
    QFETCH(int, col);
    QFETCH(QString, keys);
    QFETCH(bool, enter);
    QFETCH(int, messages);
    QFETCH(int, stored);
    GridRig rig(kEnglish);
    SetModelType(rig.table.Current(), kRx720);
    for (int row = 1; row <= 8; ++row) {
        rig.Channel(row).NoOperateZero.fill(9);
        rig.Channel(row).NoOperateGain.fill(9);
    }
    rig.window.Bridge().ShowWholeRecord();
    GridControl& grid = rig.NoOperate();
    const QString previewBefore = rig.Preview(0);

    DoubleClick(grid, 3, col);
    auto* box = rig.Find<QLineEdit>("txtEdit");
    QVERIFY(box->isVisible());
    QTest::keyClick(box, Qt::Key_Backspace); // the text is all selected
    QTest::keyClicks(box, keys);
    // Counted before the closing key, which shows that the message came from typing and not from
    // leaving the box.
    QCOMPARE(rig.answerer.seen.size(), messages);
    for (const BoxAnswerer::Seen& seen : rig.answerer.seen) {
        QCOMPARE(seen.Text, QStringLiteral("Input data error."));
        QCOMPARE(seen.Title, QStringLiteral("Module Setup"));
    }
    if (messages > 0) {
        // The message box gave the window's activation away; offscreen, nothing gives it back.
        rig.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.window));
        QVERIFY(box->hasFocus());
    }
    QTest::keyClick(box, enter ? Qt::Key_Return : Qt::Key_Tab);
    QVERIFY(box->isHidden());

    const auto& table = col > 4 ? rig.Channel(3).NoOperateGain : rig.Channel(3).NoOperateZero;
    const int index = col > 4 ? col - 5 : col - 1;
    QCOMPARE(table[size_t(index)], stored);
    // The cell shows what the record holds, also after a refused value.
    QCOMPARE(grid.CellText(3, col), QString::number(stored));
    // The row above the edited one, checked in both tables at the same index, guards against a
    // write that is one row off.
    QCOMPARE(rig.Channel(2).NoOperateZero[size_t(index)], 9);
    QCOMPARE(rig.Channel(2).NoOperateGain[size_t(index)], 9);
    // Row 3 is among channels 1-4, so the first preview differs exactly when the stored value is
    // no longer 9.
    QCOMPARE(rig.Preview(0) != previewBefore, stored != 9);
}

void CalibrationGridsTest::textBoxOverTheCell() {
    GridRig rig(kSimplified);
    SetModelType(rig.table.Current(), kRx930);
    // Gain index 2 of channel 5 is the cell in row 5, column 7, as the gains begin at column 5.
    rig.Channel(5).NoOperateGain[2] = 345;
    rig.window.Bridge().ShowWholeRecord();
    GridControl& grid = rig.NoOperate();
    auto* box = rig.Find<QLineEdit>("txtEdit");
    QVERIFY(box->isHidden());

    DoubleClick(grid, 5, 7);
    QVERIFY(box->isVisible());
    QVERIFY(box->hasFocus());
    QCOMPARE(box->text(), QStringLiteral("345"));
    QCOMPARE(box->selectedText(), QStringLiteral("345"));
    // Inside the cell by 32 and 8 twips at the top left, 50 and 24 twips smaller.
    const QRect cell = grid.CellGeometry(5, 7);
    // The box is placed in its parent's coordinates, not the grid's, so the grid's own corner has
    // to be added to the cell's position.
    const QPoint gridAt = grid.mapTo(box->parentWidget(), QPoint(0, 0));
    // In pixels. Cell positions are in twips, and turning them into whole pixels rounds, so the
    // edges need not match exactly.
    const int slack = 2;
    QVERIFY(qAbs(box->x() - (gridAt.x() + Twips(&grid, cell.left() + 32))) <= slack);
    QVERIFY(qAbs(box->y() - (gridAt.y() + Twips(&grid, cell.top() + 8))) <= slack);
    QVERIFY(qAbs(box->width() - Twips(&grid, cell.width() - 50)) <= slack);
    QVERIFY(qAbs(box->height() - Twips(&grid, cell.height() - 24)) <= slack);
    // And drawn over the grid, inside the cell as it is seen.
    QCOMPARE(box->parentWidget()->childAt(box->geometry().center()), box);
    QVERIFY(ShownCell(grid, 5, 7, box->parentWidget()).contains(box->geometry()));

    // Escape leaves the record and the cell as they were.
    QTest::keyClicks(box, "7");
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(box->isHidden());
    QCOMPARE(rig.Channel(5).NoOperateGain[2], 345);
    QCOMPARE(grid.CellText(5, 7), QStringLiteral("345"));
}

void CalibrationGridsTest::calibrationTextBox_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("zero");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stored"); // before: 5
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("refusal"); // the details of "Input data error."; empty: none
    QTest::newRow("gain 25") << int(kRx710) << 2 << "25" << false << 1 << 2500 << "25.00"
                             << "";
    QTest::newRow("gain at the bound") << int(kRx710) << 2 << "327" << false << 1 << 5 << "0.05"
                                       << "Allowed: 0 or more, below 327.";
    // The bound applies to the typed number, not to the stored one: 326.999 is below 327 and
    // passes, then rounds to 32700 and reads 327.00.
    QTest::newRow("gain just below it")
        << int(kRx710) << 3 << "326.999" << false << 2 << 32700 << "327.00"
        << "";
    QTest::newRow("zero 3000 over column 6")
        << int(kRx710) << 6 << "3000" << true << 1 << 30000 << "3000.0"
        << "";
    QTest::newRow("zero at the bound") << int(kRx710) << 8 << "3276" << true << 3 << 5 << "0.5"
                                       << "Allowed: 0 or more, below 3276.";
    // Below the later bound, but past what a frame carries of a gain.
    QTest::newRow("RX-820 column 6: a gain past the frame")
        << int(kRx820) << 6 << "3000" << false << 5 << 5 << "0.05"
        << "Allowed: 0 .. 655.35.";
    QTest::newRow("RX-820 column 6: the frame's largest")
        << int(kRx820) << 6 << "655.35" << false << 5 << 65535 << "655.35"
        << "";
    // The bound depends on the column within one model: column 4 stops below 327, while column 6
    // goes up to 655.35.
    QTest::newRow("RX-820 column 4 at the bound")
        << int(kRx820) << 4 << "327" << false << 3 << 5 << "0.05"
        << "Allowed: 0 or more, below 327.";
    QTest::newRow("negative") << int(kRx710) << 5 << "-2" << true << 0 << 5 << "0.5"
                              << "Allowed: 0 or more, below 3276.";
    // The number at the start is taken and the rest ignored: 1.5x is stored as 150.
    QTest::newRow("leading number") << int(kRx710) << 1 << "1.5x" << false << 0 << 150 << "1.50"
                                    << "";
}

void CalibrationGridsTest::calibrationTextBox() {
    QFETCH(int, type);
    QFETCH(int, col);
    QFETCH(QString, keys);
    QFETCH(bool, zero);
    QFETCH(int, index);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);
    GridRig rig(kEnglish);
    SetModelType(rig.table.Current(), uint8_t(type));
    // Only the edited channel is filled. The value 5 is what must remain after a refusal, shown as
    // 0.05 or 0.5.
    rig.Channel(2).CalibrationGain.fill(5);
    rig.Channel(2).CalibrationZero.fill(5);
    rig.window.Bridge().ShowWholeRecord();
    GridControl& grid = rig.Calibration();

    DoubleClick(grid, 2, col);
    auto* box = rig.Find<QLineEdit>("txtCalibration");
    QVERIFY(box->isVisible());
    QVERIFY(ShownCell(grid, 2, col, box->parentWidget()).contains(box->geometry()));
    // The whole text of the cell starts out selected, so the keys below replace it without a
    // Backspace first.
    QCOMPARE(box->selectedText(), grid.CellText(2, col));
    QTest::keyClicks(box, keys); // replaces the selected text
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(box->isHidden());
    // A value the column refuses is dropped with a message once the box is left.
    if (refusal.isEmpty()) {
        QTest::qWait(0); // the message would be queued
        QVERIFY(rig.answerer.seen.isEmpty());
    } else {
        // The message comes through the event loop after the box has closed, so the check waits
        // for it instead of reading the count at once.
        QTRY_COMPARE(rig.answerer.seen.size(), 1);
        QCOMPARE(rig.answerer.seen[0].Text, QStringLiteral("Input data error."));
        QCOMPARE(rig.answerer.seen[0].Title, QStringLiteral("Module Setup"));
        QCOMPARE(rig.answerer.seen[0].Detail, refusal);
    }

    const auto& table = zero ? rig.Channel(2).CalibrationZero : rig.Channel(2).CalibrationGain;
    QCOMPARE(table[size_t(index)], stored);
    // After a refusal the cell has to show the stored value again, not the text that was typed.
    QCOMPARE(grid.CellText(2, col), shown);
    const auto& other = zero ? rig.Channel(2).CalibrationGain : rig.Channel(2).CalibrationZero;
    QCOMPARE(other[size_t(index)], 5);
}

void CalibrationGridsTest::rebuildClosesTheBoxWithoutStoring_data() {
    QTest::addColumn<bool>("calibration");
    QTest::newRow("txtEdit") << false;
    QTest::newRow("txtCalibration") << true;
}

void CalibrationGridsTest::rebuildClosesTheBoxWithoutStoring() {
    QFETCH(bool, calibration);
    GridRig rig(kEnglish);
    rig.UseModel(kRx820);
    GridControl& grid = calibration ? rig.Calibration() : rig.NoOperate();
    // Row 8 exists only while the model has eight channels, and column 8 exists in both grids, so
    // the same cell serves for both rows of data.
    DoubleClick(grid, 8, 8);
    auto* box = rig.Find<QLineEdit>(calibration ? "txtCalibration" : "txtEdit");
    QVERIFY(box->isVisible());
    QTest::keyClicks(box, "12");

    // Another module with fewer channels and another calibration layout: the box's cell is gone.
    SetModelType(rig.table.Current(), kRx710);
    rig.window.Bridge().ShowWholeRecord();
    QVERIFY(box->isHidden());
    QCOMPARE(grid.Rows(), 5);
    QCOMPARE(grid.Cols(), 9);
    // A key sent after the rebuild gives a late store the chance to happen before the records are
    // searched.
    QTest::keyClick(rig.Find<QWidget>("frmMain"), Qt::Key_Tab);
    // Covers every channel of the record, including those that the smaller model does not use,
    // since the box was open over channel 8.
    for (const ChannelRecord& channel : rig.table.Current().Channels) {
        QCOMPARE(channel.NoOperateGain[3], 0);
        // In the RX-820 layout column 8 is gain index 7, but in the new layout it is offset index
        // 3. Both are checked, so a store under the old or the new meaning of the column would be
        // found.
        QCOMPARE(channel.CalibrationGain[7], 0);
        QCOMPARE(channel.CalibrationZero[3], 0);
    }
}

// Follows one edit into the bytes of the preview. The last byte there is the low byte of the sum
// of the bytes after the 33: 12 and 05 make 23 in decimal, the zero adjustments 100, E8 03 gives
// 235 and FF 03 gives 258, together 616 or hexadecimal 268, hence 68. In the second group only 12
// and 06 count, hence 18.
void CalibrationGridsTest::previewAfterAnEdit() {
    GridRig rig(kEnglish);
    SetModelType(rig.table.Current(), kRx720);
    rig.table.Current().CardNumber = 0;
    ChannelRecord& first = rig.Channel(1);
    // Each zero adjustment takes one byte, so 10, 20, 30 and 40 appear as 0A 14 1E 28. Each gain
    // takes two, the low byte first: 1000 is E8 03.
    first.NoOperateZero = {10, 20, 30, 40};
    first.NoOperateGain = {1000, 0, 0, 0};
    rig.window.Bridge().ShowWholeRecord();

    GridControl& grid = rig.NoOperate();
    // Column 8 is the fourth gain, the last two of the twelve bytes of channel 1, so the typed
    // 1023 appears as FF 03 at the start of the second line.
    DoubleClick(grid, 1, 8);
    QTest::keyClicks(rig.Find<QLineEdit>("txtEdit"), "1023");
    QTest::keyClick(rig.Find<QLineEdit>("txtEdit"), Qt::Key_Return);

    // The write of channels 1-4 as it would go out now, sixteen bytes a line.
    QCOMPARE(rig.Preview(0), QStringLiteral("AA  AA  33  00  12  05  0A  14  1E  28  E8  03  00  "
                                            "00  00  00  \r\n"
                                            "FF  03  00  00  00  00  00  00  00  00  00  00  00  "
                                            "00  00  00  \r\n"
                                            "00  00  00  00  00  00  00  00  00  00  00  00  00  "
                                            "00  00  00  \r\n"
                                            "00  00  00  00  00  00  68  "));
    // Channels 5-8 hold nothing but zeros.
    QCOMPARE(rig.Preview(1), QStringLiteral("AA  AA  33  00  12  06  00  00  00  00  00  00  00  "
                                            "00  00  00  \r\n"
                                            "00  00  00  00  00  00  00  00  00  00  00  00  00  "
                                            "00  00  00  \r\n"
                                            "00  00  00  00  00  00  00  00  00  00  00  00  00  "
                                            "00  00  00  \r\n"
                                            "00  00  00  00  00  00  18  "));
}

// Unlike a test without a GUI, this one needs a full QApplication, because it creates widgets and
// sends them events. The moc file is included after it because the class with Q_OBJECT is declared
// in a source file, not in a header.
QTEST_MAIN(CalibrationGridsTest)
#include "tst_ui_calibration_grids.moc"
