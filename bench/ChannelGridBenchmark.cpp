// Times the rebuild of the channel grid (ShowChnGrid) of a 16-channel module in the whole
// window, and prints the median of many runs: once for the call alone, once with the repaint
// that follows it.

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTabBar>

#include "model/ModuleTable.h"
#include "protocol/Core.h"
#include "protocol/ExchangeEngine.h"
#include "tests/support/FakeSerialLink.h"
#include "ui/grid/GridControl.h"
#include "ui/pages/ChannelPage.h"
#include "ui/window/MainWindow.h"

namespace {

constexpr int kWarmUpRuns = 50;
constexpr int kRuns = 1000;

double MedianMs(std::vector<qint64> nanoseconds) {
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return double(nanoseconds[nanoseconds.size() / 2]) / 1e6;
}

// An RX-830 with every setting programmable, so that every column is filled and the reference
// columns are shown.
void MakeRx830(ModuleRecord& record) {
    record.TypeCode = 4;
    record.ChannelCount = 16;
    record.ExcitationType = 3;
    record.BalanceType = 1;
    record.GainType = 4;
    record.ZeroType = 1;
    record.AdjustType = 1;
    record.IntegralType = 1;
    for (int c = 0; c < 16; ++c) {
        record.Channels[size_t(c)].Gain = int16_t(c % 11);
        record.Channels[size_t(c)].Balance = 1000 + c;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    FakeSerialLink link;
    // One port, so that the start-up has no message box to wait for.
    const QList<PortEntry> ports{{QStringLiteral("bench"), 1, QString()}};
    Core core(link, [&ports] { return ports; });
    ModuleTable& table = core.Table();
    MainWindow window(core);
    window.SetLcidSource([] { return 2052; });
    window.Load();
    MakeRx830(table.Current());
    window.findChild<QTabBar*>(QStringLiteral("TabStrip1"))->setCurrentIndex(0);
    window.show();
    QApplication::processEvents();

    ChannelPage& page = window.Channels();
    std::vector<qint64> call;
    std::vector<qint64> withPaint;
    QElapsedTimer clock;
    for (int i = 0; i < kWarmUpRuns + kRuns; ++i) {
        clock.start();
        page.ShowChnGrid();
        const qint64 built = clock.nsecsElapsed();
        page.Grid().repaint();
        const qint64 painted = clock.nsecsElapsed();
        if (i >= kWarmUpRuns) {
            call.push_back(built);
            withPaint.push_back(painted);
        }
    }
    std::printf("ShowChnGrid, 16 channels, median of %d runs: %.3f ms (goal 2 ms or less)\n", kRuns,
                MedianMs(call));
    std::printf("ShowChnGrid and the grid's repaint, median of %d runs: %.3f ms\n", kRuns,
                MedianMs(withPaint));
    return 0;
}
