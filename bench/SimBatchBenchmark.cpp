// Read-all and send-all of a 16-channel module on tarvex-sim at 4800 baud, and the search of a
// port with no module, through the real serial link: in the protocol's own timing, each printed
// as a ratio to the tick model, and in line-rate mode, as a ratio to the line's own limit; the
// runs of both modes take turns, in the same run.
//
// The tick model: an exchange ends at the first poll tick (200 ms) after its answer is complete,
// the answer being complete a turnaround (5 ms) plus request and answer at 10 bits a byte after
// the request; a silent probe lasts the search time-out (250 ms). The line limit: requests and
// answers back to back at 10 bits a byte, nothing between them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "model/ModuleTable.h"
#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "protocol/ModuleSearch.h"
#include "serial/PortList.h"
#include "tests/support/SimProcess.h"

namespace {

constexpr int kCard = 3;
constexpr double kByteMs = 10.0 * 1000.0 / 4800.0;
constexpr double kTurnaroundMs = 5.0;

// The core on the one device, offered through TARVEX_PORTS.
Core* MakeCore(const QString& device) {
    qputenv("TARVEX_PORTS", device.toLocal8Bit());
    auto* core = new Core([device](PortRegistry& ports) {
        QList<PortEntry> simulated;
        for (const PortEntry& entry : ports.ListSerialPorts()) {
            if (entry.Device == device)
                simulated.append(entry);
        }
        return simulated;
    });
    core->Table().InitialiseModules();
    for (const PortEntry& entry : core->Ports().ListSerialPorts()) {
        if (entry.Device == device)
            core->Table().Current().ComPort = entry.Number;
    }
    core->Table().Current().CardNumber = kCard;
    return core;
}

double ExchangeModelMs(int requestBytes, int answerBytes, int pollMs) {
    const double complete = kTurnaroundMs + (requestBytes + answerBytes) * kByteMs;
    return std::ceil(complete / pollMs) * pollMs;
}

struct Series {
    std::vector<double> Ms;
    void Print(const char* what, const char* of, double modelMs) {
        std::vector<double> ratios;
        for (double ms : Ms)
            ratios.push_back(ms / modelMs);
        std::sort(ratios.begin(), ratios.end());
        std::sort(Ms.begin(), Ms.end());
        std::printf("%-44s median %6.0f ms  ÷ %-10s (%5.0f ms): median %.3f, worst %.3f of %zu\n",
                    what, Ms[Ms.size() / 2], of, modelMs, ratios[ratios.size() / 2], ratios.back(),
                    ratios.size());
        std::fflush(stdout);
    }
};

double Timed(Core& core, void (ModuleCommands::*command)(int)) {
    QElapsedTimer clock;
    clock.start();
    (core.Commands().*command)(core.Table().CurrentModule);
    WaitForCommand(core);
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::printf("cores: %u, runs: %d\n", std::thread::hardware_concurrency(), runs);

    const ExchangeTiming timing;
    const int exchanges = 17; // information, 4 channel, 4 non-operate and 8 calibration groups
    const double readModel = exchanges * ExchangeModelMs(7, 55, timing.PollMs);
    const double readLine = exchanges * (7 + 55) * kByteMs;
    const double sendModel = (exchanges - 1) * ExchangeModelMs(55, 55, timing.PollMs);
    const double sendLine = (exchanges - 1) * (55 + 55) * kByteMs;
    {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM),
                       {"--module", QStringLiteral("card=%1,type=4").arg(kCard)});
        if (sim.Paths.isEmpty()) {
            std::fprintf(stderr, "tarvex-sim did not start\n");
            return 1;
        }
        std::unique_ptr<Core> core(MakeCore(sim.Paths[0]));
        Series reads, sends, lineReads, lineSends;
        for (int i = 0; i < runs; ++i) {
            core->Engine().SetLineRate(false);
            reads.Ms.push_back(Timed(*core, &ModuleCommands::ReadAll));
            core->Engine().SetLineRate(true);
            lineReads.Ms.push_back(Timed(*core, &ModuleCommands::ReadAll));
            core->Engine().SetLineRate(false);
            sends.Ms.push_back(Timed(*core, &ModuleCommands::SendAll));
            core->Engine().SetLineRate(true);
            lineSends.Ms.push_back(Timed(*core, &ModuleCommands::SendAll));
        }
        std::printf("line limit with 5 ms turnarounds: read-all %.0f ms, send-all %.0f ms\n",
                    readLine + exchanges * kTurnaroundMs,
                    sendLine + (exchanges - 1) * kTurnaroundMs);
        reads.Print("read-all, 16 channels", "tick model", readModel);
        lineReads.Print("read-all, 16 channels, line rate", "line limit", readLine);
        sends.Print("send-all, 16 channels", "tick model", sendModel);
        lineSends.Print("send-all, 16 channels, line rate", "line limit", sendLine);
    }
    {
        SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM), {});
        if (sim.Paths.isEmpty())
            return 1;
        std::unique_ptr<Core> core(MakeCore(sim.Paths[0]));
        const double model = ModuleSearch::kProbesPerPort * double(timing.SearchTimeoutMs);
        Series search;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer clock;
            clock.start();
            core->Commands().Search();
            WaitForCommand(*core);
            search.Ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        search.Print("search of a port with no module", "tick model", model);
    }
    return 0;
}
