// Read-all of a 16-channel module on tarvex-sim at 4800 baud over its network ports (tcp://
// raw and rfc2217://, on the loopback) against the same read-all over its pseudo-terminal, in
// the protocol's own timing and with --line-rate; every way takes its turn in each run, on the
// one simulated bus. Printed: the medians and each network way ÷ the pseudo-terminal (median
// and worst of the runs' ratios). Nothing is asserted.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "serial/PortList.h"
#include "tests/support/SimProcess.h"

namespace {

constexpr int kCard = 3;

// The core on the one device or address, offered through TARVEX_PORTS.
std::unique_ptr<Core> MakeCore(const QString& device) {
    qputenv("TARVEX_PORTS", device.toLocal8Bit());
    auto core = std::make_unique<Core>([device](PortRegistry& ports) {
        QList<PortEntry> chosen;
        for (const PortEntry& entry : ports.Number({}))
            if (entry.Device == device)
                chosen.append(entry);
        return chosen;
    });
    core->Table().InitialiseModules();
    for (const PortEntry& entry : core->Ports().Number({}))
        if (entry.Device == device)
            core->Table().Current().ComPort = entry.Number;
    core->Table().Current().CardNumber = kCard;
    return core;
}

double ReadAllMs(Core& core, bool lineRate) {
    core.Engine().SetLineRate(lineRate);
    QElapsedTimer clock;
    clock.start();
    core.Commands().ReadAll(core.Table().CurrentModule);
    WaitForCommand(core);
    return double(clock.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::printf("cores: %u, runs: %d\n", std::thread::hardware_concurrency(), runs);
    SimProcess sim(
        QStringLiteral(TARVEX_SIM_PROGRAM),
        {"--module", QStringLiteral("card=%1,type=4").arg(kCard), "--tcp", "0", "--rfc2217", "0"},
        3);
    if (sim.Paths.size() != 3) {
        std::fprintf(stderr, "tarvex-sim did not start\n");
        return 1;
    }
    const char* names[] = {"pseudo-terminal", "tcp:// (raw)", "rfc2217://"};
    std::vector<std::unique_ptr<Core>> cores;
    for (const QString& path : sim.Paths)
        cores.push_back(MakeCore(path));
    for (const bool lineRate : {false, true}) {
        std::vector<std::vector<double>> ms(3);
        for (int run = 0; run < runs; ++run)
            for (size_t way = 0; way < cores.size(); ++way)
                ms[way].push_back(ReadAllMs(*cores[way], lineRate));
        std::printf("read-all, 16 channels, %s\n",
                    lineRate ? "--line-rate" : "the protocol's timing");
        for (size_t way = 0; way < cores.size(); ++way) {
            std::printf("  %-16s median %6.0f ms", names[way], Median(ms[way]));
            if (way > 0) {
                std::vector<double> ratios;
                for (int run = 0; run < runs; ++run)
                    ratios.push_back(ms[way][size_t(run)] / ms[0][size_t(run)]);
                std::printf("  ÷ pseudo-terminal: median %.3f, worst %.3f of %d (goal %.2f)",
                            Median(ratios), *std::max_element(ratios.begin(), ratios.end()), runs,
                            lineRate ? 1.05 : 1.02);
            }
            std::printf("\n");
        }
        std::fflush(stdout);
    }
    return 0;
}
