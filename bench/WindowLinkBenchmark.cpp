// The window's thread while the window searches and runs the batches on tarvex-sim's
// pseudo-terminal at 4800 baud: the longest stall of its event loop during a search (which
// reads the module it finds), a read-all and a send-all of a 16-channel module, the worst of the
// runs; and the processor time ÷ wall time while the window waits on a read-all's exchanges,
// for the whole process and for the window's thread. Each with the serial link on the window's
// thread (QtSerialLink) and on a thread of its own (ThreadedSerialLink), side by side.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "bench/EventLoopMonitor.h"
#include "bench/ProcessTime.h"
#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "serial/QtSerialLink.h"
#include "serial/ThreadedSerialLink.h"
#include "tests/support/SimProcess.h"
#include "ui/window/MainWindow.h"

namespace {

constexpr int kCard = 3;

struct Stalls {
    std::vector<double> Ms;
    void Print(const char* what) {
        std::sort(Ms.begin(), Ms.end());
        std::printf("  longest stall, %-26s median %6.1f ms, worst %6.1f ms of %zu (goal 16 ms)\n",
                    what, Ms[Ms.size() / 2], Ms.back(), Ms.size());
        std::fflush(stdout);
    }
};

template <typename Link> void Measure(const char* name, const QString& device, int runs) {
    PortRegistry registry;
    Link link(registry);
    // The system's ports are asked off the window's thread, as the program does.
    const auto simulated = [&registry, device](const QList<SystemPort>& system) {
        QList<PortEntry> ports;
        for (const PortEntry& entry : registry.Number(system)) {
            if (entry.Device == device)
                ports.append(entry);
        }
        return ports;
    };
    const QList<PortEntry> ports = simulated(QuerySystemPorts());
    if (ports.isEmpty())
        return;
    Core core(link, QuerySystemPorts, simulated);
    core.Table().InitialiseModules();
    MainWindow window(core);
    window.SetLcidSource([] { return 1033; });
    window.Load();
    window.show();
    QApplication::processEvents();

    // The search ends with a message box: closed as soon as it shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(50);

    EventLoopMonitor monitor;
    Stalls search, read, send;
    auto stall = [&](Stalls& stalls, const std::function<void()>& start) {
        monitor.Start();
        start();
        WaitForCommand(core);
        monitor.Stop();
        stalls.Ms.push_back(monitor.LongestBlockMs());
    };
    for (int i = 0; i < runs; ++i) {
        stall(search, [&] { core.Commands().Search(); });
        const int slot = core.Table().CurrentModule;
        stall(read, [&] { core.Commands().ReadAll(slot); });
        stall(send, [&] { core.Commands().SendAll(slot); });
    }
    std::printf("%s (module found: %s)\n", name, core.Table().ModuleCount > 0 ? "yes" : "NO");
    search.Print("search + read of it:");
    read.Print("read-all:");
    send.Print("send-all:");

    // Nothing else wakes the window's thread now: no monitor, no closer. Once shown, once with
    // the window hidden (its updates made, nothing painted).
    closer.stop();
    for (const bool shown : {true, false}) {
        window.setVisible(shown);
        QApplication::processEvents();
        const int slot = core.Table().CurrentModule;
        QElapsedTimer clock;
        clock.start();
        const double process = ProcessCpuMs();
        const double thread = ThreadCpuMs();
        core.Commands().ReadAll(slot);
        WaitForCommand(core);
        const double wall = double(clock.nsecsElapsed()) / 1e6;
        std::printf("  CPU ÷ wall during a read-all (%.0f ms), window %s: process %.2f %%, "
                    "window's thread %.2f %% (goal 1 %%)\n",
                    wall, shown ? "shown" : "hidden", 100.0 * (ProcessCpuMs() - process) / wall,
                    100.0 * (ThreadCpuMs() - thread) / wall);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    std::printf("cores: %u, runs: %d\n", std::thread::hardware_concurrency(), runs);
    SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM),
                   {"--module", QStringLiteral("card=%1,type=4").arg(kCard)});
    if (sim.Paths.isEmpty()) {
        std::fprintf(stderr, "tarvex-sim did not start\n");
        return 1;
    }
    qputenv("TARVEX_PORTS", sim.Paths[0].toLocal8Bit());
    Measure<QtSerialLink>("link on the window's thread (QtSerialLink)", sim.Paths[0], runs);
    Measure<ThreadedSerialLink>("link on its own thread (ThreadedSerialLink)", sim.Paths[0], runs);
    return 0;
}
