/*
 * Runs the simulator as a console program: parses the options, starts the server, prints one path
 * or address a line and then stays in the event loop until a stop signal. The signals are blocked
 * before the application object exists, so that threads started later inherit the mask.
 */
#include <csignal>
#include <cstdio>
#include <memory>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/signalfd.h>
#include <unistd.h>

#include "appinfo/VersionOption.h"
#include "sim/SimOptions.h"
#include "sim/SimServer.h"

namespace {

constexpr int kBadArguments = 2;
constexpr int kCannotServe = 1;

// SIGINT and SIGTERM arrive as readable data on a descriptor, so that the event loop ends
// normally and every pseudo-terminal and link is cleaned up.
int BlockStopSignals() {
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    if (sigprocmask(SIG_BLOCK, &stop, nullptr) != 0)
        return -1;
    // Blocking comes first, as an unblocked signal would still take its default action and end the
    // process.
    return signalfd(-1, &stop, SFD_CLOEXEC | SFD_NONBLOCK);
}

} // namespace

int main(int argc, char* argv[]) {
    if (AsksForVersion(argc, argv))
        return PrintVersion("tarvex-sim");
    // A log reader that went away must not end the bus.
    std::signal(SIGPIPE, SIG_IGN);
    const int stopFd = BlockStopSignals();
    QCoreApplication app(argc, argv);
    QString error;
    const std::optional<SimOptions> options = ParseSimOptions(app.arguments().mid(1), error);
    if (!options) {
        std::fprintf(stderr, "tarvex-sim: %s\n", qPrintable(error));
        return kBadArguments;
    }
    if (options->Help) {
        std::fputs(qPrintable(SimUsage()), stdout);
        return 0;
    }

    SimServer server;
    if (!server.Start(*options, error)) {
        std::fprintf(stderr, "tarvex-sim: %s\n", qPrintable(error));
        return kCannotServe;
    }
    for (const QString& path : server.DevicePaths() + server.NetworkAddresses())
        std::printf("%s\n", qPrintable(path));
    // Output to a pipe is buffered in full; without the flush a program waiting for the paths
    // would get nothing while the loop runs.
    std::fflush(stdout);

    std::unique_ptr<QSocketNotifier> stopNotifier;
    if (stopFd >= 0) {
        stopNotifier = std::make_unique<QSocketNotifier>(stopFd, QSocketNotifier::Read);
        QObject::connect(stopNotifier.get(), &QSocketNotifier::activated, &app, [stopFd] {
            signalfd_siginfo info{};
            // The descriptor does not block, so the loop ends with -1 once the pending signals are
            // read.
            while (::read(stopFd, &info, sizeof info) > 0) {
            }
            QCoreApplication::quit();
        });
    }
    const int status = app.exec();
    // The notifier must let go of the descriptor before it is closed.
    stopNotifier.reset();
    if (stopFd >= 0)
        ::close(stopFd);
    return status;
}
