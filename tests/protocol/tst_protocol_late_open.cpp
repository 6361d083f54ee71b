// A link that opens on a thread of its own answers OpenPortThen later, from the event loop: the
// engine writes only once the port is open, a search still skips a port that did not open, and
// an exchange stopped while its port is opening writes nothing.
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "model/ModuleTable.h"
#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "protocol/ExchangeDiagnostics.h"
#include "tests/protocol/RecordingWindow.h"
#include "tests/support/FakeSerialLink.h"
#include "tests/support/InProcessBus.h"

namespace {

// The fake link, its opens answered from the event loop; a close first lets an open go.
class LateOpeningLink : public FakeSerialLink {
public:
    void OpenPortThen(int16_t n, QObject* context, std::function<void(bool)> opened) override {
        ClosePort();
        const int session = sessions_;
        QPointer<QObject> asker(context);
        QTimer::singleShot(0, &owner_, [this, n, session, asker, opened] {
            if (session != sessions_)
                return;
            const bool open = OpenPort(n);
            if (asker && opened)
                opened(open);
        });
    }
    bool ClosePort() override {
        ++sessions_;
        return FakeSerialLink::ClosePort();
    }

private:
    int sessions_ = 0;
    QObject owner_;
};

// A search over port 1 (held by another program) and port 2 (a module on card 4), on a link
// that opens at once or late. What the window was told and every frame, in order.
template <typename Link> struct SearchRun {
    Link link;
    InProcessBus bus{link};
    QList<PortEntry> ports{{"ttyT1", 1, QString()}, {"ttyT2", 2, QString()}};
    Core core{link, [this] { return ports; }, ExchangeTiming::Fast()};
    RecordingWindow window;
    QStringList frames;

    SearchRun() {
        bus.SetInstant(true);
        bus.BusOnPort(1);
        bus.BusOnPort(2).AddModule(4, 3);
        link.RefuseOpen(1);
        core.Table().InitialiseModules();
        core.Table().Language = UiLanguage::English;
        window.Attach(core);
        QObject::connect(&core, &Core::Frame, [this](const FrameEvent& event) {
            frames.append(QStringLiteral("%1 %2 %3")
                              .arg(event.Port)
                              .arg(int(event.Verdict))
                              .arg(QString::fromLatin1(event.Bytes.toHex(' '))));
        });
        core.Commands().Search();
        WaitForCommand(core);
    }
};

} // namespace

class LateOpenTest : public QObject {
    Q_OBJECT
private slots:
    void searchIsTheSameOnALinkThatOpensLate() {
        SearchRun<FakeSerialLink> atOnce;
        SearchRun<LateOpeningLink> late;
        QCOMPARE(late.core.Table().ModuleCount, 1);
        QCOMPARE(late.core.Table().Modules[0].ComPort, int16_t(2));
        QCOMPARE(late.core.Table().Modules[0].CardNumber, int16_t(4));
        // Port 1 is tried once, and its failure told once.
        QCOMPARE(late.link.OpenAttempts(), atOnce.link.OpenAttempts());
        QCOMPARE(late.window.MessageTexts(), atOnce.window.MessageTexts());
        QCOMPARE(late.window.MessageTexts().first(), QStringLiteral("Open ttyT1 fail."));
        QCOMPARE(late.frames, atOnce.frames);
        QVERIFY(!late.frames.isEmpty());
        QVERIFY(!late.link.IsOpen());
    }

    // A request on a port that opens late: nothing is written before the open; left to run,
    // it goes out once the port is open (and no module answers it); stopped while the port
    // opens, it writes nothing, and the port is never opened.
    void requestWhileThePortOpens_data() {
        QTest::addColumn<bool>("stop");
        QTest::addColumn<ExchangeEnd>("end");
        QTest::addColumn<QList<QByteArray>>("written");
        QTest::newRow("nothing is written before the open")
            << false << ExchangeEnd::TimedOut
            << QList<QByteArray>{QByteArray::fromHex("AAAA0300110011")};
        QTest::newRow("stopped while opening writes nothing")
            << true << ExchangeEnd::Aborted << QList<QByteArray>{};
    }
    void requestWhileThePortOpens() {
        QFETCH(bool, stop);
        QFETCH(ExchangeEnd, end);
        QFETCH(QList<QByteArray>, written);
        LateOpeningLink link;
        link.AddPort(1);
        Core core{link,
                  [] {
                      return QList<PortEntry>{{"ttyT1", 1, QString()}};
                  },
                  ExchangeTiming::Fast()};
        core.Table().InitialiseModules();
        core.Table().Current().ComPort = 1;
        core.Commands().ModuleInfoReceive(core.Table().CurrentModule);
        QVERIFY(core.Engine().ExchangeInFlight());
        QVERIFY(link.Written.isEmpty());
        QVERIFY(!core.Engine().Diagnostics().tmrOver().isActive());
        if (stop) {
            core.Engine().AbortAll();
            QCOMPARE(core.Engine().LastEnd(), end);
            // Time for the open that was asked for to come, had the stop not called it off.
            QTest::qWait(50);
            QCOMPARE(link.OpenCount(), 0);
            QVERIFY(!link.IsOpen());
            QVERIFY(!core.Engine().Diagnostics().tmrNewData().isActive());
        } else {
            QTRY_COMPARE(link.Written.size(), 1);
            QVERIFY(core.Engine().Diagnostics().tmrOver().isActive());
            WaitForCommand(core);
        }
        QCOMPARE(core.Engine().LastEnd(), end);
        QList<QByteArray> frames;
        for (const auto& write : link.Written)
            frames.append(write.second);
        QCOMPARE(frames, written);
    }
};

QTEST_GUILESS_MAIN(LateOpenTest)
#include "tst_protocol_late_open.moc"
