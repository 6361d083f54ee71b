// Runs the bus search over simulated buses at the line rate and prints how long it took
// against what its timers allow, how much processor it used and how long the event loop was
// ever blocked. Then the search of one empty port against 17 silent probes of 250 ms, and the
// probes of a bus whose module is slow to turn round against the tick model.

#include <cmath>
#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "bench/EventLoopMonitor.h"
#include "bench/ProcessTime.h"
#include "model/ModuleTable.h"
#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/Frame.h"
#include "protocol/ModuleSearch.h"
#include "tests/support/FakeSerialLink.h"
#include "tests/support/InProcessBus.h"

namespace {

struct Scenario {
    const char* Name;
    int Ports;
    int ModuleCard; // -1: no module; otherwise one RX-820 at this card on the last port
    int TurnaroundMs = SimBus::kDefaultTurnaroundMs;
    bool ProbesOnly = false; // the probes without the read-all of the module found
};

struct Figures {
    int Found = 0;
    double WallMs = 0;
    double AllowedMs = 0;
    double CpuMs = 0;
    double LongestBlockMs = 0;
};

Figures Run(const Scenario& scenario) {
    FakeSerialLink link;
    InProcessBus bus(link);
    bus.SetInstant(false); // 4800 baud, as on a real line
    QList<PortEntry> ports;
    for (int p = 1; p <= scenario.Ports; ++p) {
        SimBus& simBus = bus.BusOnPort(int16_t(p));
        simBus.SetTurnaroundMs(scenario.TurnaroundMs);
        if (p == scenario.Ports && scenario.ModuleCard >= 0)
            simBus.AddModule(uint8_t(scenario.ModuleCard), 3);
        ports.append({QStringLiteral("sim%1").arg(p), int16_t(p), QString()});
    }
    Core core(link, [&ports] { return ports; });
    ModuleTable& table = core.Table();
    table.InitialiseModules();
    ExchangeEngine& engine = core.Engine();

    EventLoopMonitor monitor;
    monitor.Start();
    QElapsedTimer clock;
    const double cpuStart = ProcessCpuMs();
    clock.start();
    if (scenario.ProbesOnly)
        core.Commands().ProbeModules();
    else
        core.Commands().Search();
    WaitForCommand(core);
    Figures f;
    f.WallMs = double(clock.nsecsElapsed()) / 1e6;
    f.CpuMs = ProcessCpuMs() - cpuStart;
    monitor.Stop();
    f.LongestBlockMs = monitor.LongestBlockMs();
    f.Found = table.ModuleCount;

    // Every silent probe lasts the search time-out; an answered one and each read-all after
    // the search end on the first poll tick.
    const int probes = scenario.Ports * ModuleSearch::kProbesPerPort;
    const int answered = f.Found;
    const ExchangeTiming timing = engine.Timing();
    f.AllowedMs = (probes - answered) * double(timing.SearchTimeoutMs) +
                  answered * double(timing.PollMs) + f.Found * double(timing.PollMs);
    return f;
}

// The probes of one bus with a module: 16 silent probes of the search's time-out, and the one
// answered taken at the first poll tick after its answer is in (the request and the answer at
// ten bits a byte, and the module's turnaround).
double ProbeTickModelMs(const Scenario& scenario, const ExchangeTiming& timing) {
    const double answerInMs =
        (kReadRequestBytes + kDataFrameBytes) * SimBus::kByteMs + double(scenario.TurnaroundMs);
    return (ModuleSearch::kProbesPerPort - 1) * double(timing.SearchTimeoutMs) +
           std::ceil(answerInMs / timing.PollMs) * timing.PollMs;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Scenario scenarios[] = {
        {"two empty buses", 2, -1},
        {"one bus, one module (card 3)", 1, 3},
    };
    std::printf("%-30s %6s %10s %10s %8s %8s %12s\n", "scenario", "found", "wall ms", "timers ms",
                "excess", "cpu %", "max block ms");
    for (const Scenario& s : scenarios) {
        const Figures f = Run(s);
        std::printf("%-30s %6d %10.0f %10.0f %7.1f%% %7.2f%% %12.2f\n", s.Name, f.Found, f.WallMs,
                    f.AllowedMs, 100.0 * (f.WallMs - f.AllowedMs) / f.AllowedMs,
                    100.0 * f.CpuMs / f.WallMs, f.LongestBlockMs);
        std::fflush(stdout);
    }

    const ExchangeTiming timing;
    const Figures empty = Run({"one empty bus", 1, -1});
    std::printf("\nsearch of one empty bus: %.0f ms, / (17 x %d ms) = %.3f\n", empty.WallMs,
                timing.SearchTimeoutMs,
                empty.WallMs / (ModuleSearch::kProbesPerPort * double(timing.SearchTimeoutMs)));

    std::printf("\nprobes of a bus with an RX-820 at card 3, by the module's turnaround:\n");
    std::printf("%-12s %6s %10s %12s %8s\n", "turnaround", "found", "wall ms", "tick model ms",
                "ratio");
    for (int turnaround : {5, 60, 70, 80, 100, 150, 200}) {
        const Scenario slow{"slow module", 1, 3, turnaround, true};
        const Figures f = Run(slow);
        const double model = ProbeTickModelMs(slow, timing);
        std::printf("%9d ms %6d %10.0f %12.0f %8.3f\n", turnaround, f.Found, f.WallMs, model,
                    f.WallMs / model);
        std::fflush(stdout);
    }
    return 0;
}
