// What one frame costs the frame log once it holds its full 10 000: the time per appended frame
// for the model alone, and for the dock in a shown window, drawn between bursts of frames as an
// exchange would let it. Figures only; nothing is asserted.

#include <chrono>
#include <cstdio>

#include <QApplication>

#include "protocol/Core.h"
#include "tests/support/FakeSerialLink.h"
#include "ui/window/FrameLogDock.h"
#include "ui/window/FrameLogModel.h"
#include "ui/window/MainWindow.h"

namespace {

FrameEvent Sample(int i) {
    FrameEvent event;
    event.WallClock = QDateTime::currentDateTime();
    event.Port = 1;
    event.Card = uint8_t(i % 8);
    event.Direction = i % 2 ? FrameDirection::Received : FrameDirection::Sent;
    event.Code = 0x03;
    event.Block = uint8_t(i % 4);
    event.Bytes = QByteArray(40, char(0xAA));
    event.Verdict = i % 2 ? FrameVerdict::Accepted : FrameVerdict::Sent;
    return event;
}

double MicrosecondsSince(std::chrono::steady_clock::time_point start, int frames) {
    const auto spent = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::micro>(spent).count() / frames;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr int kFrames = 20000;

    {
        FrameLogModel model;
        for (int i = 0; i < FrameLogModel::Capacity; ++i)
            model.Append(Sample(i));
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i)
            model.Append(Sample(i));
        std::printf("model alone, %d frames in the log: %.2f us per appended frame\n",
                    model.rowCount(), MicrosecondsSince(start, kFrames));
    }

    FakeSerialLink link;
    const QList<PortEntry> ports{{QStringLiteral("bench"), 1, QString()}};
    Core core(
        link, [&ports] { return ports; }, ExchangeTiming::Fast());
    MainWindow window(core);
    window.SetLcidSource([] { return 1033; });
    window.Load();
    window.resize(1366, 768);
    window.show();
    window.FrameLog().show();
    for (int i = 0; i < FrameLogModel::Capacity; ++i)
        emit core.Frame(Sample(i));
    QApplication::processEvents();
    for (int filtered : {0, 1}) {
        if (filtered)
            window.findChild<QObject*>(QStringLiteral("FrameLogCardFilter"))
                ->setProperty("text", QStringLiteral("3"));
        QApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) {
            emit core.Frame(Sample(i));
            // An exchange gives the event loop a turn between its frames.
            if (i % 2 == 1)
                QApplication::processEvents();
        }
        std::printf("dock in a shown window%s, %d frames in the log: %.2f us per appended "
                    "frame (drawing included)\n",
                    filtered ? ", filtered by card" : "", window.FrameLog().Model().rowCount(),
                    MicrosecondsSince(start, kFrames));
    }
    return 0;
}
