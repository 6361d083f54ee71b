// Runs tarvex-cli read and send against tarvex-sim at the line rate (4800 baud) and prints the
// wall time of each run against its tick model: every answer is taken at the first 200 ms poll
// tick after it is complete on the line (the request, the module's 5 ms turnaround and the
// answer, ten bits a byte). A ratio near 1 means that the command adds nothing between the
// exchanges.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "protocol/ExchangeTiming.h"
#include "tests/support/SimProcess.h"

namespace {

constexpr double kByteMs = 10.0 * 1000.0 / 4800.0;
constexpr double kTurnaroundMs = 5.0;
constexpr int kReadRequestBytes = 7;
constexpr int kFrameBytes = 55;

// The poll tick at which an exchange of these sizes is taken.
double TickedMs(int requestBytes, int answerBytes) {
    const double poll = ExchangeTiming{}.PollMs;
    const double complete = (requestBytes + answerBytes) * kByteMs + kTurnaroundMs;
    return std::ceil(complete / poll) * poll;
}

// A 16-channel module: the read of everything is 17 reads (information, 4 channel groups,
// 4 non-operate groups, 8 calibration groups); the send reads the information (the model
// check) and writes the 16 blocks.
double ReadModelMs() {
    return 17 * TickedMs(kReadRequestBytes, kFrameBytes);
}

double SendModelMs() {
    return TickedMs(kReadRequestBytes, kFrameBytes) + 16 * TickedMs(kFrameBytes, kFrameBytes);
}

// Wall time of one run, from start to exit; negative when it failed.
double RunMs(const QStringList& arguments) {
    QProcess cli;
    QElapsedTimer clock;
    clock.start();
    cli.start(QStringLiteral(TARVEX_CLI_PATH), arguments);
    if (!cli.waitForFinished(120000) || cli.exitStatus() != QProcess::NormalExit ||
        cli.exitCode() != 0) {
        std::fprintf(stderr, "%s\n", cli.readAllStandardError().constData());
        return -1;
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

void Print(const char* name, std::vector<double> runs, double modelMs) {
    std::sort(runs.begin(), runs.end());
    const double median = runs[runs.size() / 2];
    std::printf("%-6s model %7.0f ms   wall min %7.1f  median %7.1f  max %7.1f ms   "
                "median / model %.3f\n",
                name, modelMs, runs.front(), median, runs.back(), median / modelMs);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    SimProcess sim(QStringLiteral(TARVEX_SIM_PATH), {"--module", "card=5,type=4"});
    if (sim.Paths.isEmpty()) {
        std::fprintf(stderr, "tarvex-sim did not start\n");
        return 1;
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.cfg"));
    const QStringList module{"--port", sim.Paths.first(), "--card", "5"};

    std::printf("tarvex-cli on an RX-830 (16 channels) of tarvex-sim at 4800 baud, %d runs each\n",
                repeats);
    std::vector<double> reads;
    std::vector<double> sends;
    for (int i = 0; i < repeats; ++i) {
        const double read = RunMs(QStringList{"read", "-o", file} + module);
        const double send = RunMs(QStringList{"send", file} + module);
        if (read < 0 || send < 0) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
        reads.push_back(read);
        sends.push_back(send);
    }
    Print("read", reads, ReadModelMs());
    Print("send", sends, SendModelMs());
    return 0;
}
