#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include "model/ModuleTable.h"
#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/ModuleCommands.h"
#include "serial/PortList.h"
#include "serial/QtSerialLink.h"
#include "tests/support/SimProcess.h"
#include "tests/ui/CalibrationGridsTestSupport.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/grid/GridControl.h"
#include "ui/window/ConfigFileCommands.h"
#include "ui/window/MainWindow.h"

// The whole program against tarvex-sim on a pseudo-terminal, with the protocol's own timings:
// read a module, change one value of each kind in the non-operate and calibration grids, send
// everything, and read the module again from a fresh start: it holds what the grids showed.

namespace {

// The program as its entry builds it, offered only the simulator's port (the machine's own
// serial ports would only slow the search down).
struct Program {
    Core core;
    ModuleTable& table = core.Table();
    ExchangeEngine& engine = core.Engine();
    ModuleCommands& commands = core.Commands();
    MainWindow window{core};
    BoxAnswerer answerer;
    QTemporaryDir folder;

    explicit Program(const QString& device)
        : core([device](PortRegistry& registry) {
              QList<PortEntry> entries;
              for (const PortEntry& entry : registry.ListSerialPorts()) {
                  if (entry.Device == device)
                      entries.append(entry);
              }
              return entries;
          }) {
        window.SetLcidSource([] { return kEnglish; });
        window.Config().SetDefaultPath(folder.filePath(QStringLiteral("TestConfig.cfg")));
        window.Load();
        window.resize(1400, 900);
        window.show();
    }

    template <typename T> T* Find(const char* name) {
        return window.findChild<T*>(QLatin1String(name));
    }

    // The search finds the module and reads it in full.
    void Search() {
        // The probes keep the protocol's 250 ms: on a machine loaded by sanitizer builds the
        // simulator may miss one; a second search is the user's answer to "No module found".
        for (int attempt = 0; attempt < 2 && table.ModuleCount == 0; ++attempt) {
            Find<QPushButton>("cmdSearch")->click();
            WaitForCommand(core);
            Activate();
        }
    }

    // A message box takes the window's activation; offscreen, nothing gives it back.
    void Activate() {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    GridControl& NoOperate() {
        Find<QTabBar>("TabStrip1")->setCurrentIndex(1);
        return *Find<GridControl>("MSHGridNoOperate");
    }
    GridControl& Calibration() {
        Find<QTabBar>("TabStrip1")->setCurrentIndex(0);
        auto* grid = Find<GridControl>("MSHGridCalibration");
        if (grid->isHidden())
            Find<QPushButton>("cmdShow")->click();
        return *grid;
    }

    // Every cell of both grids, row by row.
    QList<QStringList> Shown() {
        QList<QStringList> rows;
        for (GridControl* grid : {&NoOperate(), &Calibration()}) {
            for (int row = 0; row < grid->Rows(); ++row)
                rows.append(Row(*grid, row));
        }
        return rows;
    }

    void Type(const char* box, const QString& keys, Qt::Key leave) {
        auto* edit = Find<QLineEdit>(box);
        QVERIFY(edit->isVisible());
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, keys);
        QTest::keyClick(edit, leave);
        QVERIFY(edit->isHidden());
    }
};

} // namespace

class CalibrationGridsEndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { qunsetenv("TARVEX_PORTS"); }
    void gridsReachTheModule_data();
    void gridsReachTheModule();
};

void CalibrationGridsEndToEndTest::gridsReachTheModule_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("laterColumn"); // a zero offset, or on the RX-820 a later gain
    QTest::addColumn<QString>("laterAnswer");
    QTest::addColumn<QString>("laterShown"); // 98.765 in single precision times 100 is 9876.5
    QTest::newRow("RX-820") << 3 << 8 << 9 << "98.765"
                            << "98.76";
    QTest::newRow("RX-930") << 2 << 16 << 7 << "250.5"
                            << "250.5";
}

void CalibrationGridsEndToEndTest::gridsReachTheModule() {
    QFETCH(int, type);
    QFETCH(int, rows);
    QFETCH(int, laterColumn);
    QFETCH(QString, laterAnswer);
    QFETCH(QString, laterShown);
    SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM),
                   {"--module", QStringLiteral("card=1,type=%1").arg(type), "--instant"});
    QCOMPARE(sim.Paths.size(), 1);
    qputenv("TARVEX_PORTS", sim.Paths.first().toLocal8Bit());

    QList<QStringList> sent;
    int zeroCol = 0;
    int gainCol = 0;
    {
        Program program(sim.Paths.first());
        program.Search();
        QCOMPARE(program.table.ModuleCount, 1);
        QCOMPARE(int(program.table.Current().TypeCode), type);
        const QList<QStringList> read = program.Shown();
        program.answerer.seen.clear();

        // A zero adjustment typed over one cell, a gain adjustment for two rows. The entries of
        // the channels' present gains follow the channel grid's adjustments when the channels
        // are sent (see below); the edits go to other entries.
        const auto gainOf = [&](int row) {
            return int(program.table.Current().Channels[size_t(row - 1)].Gain);
        };
        zeroCol = 1;
        while (zeroCol - 1 == gainOf(1))
            ++zeroCol;
        gainCol = 5;
        while (gainCol - 5 == gainOf(2) || gainCol - 5 == gainOf(3))
            ++gainCol;
        GridControl& noOperate = program.NoOperate();
        QCOMPARE(noOperate.Rows(), rows + 1);
        DoubleClick(noOperate, 1, zeroCol);
        program.Type("txtEdit", QStringLiteral("123"), Qt::Key_Return);
        QCOMPARE(noOperate.CellText(1, zeroCol), QStringLiteral("123"));
        program.answerer.answers << QStringLiteral("777");
        DragDown(noOperate, 2, 3, gainCol);
        program.Activate();
        QCOMPARE(noOperate.CellText(3, gainCol), QStringLiteral("777"));

        // A gain coefficient typed over one cell, a later value for the last two rows.
        GridControl& calibration = program.Calibration();
        QCOMPARE(calibration.Rows(), rows + 1);
        DoubleClick(calibration, 1, 1);
        program.Type("txtCalibration", QStringLiteral("123.45"), Qt::Key_Tab);
        QCOMPARE(calibration.CellText(1, 1), QStringLiteral("123.45"));
        program.answerer.answers << laterAnswer;
        DragDown(calibration, rows - 1, rows, laterColumn);
        QCOMPARE(calibration.CellText(rows, laterColumn), laterShown);
        QCOMPARE(program.answerer.seen.size(), 2); // the two input boxes, no message

        const QList<QStringList> edited = program.Shown();
        QVERIFY(edited != read);
        program.Find<QPushButton>("cmdFrame1Send")->click();
        WaitForCommand(program.core);
        QVERIFY(!program.engine.ExchangeFailed());
        QCOMPARE(program.answerer.seen.size(), 2);

        // The send rebuilds the grids from the record as the module answered. The channel
        // groups go first, and their answers set the non-operate entry of each channel's
        // present gain to the channel's adjustment values (channels 1-8 only): those cells may
        // change, no other.
        sent = program.Shown();
        for (int row = 1; row <= rows; ++row) {
            const int gain = program.table.Current().Channels[size_t(row - 1)].Gain;
            for (int col = 1; col < 9; ++col) {
                const bool presentGain = row <= 8 && (col == gain + 1 || col == gain + 5);
                if (!presentGain)
                    QCOMPARE(sent[row][col], edited[row][col]);
            }
        }
        QCOMPARE(sent.mid(rows + 1), edited.mid(rows + 1));
    }

    // A fresh program reads the module again: it holds what the grids showed.
    Program fresh(sim.Paths.first());
    fresh.Search();
    QCOMPARE(fresh.table.ModuleCount, 1);
    QCOMPARE(fresh.Shown(), sent);
    QCOMPARE(sent[1][zeroCol], QStringLiteral("123"));
    QCOMPARE(sent[2][gainCol], QStringLiteral("777"));
    QCOMPARE(sent[3][gainCol], QStringLiteral("777"));
    QCOMPARE(sent[rows + 2][1], QStringLiteral("123.45"));
    QCOMPARE(sent.last()[laterColumn], laterShown);
}

QTEST_MAIN(CalibrationGridsEndToEndTest)
#include "tst_ui_calibration_grids_end_to_end.moc"
