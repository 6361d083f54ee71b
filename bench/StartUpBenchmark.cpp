// Start-up to the window shown: this program starts itself again as the program does
// (QApplication, the core, the window loaded and shown, offscreen unless a display is given)
// and takes the time from the process start to the window's first exposure.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWindow>

#include "protocol/Core.h"
#include "ui/window/MainWindow.h"

namespace {

int ShowWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvex"));
    Core core;
    MainWindow window(core);
    window.Load();
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QApplication::processEvents();
    std::puts("shown");
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--show") == 0)
        return ShowWindow(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--show")});
        while (!child.canReadLine() && child.waitForReadyRead(30000)) {
        }
        const double took = double(clock.nsecsElapsed()) / 1e6;
        if (child.readLine() != "shown\n") {
            std::fprintf(stderr, "the window was not shown\n");
            return 1;
        }
        child.waitForFinished(30000);
        ms.push_back(took);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("cores: %u, platform %s\n", std::thread::hardware_concurrency(),
                qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("start-up to the window shown: median %.0f ms, worst %.0f ms of %d (goal 300 ms: "
                "%.2f of it)\n",
                ms[ms.size() / 2], ms.back(), runs, ms[ms.size() / 2] / 300.0);
    return 0;
}
