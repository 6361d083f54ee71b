// The channel grid's rebuild (ShowChnGrid) of a 16-channel module together with the repaint that
// it causes, in the whole window; and how often one exchange of a read-all makes the window
// repaint the channel page. Prints figures; asserts nothing.
//
// tarvex-bench-grid-repaint [RUNS]

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QProgressBar>
#include <QTabBar>
#include <QThread>

#include "model/ModuleTable.h"
#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "protocol/ExchangeEngine.h"
#include "tests/support/FakeSerialLink.h"
#include "tests/support/InProcessBus.h"
#include "ui/grid/GridControl.h"
#include "ui/pages/ChannelPage.h"
#include "ui/window/MainWindow.h"

namespace {

constexpr int kWarmUpRuns = 20;
constexpr int kDefaultRuns = 500;
constexpr double kGoalMs = 8.0;

// The paint events that reach one widget itself (its children paint on their own).
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

struct Window {
    FakeSerialLink link;
    InProcessBus bus{link};
    QList<PortEntry> ports{{QStringLiteral("bench"), 1, QString()}};
    Core core{link, [this] { return ports; }};
    MainWindow window{core};

    Window() {
        bus.BusOnPort(1).AddModule(3, 4); // an RX-830, 16 channels
        window.SetLcidSource([] { return 2052; });
        window.Load();
        window.findChild<QTabBar*>(QStringLiteral("TabStrip1"))->setCurrentIndex(0);
        core.Table().Current().ComPort = 1;
        core.Table().Current().CardNumber = 3;
    }

    void ReadAll() {
        core.Commands().ReadAll(core.Table().CurrentModule);
        WaitForCommand(core);
        QApplication::processEvents();
    }
};

void TimeRebuild(Window& w, const QSize& size, int runs) {
    w.window.resize(size);
    QApplication::processEvents();
    ChannelPage& page = w.window.Channels();
    GridControl& grid = page.Grid();
    std::vector<double> ms;
    QElapsedTimer clock;
    for (int i = 0; i < kWarmUpRuns + runs; ++i) {
        clock.start();
        page.ShowChnGrid();
        // Paints at once everything that the rebuild has marked, the page around the grid too.
        grid.repaint();
        if (i >= kWarmUpRuns)
            ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("ShowChnGrid with its repaint, 16 channels, window %dx%d (grid %dx%d): "
                "median %.3f ms, worst %.3f ms of %d runs (goal %.0f ms or less)\n",
                w.window.width(), w.window.height(), grid.width(), grid.height(), ms[ms.size() / 2],
                ms.back(), runs, kGoalMs);
}

// One read-all on the bus at 4800 baud with the protocol's own timing, the channel page shown.
// `paintAtOnce` makes the status bar's progress bar paint at once on every step, as the window
// did before: the enabled page that an exchange leaves was then painted before the next exchange
// disabled it again.
void CountPageRepaints(bool paintAtOnce) {
    Window w;
    w.window.resize(1000, 700);
    w.window.show();
    QApplication::processEvents();
    w.ReadAll(); // the grids hold the module's values from here on

    ChannelPage& page = w.window.Channels();
    PaintCounter counter(page);
    auto* bar = w.window.findChild<QProgressBar*>(QStringLiteral("CommandProgressBar"));
    QMetaObject::Connection old;
    if (paintAtOnce && bar)
        old = QObject::connect(&w.core, &Core::Progress, bar, [bar] { bar->repaint(); });

    // The page's own exchanges (channel groups) and the others, counted apart.
    int exchanges[2] = {0, 0};
    int paints[2] = {0, 0};
    int kind = -1;
    int paintsAtStart = 0;
    const auto close = [&] {
        if (kind >= 0)
            paints[kind] += counter.Paints - paintsAtStart;
    };
    QObject::connect(&w.core.Engine(), &ExchangeEngine::Frame, &page, [&](const FrameEvent& e) {
        if (e.Direction != FrameDirection::Sent)
            return;
        close();
        kind = (e.Block >= 1 && e.Block <= 4) ? 0 : 1;
        ++exchanges[kind];
        paintsAtStart = counter.Paints;
    });
    const int before = counter.Paints;
    w.ReadAll();
    close();
    QObject::disconnect(old);
    std::printf("%s: %d repaints of the channel page in one read-all (%d exchanges);\n"
                "    %.2f a channel-group exchange (%d), %.2f another exchange (%d)\n",
                paintAtOnce ? "before (progress bar painted at once)" : "after",
                counter.Paints - before, exchanges[0] + exchanges[1],
                exchanges[0] ? double(paints[0]) / exchanges[0] : 0.0, exchanges[0],
                exchanges[1] ? double(paints[1]) / exchanges[1] : 0.0, exchanges[1]);
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(QByteArray(argv[1]).toInt(), 1) : kDefaultRuns;
    std::printf("cores: %d\n", QThread::idealThreadCount());

    {
        Window w;
        w.window.show();
        QApplication::processEvents();
        w.core.Table().Current().ComPort = 1;
        w.ReadAll();
        const QSize start = w.window.size();
        TimeRebuild(w, start, runs);
        // Tall enough for all 16 rows.
        TimeRebuild(w, QSize(1200, start.height() + 16 * 25), runs);
    }
    CountPageRepaints(true);
    CountPageRepaints(false);
    return 0;
}
