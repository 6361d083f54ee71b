// Peak memory of the program with its window after a search that finds 33 modules (17 on one
// bus, 16 on another, every model) and reads each in full; the buses answer at once.
#include <cstdio>
#include <thread>

#include <sys/resource.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "tests/support/FakeSerialLink.h"
#include "tests/support/InProcessBus.h"
#include "ui/window/MainWindow.h"

namespace {

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // KiB on Linux
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    FakeSerialLink link;
    InProcessBus bus(link);
    bus.SetInstant(true);
    QList<PortEntry> ports;
    int modules = 0;
    for (int16_t port : {int16_t(1), int16_t(2)}) {
        ports.append({QStringLiteral("bench%1").arg(port), port, QString()});
        for (int card = 0; card < 17 && modules < 33; ++card, ++modules)
            bus.BusOnPort(port).AddModule(uint8_t(card), modules % 9);
    }
    Core core(
        link, [&ports] { return ports; }, ExchangeTiming::Fast());
    MainWindow window(core);
    window.SetLcidSource([] { return 2052; });
    window.Load();
    window.show();
    QApplication::processEvents();
    const double shown = PeakRssMiB();

    // The search ends with a message box ("Found 33 modules."): closed as soon as it shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(50);
    core.Commands().Search();
    WaitForCommand(core);
    QApplication::processEvents();
    std::printf("cores: %u\n", std::thread::hardware_concurrency());
    std::printf("modules found: %d of %d\n", core.Table().ModuleCount, modules);
    std::printf("peak RSS: %.1f MiB with the window shown, %.1f MiB after the search (goal 64 "
                "MiB: %.2f of it)\n",
                shown, PeakRssMiB(), PeakRssMiB() / 64.0);
    return 0;
}
