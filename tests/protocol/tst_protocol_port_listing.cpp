// The system's ports are asked on a worker thread and numbered back on the caller's: a search
// holds the engine until its list is back, a refresh that comes back once a command has started
// is dropped (the list about to drop down is refreshed at once), and a listing that goes with a
// question in flight drops its answer.
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include "model/ModuleTable.h"
#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "protocol/PortListing.h"
#include "tests/protocol/RecordingWindow.h"
#include "tests/support/FakeSerialLink.h"
#include "tests/support/InProcessBus.h"

namespace {

const QList<SystemPort> kSystem{{"ttyT2", "/dev/ttyT2", "USB UART"}};

// A core whose system has port 2, with a module at card 4 behind it. The system answers once
// `gate` has a permit: a test that takes it holds the answer back until it gives it again.
struct ListingRig {
    QSemaphore gate{1};
    FakeSerialLink link;
    InProcessBus bus{link};
    Core core{link,
              [this] {
                  gate.acquire();
                  gate.release();
                  return kSystem;
              },
              [](const QList<SystemPort>& system) {
                  QList<PortEntry> entries;
                  for (const SystemPort& port : system)
                      entries.append({port.Name, 2, port.Device, port.Description});
                  return entries;
              },
              ExchangeTiming::Fast()};
    RecordingWindow window;

    ListingRig() {
        bus.SetInstant(true);
        bus.BusOnPort(2).AddModule(4, 3);
        core.Table().InitialiseModules();
        core.Table().Language = UiLanguage::English;
        window.Attach(core);
    }
};

} // namespace

class PortListingTest : public QObject {
    Q_OBJECT
private slots:
    void asksTheSystemOffTheCallersThread() {
        QThread* queried = nullptr;
        QThread* numbered = nullptr;
        PortListing listing(
            [&] {
                queried = QThread::currentThread();
                return kSystem;
            },
            [&](const QList<SystemPort>& system) {
                numbered = QThread::currentThread();
                return QList<PortEntry>{{system.first().Name, 7, system.first().Device}};
            });
        QList<PortEntry> answer;
        bool answered = false;
        listing.Then([&](const QList<PortEntry>& entries) {
            QCOMPARE(QThread::currentThread(), qApp->thread());
            answer = entries;
            answered = true;
        });
        QVERIFY(!answered);
        QVERIFY(listing.Pending());
        QTRY_VERIFY(answered);
        QVERIFY(!listing.Pending());
        QVERIFY(queried != nullptr);
        QVERIFY(queried != qApp->thread());
        QCOMPARE(numbered, qApp->thread());
        QCOMPARE(answer.size(), 1);
        QCOMPARE(answer.first().Name, QStringLiteral("ttyT2"));
        QCOMPARE(answer.first().Number, int16_t(7));
        QCOMPARE(answer.first().Device, QStringLiteral("/dev/ttyT2"));
    }

    void aFixedListAnswersAtOnce() {
        PortListing listing([] { return QList<PortEntry>{{"ttyT1", 1, QString()}}; });
        bool answered = false;
        listing.Then([&](const QList<PortEntry>& entries) { answered = entries.size() == 1; });
        QVERIFY(answered);
        QVERIFY(!listing.Pending());
    }

    void searchHoldsTheEngineUntilItsListIsBack() {
        ListingRig rig;
        rig.core.Commands().Search();
        // Nothing has gone out yet, and no other command may start meanwhile.
        QVERIFY(rig.core.Engine().Busy());
        QVERIFY(rig.link.Written.isEmpty());
        rig.core.Commands().ReadAll(0);
        QCOMPARE(rig.window.Statuses,
                 QStringList{QStringLiteral("Busy: wait until the running exchange has ended.")});
        WaitForCommand(rig.core);
        QCOMPARE(rig.window.PortNames, QStringList{QStringLiteral("ttyT2")});
        QCOMPARE(rig.core.Table().ModuleCount, 1);
        QCOMPARE(rig.core.Table().Modules[0].ComPort, int16_t(2));
        QCOMPARE(rig.core.Table().Modules[0].CardNumber, int16_t(4));
        QVERIFY(!rig.core.Engine().Busy());
        QVERIFY(!rig.link.IsOpen());
    }

    void aSearchWithoutPortsEndsAfterTheList() {
        FakeSerialLink link;
        Core core{link, [] { return QList<SystemPort>{}; },
                  [](const QList<SystemPort>&) { return QList<PortEntry>{}; },
                  ExchangeTiming::Fast()};
        core.Table().InitialiseModules();
        core.Table().Language = UiLanguage::English;
        RecordingWindow window;
        window.Attach(core);
        core.Commands().Search();
        WaitForCommand(core);
        QCOMPARE(window.MessageTexts(),
                 QStringList{QStringLiteral("No COM port in the computer.")});
        QVERIFY(!core.Engine().Busy());
        QVERIFY(link.Written.isEmpty());
    }

    void aRefreshBackAfterACommandStartedIsDropped() {
        ListingRig rig;
        // The answer comes back only once the command has ended, as on a loaded machine.
        rig.gate.acquire();
        QVERIFY(rig.core.Commands().RefreshSerialPorts());
        // One question at a time.
        QVERIFY(!rig.core.Commands().RefreshSerialPorts());
        rig.core.Table().Current().ComPort = 2;
        rig.core.Table().Current().CardNumber = 4;
        rig.core.Commands().ModuleInfoReceive(rig.core.Table().CurrentModule);
        WaitForCommand(rig.core);
        rig.gate.release();
        // A new question may go once the answer is back: it was dropped, the command having
        // started after it was asked. (Asked once: QTRY evaluates its condition again.)
        bool askedAgain = false;
        QTRY_VERIFY((askedAgain = askedAgain || rig.core.Commands().RefreshSerialPorts()));
        QVERIFY(rig.window.PortRefreshes.isEmpty());
        // Idle, the refresh reaches the window.
        QTRY_COMPARE(rig.window.PortRefreshes.size(), 1);
        QCOMPARE(rig.window.PortRefreshes.first().first().Description, QStringLiteral("USB UART"));
        QCOMPARE(rig.core.Commands().PortEntries().size(), 1);
        // The list about to drop down is refreshed before it shows.
        QVERIFY(rig.core.Commands().RefreshSerialPorts(true));
        QCOMPARE(rig.window.PortRefreshes.size(), 2);
    }

    void aListingThatGoesDropsItsAnswer() {
        bool answered = false;
        {
            PortListing listing(
                [] {
                    QThread::msleep(50);
                    return kSystem;
                },
                [](const QList<SystemPort>&) { return QList<PortEntry>{}; });
            listing.Then([&](const QList<PortEntry>&) { answered = true; });
        }
        QTest::qWait(100);
        QVERIFY(!answered);
    }
};

QTEST_GUILESS_MAIN(PortListingTest)
#include "tst_protocol_port_listing.moc"
