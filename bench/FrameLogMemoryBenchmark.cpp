// What the window's frame log holds once it is full: 10 000 frames of read-alls of a 16-channel
// module on tarvex-sim, through the real serial link (the one the program uses), the dock open.
// The heap in use and the resident set with an empty log and with a full one, and the peak.
// Figures only; nothing is asserted.
#include <cstdio>

#include <malloc.h>
#include <sys/resource.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "serial/PortList.h"
#include "tests/support/SimProcess.h"
#include "ui/window/FrameLogDock.h"
#include "ui/window/FrameLogModel.h"
#include "ui/window/MainWindow.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

double HeapInUseMiB() {
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / kMiB;
}

double ResidentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(getpagesize()) / kMiB : 0;
}

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // KiB on Linux
}

struct Figures {
    double Heap = 0;
    double Resident = 0;
    double Peak = 0;

    static Figures Now() { return {HeapInUseMiB(), ResidentMiB(), PeakResidentMiB()}; }
};

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM), {"--instant", "--module", "card=3,type=4"});
    if (sim.Paths.isEmpty()) {
        std::fprintf(stderr, "tarvex-sim did not start\n");
        return 1;
    }
    const QString device = sim.Paths[0];
    qputenv("TARVEX_PORTS", device.toLocal8Bit());
    Core core([device](PortRegistry& ports) {
        QList<PortEntry> simulated;
        for (const PortEntry& entry : ports.ListSerialPorts()) {
            if (entry.Device == device)
                simulated.append(entry);
        }
        return simulated;
    });
    core.Table().InitialiseModules();
    MainWindow window(core);
    window.SetLcidSource([] { return 1033; });
    window.Load();
    window.show();
    FrameLogDock& dock = window.FrameLog();
    dock.show();
    // The search ends with a message box: closed as soon as it shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(50);
    core.Commands().Search();
    WaitForCommand(core);
    if (core.Table().ModuleCount == 0) {
        std::fprintf(stderr, "the search found no module\n");
        return 1;
    }
    // The exchanges back to back: the log fills in seconds, not in the protocol's minutes.
    core.Engine().SetLineRate(true);
    const int slot = core.Table().CurrentModule;
    core.Commands().ReadAll(slot);
    WaitForCommand(core);
    dock.findChild<QPushButton*>(QStringLiteral("FrameLogClear"))->click();
    QApplication::processEvents();
    const Figures empty = Figures::Now();

    int reads = 0;
    while (dock.Model().rowCount() < FrameLogModel::Capacity) {
        core.Commands().ReadAll(slot);
        WaitForCommand(core);
        ++reads;
    }
    QApplication::processEvents();
    const Figures full = Figures::Now();
    std::printf("%d read-alls, %d frames in the log\n", reads, dock.Model().rowCount());
    std::printf("heap in use: %.1f MiB with an empty log, %.1f MiB with a full one: %.1f MiB "
                "added (goal at most 5 MiB)\n",
                empty.Heap, full.Heap, full.Heap - empty.Heap);
    std::printf("resident: %.1f MiB with an empty log, %.1f MiB with a full one: %.1f MiB added\n",
                empty.Resident, full.Resident, full.Resident - empty.Resident);
    std::printf("peak resident: %.1f MiB with an empty log, %.1f MiB at the end\n", empty.Peak,
                full.Peak);
    return 0;
}
