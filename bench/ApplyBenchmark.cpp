// Runs tarvex-cli apply --all against two buses of tarvex-sim at 4800 baud (33 RX-830), in both
// timings, and a search of four empty buses, and prints each wall time against what the line
// itself needs (bench/ApplyLineModel.h). Every port is worked at the same time, so the figure
// to beat is the longer bus's own line time.
//
// tarvex-bench-apply [line-rate | ticks | search | all] [RUNS] [--log PREFIX]
// --log keeps tarvex-cli's frame log of each run in PREFIX-NAME-RUN.tsv.

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include "bench/ApplyLineModel.h"
#include "tests/support/SimProcess.h"

namespace {

constexpr int kRx830 = 4;
const ApplyBus kFullBus{17, 0};  // cards 0 .. 16
const ApplyBus kShortBus{16, 1}; // cards 0 .. 15; card 16 times out
constexpr int kEmptyBuses = 4;

struct CliRun {
    bool Finished = false;
    int ExitCode = -1;
    double Ms = 0;
    QString Out;
    QString Err;
};

CliRun RunCli(const QStringList& arguments, const QStringList& ports) {
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TARVEX_PORTS"), ports.join(QLatin1Char(':')));
    cli.setProcessEnvironment(environment);
    CliRun run;
    QElapsedTimer clock;
    clock.start();
    cli.start(QStringLiteral(TARVEX_CLI_PATH), arguments);
    run.Finished = cli.waitForFinished(15 * 60 * 1000) && cli.exitStatus() == QProcess::NormalExit;
    run.Ms = double(clock.nsecsElapsed()) / 1e6;
    run.ExitCode = run.Finished ? cli.exitCode() : -1;
    run.Out = QString::fromLocal8Bit(cli.readAllStandardOutput());
    run.Err = QString::fromLocal8Bit(cli.readAllStandardError());
    return run;
}

QStringList SimArguments() {
    QStringList arguments;
    for (int card = 0; card < kFullBus.Modules; ++card)
        arguments << "--module" << QStringLiteral("card=%1,type=%2").arg(card).arg(kRx830);
    arguments << "--bus";
    for (int card = 0; card < kShortBus.Modules; ++card)
        arguments << "--module" << QStringLiteral("card=%1,type=%2").arg(card).arg(kRx830);
    return arguments;
}

// The module lines of apply's output; prints each that is not "verified". Returns how many are.
int CountVerified(const QString& out, int& modules) {
    int verified = 0;
    modules = 0;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 4)
            continue;
        ++modules;
        if (fields[3] == QLatin1String("verified"))
            ++verified;
        else
            std::printf("    FAILED: %s\n", qPrintable(line));
    }
    return verified;
}

// The distinct ports that the frame log shows a request on.
int PortsProbed(const QString& logPath) {
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    std::set<QString> ports;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).split(QLatin1Char('\t'));
        if (fields.size() > 3 && fields[3] == QLatin1String("tx"))
            ports.insert(fields[1]);
    }
    return int(ports.size());
}

QString LogPath(const QString& prefix, const char* name, int run, const SimProcess& sim) {
    if (prefix.isEmpty())
        return sim.TempPath(QStringLiteral("%1-%2.tsv").arg(QLatin1String(name)).arg(run));
    return QStringLiteral("%1-%2-%3.tsv").arg(prefix, QLatin1String(name)).arg(run);
}

// One apply run on fresh buses; the wall time, or a negative value when it could not be run.
double ApplyOnce(bool lineRate, int run, const QString& logPrefix) {
    SimProcess sim(QStringLiteral(TARVEX_SIM_PATH), SimArguments(), 2);
    if (sim.Paths.size() < 2) {
        std::printf("    FAILED: tarvex-sim did not start its two buses\n");
        return -1;
    }
    const QString file = sim.TempPath(QStringLiteral("module.cfg"));
    const CliRun read =
        RunCli({"read", "--port", sim.Paths.first(), "--card", "0", "-o", file, "--line-rate"}, {});
    if (!read.Finished || read.ExitCode != 0) {
        std::printf("    FAILED: read of the configuration file: exit %d %s\n", read.ExitCode,
                    qPrintable(read.Err.trimmed()));
        return -1;
    }
    QStringList arguments{"apply", file, "--all"};
    if (lineRate)
        arguments << "--line-rate";
    const char* name = lineRate ? "line-rate" : "ticks";
    if (!logPrefix.isEmpty())
        arguments << "--log" << LogPath(logPrefix, name, run, sim);
    const CliRun apply = RunCli(arguments, sim.Paths);
    int modules = 0;
    const int verified = CountVerified(apply.Out, modules);
    const int expected = kFullBus.Modules + kShortBus.Modules;
    if (!apply.Finished || apply.ExitCode != 0 || verified != expected || modules != expected)
        std::printf("    FAILED: exit %d, %d module lines, %d of %d verified %s\n", apply.ExitCode,
                    modules, verified, expected, qPrintable(apply.Err.trimmed()));
    std::printf("  run %d: %.1f s, %d of %d verified\n", run, apply.Ms / 1000, verified, expected);
    return apply.Ms;
}

// One search of empty buses; the wall time and, through `probed`, how many ports it sent to.
double SearchOnce(int run, const QString& logPrefix, int& listed, int& probed) {
    // A leading --bus opens the first bus, so every bus takes one.
    QStringList buses;
    for (int i = 0; i < kEmptyBuses; ++i)
        buses << "--bus";
    SimProcess sim(QStringLiteral(TARVEX_SIM_PATH), buses, kEmptyBuses);
    if (sim.Paths.size() < kEmptyBuses) {
        std::printf("    FAILED: tarvex-sim did not start its %d buses\n", kEmptyBuses);
        return -1;
    }
    const CliRun ports = RunCli({"ports"}, sim.Paths);
    listed = int(ports.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
    const QString log = LogPath(logPrefix, "search", run, sim);
    const CliRun search = RunCli({"search", "--log", log}, sim.Paths);
    probed = PortsProbed(log);
    // Nothing answers on purpose: exit status 5 is the expected outcome.
    if (!search.Finished || (search.ExitCode != 0 && search.ExitCode != 5))
        std::printf("    FAILED: exit %d %s\n", search.ExitCode, qPrintable(search.Err.trimmed()));
    std::printf("  run %d: %.2f s, %d ports listed, %d probed\n", run, search.Ms / 1000, listed,
                probed);
    return search.Ms;
}

void PrintFigure(const char* name, std::vector<double> runs, double modelMs, double goal) {
    runs.erase(std::remove_if(runs.begin(), runs.end(), [](double ms) { return ms < 0; }),
               runs.end());
    if (runs.empty()) {
        std::printf("%s: no run finished\n", name);
        return;
    }
    std::sort(runs.begin(), runs.end());
    const size_t mid = runs.size() / 2;
    const double median = runs.size() % 2 ? runs[mid] : (runs[mid - 1] + runs[mid]) / 2;
    if (runs.size() == 1)
        std::printf("%s: wall %.1f s, model %.1f s, ratio %.3f (goal <= %.2f)\n", name,
                    median / 1000, modelMs / 1000, median / modelMs, goal);
    else
        std::printf("%s: wall min %.1f median %.1f max %.1f s, model %.1f s, ratio min %.3f "
                    "median %.3f max %.3f (goal <= %.2f)\n",
                    name, runs.front() / 1000, median / 1000, runs.back() / 1000, modelMs / 1000,
                    runs.front() / modelMs, median / modelMs, runs.back() / modelMs, goal);
}

void RunApply(bool lineRate, int runs, const QString& logPrefix) {
    double (*model)(const ApplyBus&) = lineRate ? LineRateMs : TickedMs;
    const double longest = std::max(model(kFullBus), model(kShortBus));
    const char* name = lineRate ? "apply --line-rate" : "apply (poll ticks)";
    std::printf("%s, 33 RX-830 on two buses: bus 1 model %.1f s, bus 2 model %.1f s\n", name,
                model(kFullBus) / 1000, model(kShortBus) / 1000);
    std::vector<double> walls;
    for (int run = 1; run <= runs; ++run)
        walls.push_back(ApplyOnce(lineRate, run, logPrefix));
    PrintFigure(name, walls, longest, 1.10);
}

void RunSearch(int runs, const QString& logPrefix) {
    // search takes the system's ports with those of TARVEX_PORTS, or --port's one alone: the
    // machine's own ports cannot be left out of a search of several, so they are counted.
    std::printf("search of %d empty buses of TARVEX_PORTS, with the system's ports\n", kEmptyBuses);
    std::vector<double> walls;
    int listed = 0;
    int probed = 0;
    for (int run = 1; run <= runs; ++run)
        walls.push_back(SearchOnce(run, logPrefix, listed, probed));
    PrintFigure("search", walls, EmptySearchMs(), 1.05);
    if (probed > 0)
        std::printf("search: %d ports probed; one after another they would take %.2f s\n", probed,
                    probed * EmptySearchMs() / 1000);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    QString logPrefix;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--log")); at >= 0) {
        logPrefix = arguments.value(at + 1);
        arguments.remove(at, std::min<qsizetype>(2, arguments.size() - at));
    }
    const QString which = arguments.value(0, QStringLiteral("all"));
    static const QStringList kinds{"line-rate", "ticks", "search", "all"};
    bool numbered = false;
    const int runs = arguments.value(1).toInt(&numbered);
    if (!kinds.contains(which) || (arguments.size() > 1 && (!numbered || runs < 1)) ||
        arguments.size() > 2) {
        std::fprintf(stderr, "usage: tarvex-bench-apply [line-rate | ticks | search | all] [RUNS] "
                             "[--log PREFIX]\n");
        return 2;
    }
    if (which == "line-rate" || which == "all")
        RunApply(true, numbered ? runs : 1, logPrefix);
    if (which == "ticks" || which == "all")
        RunApply(false, numbered ? runs : 1, logPrefix);
    if (which == "search" || which == "all")
        RunSearch(numbered ? runs : 3, logPrefix);
    return 0;
}
