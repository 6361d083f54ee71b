// How much of the window one read-all of a 16-channel module touches: the calls and events that
// reach the window per exchange, the controls enabled or disabled per exchange, and how often
// each view is rebuilt. The bus answers at once, so the figures count work, not waiting.

#include <cstdio>

#include <QApplication>

#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "tests/support/FakeSerialLink.h"
#include "tests/support/InProcessBus.h"
#include "ui/window/MainWindow.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    FakeSerialLink link;
    InProcessBus bus(link);
    bus.SetInstant(true);
    bus.BusOnPort(1).AddModule(3, 4); // an RX-830, 16 channels
    const QList<PortEntry> ports{{QStringLiteral("bench"), 1, QString()}};
    Core core(
        link, [&ports] { return ports; }, ExchangeTiming::Fast());
    MainWindow window(core);
    window.SetLcidSource([] { return 2052; });
    window.Load();
    window.show();
    QApplication::processEvents();
    core.Table().Current().ComPort = 1;
    core.Table().Current().CardNumber = 3;

    const WindowBridge::Figures before = window.Bridge().Counts();
    const qsizetype writtenBefore = link.Written.size();
    core.Commands().ReadAll(core.Table().CurrentModule);
    WaitForCommand(core);
    const WindowBridge::Figures after = window.Bridge().Counts();
    const double exchanges = double(link.Written.size() - writtenBefore);

    std::printf("read-all of an RX-830: %.0f exchanges\n", exchanges);
    std::printf("calls and events reaching the window: %d (%.1f per exchange)\n",
                after.Calls - before.Calls, (after.Calls - before.Calls) / exchanges);
    std::printf("controls enabled or disabled: %d (%.1f per exchange)\n",
                after.Enables - before.Enables, (after.Enables - before.Enables) / exchanges);
    std::printf("rebuilds: information panel %d, channel grid %d, non-operate grid %d, "
                "calibration grid %d\n",
                after.InfoPanel - before.InfoPanel, after.ChannelGrid - before.ChannelGrid,
                after.NoOperateGrid - before.NoOperateGrid,
                after.CalibrationGrid - before.CalibrationGrid);
    return 0;
}
