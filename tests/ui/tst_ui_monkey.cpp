// A monkey on the window: for a bounded time, random clicks, keys, menu and tool bar commands,
// module and page tab changes, and every dialog answered at random, while the commands it starts
// run against tarvex-sim at the line rate, with faults on some requests. Then: no request went
// out while another exchange was in flight (by the core's frame events and by the simulator's
// log), and the window ends idle with its controls as an idle window shows them.
//
// The seed is fixed and printed; TARVEX_MONKEY_SEED chooses another and TARVEX_MONKEY_SECONDS a
// longer run, so that a failure can be replayed.
#include <random>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "model/ModuleTable.h"
#include "model/TypeCatalogue.h"
#include "protocol/ControlTable.h"
#include "protocol/Core.h"
#include "protocol/ExchangeDiagnostics.h"
#include "serial/PortList.h"
#include "serial/SerialLink.h"
#include "tests/support/SimProcess.h"
#include "tests/ui/ExchangeOverlapWatch.h"
#include "tests/ui/Monkey.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/window/ConfigFileCommands.h"
#include "ui/window/MainWindow.h"

namespace {

constexpr uint32_t kDefaultSeed = 20261218;
constexpr int kDefaultSeconds = 25;
// Whatever the monkey left running (a search, a balance with its read-back) ends within this.
constexpr int kSettleMs = 120000;

// Short enough for many commands in the run, long enough for a module at the line rate (a
// write's answer is complete 235 ms after the request went out).
constexpr ExchangeTiming kTiming{25, 500, 250, 500, 400};

// Faults that the bus shows now and then; the late answers fall within and beyond 500 ms.
const char* const kFaults[] = {"no-answer",  "late,ms=150",  "late,ms=900", "split,ms=60",
                               "noise",      "bad-checksum", "wrong-code",  "wrong-block",
                               "other-card", "extra",        "echo"};

// The offscreen platform says, at every dialog, what it cannot do; nothing else is left out.
QtMessageHandler gPassOn = nullptr;
void LeaveOutPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    gPassOn(type, context, text);
}

int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// The demonstration bus (an RX-820, an RX-720M and an RX-830), with a fault on about one request
// in sixteen of those the run will make.
QStringList SimArguments(uint32_t seed, int seconds) {
    QStringList arguments{"--module",      "card=1,type=3", "--module",
                          "card=2,type=7", "--module",      "card=5,type=4"};
    std::mt19937 random(seed);
    const int requests = 8 * seconds;
    for (int i = 0; i < requests / 16; ++i) {
        const int request = 1 + int(random() % uint32_t(requests));
        arguments << "--fault"
                  << QStringLiteral("%1,from=%2,times=1")
                         .arg(QLatin1String(kFaults[random() % std::size(kFaults)]))
                         .arg(request);
    }
    return arguments;
}

// What an idle window shows, followed from the ends of exchanges and searches as the window's
// rules set it: an exchange's end opens the busy lock, enables the channel page and disables the
// information page, except during a search, when the lock and the channel page stay closed; a
// search's end enables both pages, the operation area and its menu entries when it found a
// module, and disables them when it found none (and then, with no exchange after the search's
// last probe, the lock stays closed).
struct IdleModel {
    bool Exchanged = false;
    bool LockOpen = true;
    bool SearchEnded = false;
    bool Found = false;
    int Searches = 0;
    int SearchesFindingNone = 0;
    bool Frame1 = false; // disabled by the start-up
    bool Frame3 = true;
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gPassOn = qInstallMessageHandler(LeaveOutPlatformNotes); }
    void cleanupTestCase() { qInstallMessageHandler(gPassOn); }
    void watchSeesOverlaps();
    void randomUseEndsIdle();
};

void MonkeyTest::watchSeesOverlaps() {
    Core core(ExchangeTiming::Fast());
    ExchangeOverlapWatch watch(core);
    const QDateTime start = QDateTime::currentDateTime();
    const auto written = [&core](const char* hex, const QDateTime& at) {
        FrameEvent event;
        event.Direction = FrameDirection::Sent;
        event.Bytes = QByteArray::fromHex(hex);
        event.WallClock = at;
        emit core.Frame(event);
    };
    written("AAAA0305110016", start);
    QVERIFY(watch.Overlaps().isEmpty());
    emit core.Engine().ExchangeEnded();
    written("AAAA0305110117", start.addMSecs(300));
    QVERIFY(watch.Overlaps().isEmpty());
    written("AAAA0305110218", start.addMSecs(400));
    QCOMPARE(watch.Overlaps().size(), 1);
    emit core.Engine().ExchangeEnded();

    // The second request reached the bus before the first one's exchange had ended, and the
    // bus never took in the third.
    const QString early = start.addMSecs(-500).toString(Qt::ISODateWithMs);
    const QStringList misfits =
        watch.CompareWithBusLog(QStringLiteral("%1 bus 1 <- AA AA 03 05 11 00 16\n"
                                               "%1 bus 1 -> AA AA (from 5 ms to 120 ms)\n"
                                               "%1 bus 1 <- AA AA 03 05 11 01 17\n")
                                    .arg(early));
    QCOMPARE(misfits.size(), 2);
    QVERIFY2(misfits[0].startsWith(QLatin1String("request 2 reached the bus at")),
             qPrintable(misfits[0]));
    QCOMPARE(misfits[1], QStringLiteral("the program wrote 3 requests, the bus took in 2"));
}

void MonkeyTest::randomUseEndsIdle() {
    const auto seed = uint32_t(EnvironmentNumber("TARVEX_MONKEY_SEED", int(kDefaultSeed)));
    const int seconds = EnvironmentNumber("TARVEX_MONKEY_SECONDS", kDefaultSeconds);
    qInfo().noquote() << QStringLiteral("monkey seed %1 for %2 s (replay: TARVEX_MONKEY_SEED=%1 "
                                        "TARVEX_MONKEY_SECONDS=%2)")
                             .arg(seed)
                             .arg(seconds);

    // Everything the run writes (the default configuration file, files chosen in dialogs,
    // anything relative) lands in a folder of its own.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    // Qt's own file dialog keeps the folders it has seen in the user's settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());

    SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM), SimArguments(seed, seconds));
    QCOMPARE(sim.Paths.size(), 1);
    const QString device = sim.Paths.first();
    qputenv("TARVEX_PORTS", device.toLocal8Bit());

    Core core(
        [device](PortRegistry& registry) {
            QList<PortEntry> entries;
            for (const PortEntry& entry : registry.ListSerialPorts()) {
                if (entry.Device == device)
                    entries.append(entry);
            }
            return entries;
        },
        kTiming);
    ExchangeOverlapWatch watch(core);
    IdleModel idle;
    QObject::connect(&core.Engine(), &ExchangeEngine::ExchangeEnded, [&idle, &core] {
        idle.Exchanged = true;
        idle.LockOpen = !core.Table().Searching;
        if (!core.Table().Searching) {
            idle.Frame1 = true;
            idle.Frame3 = core.Table().ModuleCount > 0;
        }
    });
    QObject::connect(&core.Engine(), &ExchangeEngine::ControlsChanged,
                     [&idle](const ControlStates& states) {
                         for (const ControlState& state : states) {
                             // Only the end of a search sets the operate menu's entries.
                             if (state.Id == ControlId::MnuOperate_Read) {
                                 idle.SearchEnded = true;
                                 idle.Found = state.Enabled;
                                 ++idle.Searches;
                                 idle.SearchesFindingNone += state.Enabled ? 0 : 1;
                                 idle.Frame1 = idle.Frame3 = state.Enabled;
                             }
                         }
                     });

    {
        MainWindow window(core);
        window.SetLcidSource([seed] { return seed % 2 == 0 ? kEnglish : kSimplified; });
        window.Config().SetDefaultPath(folder.filePath(QStringLiteral("TestConfig.cfg")));
        window.Config().SetFallbackFolder(folder.filePath(QStringLiteral("appdata")));
        Monkey monkey(window, folder.path(), seed);
        window.Load();
        window.resize(1400, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        monkey.Start();
        QTest::qWait(seconds * 1000);
        monkey.Stop();

        const auto settled = [&] {
            return !QApplication::activeModalWidget() && !QApplication::activePopupWidget() &&
                   !core.Engine().Busy() && !core.Runner().Running();
        };
        const auto report = [&] {
            return QStringLiteral("seed %1; the last actions:\n  %2\nthe bus's log ends:\n%3")
                .arg(seed)
                .arg(monkey.LastActions().join(QStringLiteral("\n  ")))
                .arg(sim.Log().right(1500));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(settled(), qPrintable(report()), kSettleMs);
        qInfo().noquote() << QStringLiteral("%1 actions, %2 dialogs answered, %3 requests written, "
                                            "%4 searches (%5 found nothing)")
                                 .arg(monkey.Actions())
                                 .arg(monkey.DialogsAnswered())
                                 .arg(watch.Exchanges().size())
                                 .arg(idle.Searches)
                                 .arg(idle.SearchesFindingNone);

        QVERIFY2(watch.Overlaps().isEmpty(),
                 qPrintable(watch.Overlaps().join('\n') + QLatin1Char('\n') + report()));
        const QStringList misfits = watch.CompareWithBusLog(sim.Log());
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.mid(0, 10).join('\n') + '\n' + report()));

        ExchangeEngine& engine = core.Engine();
        ModuleTable& table = core.Table();
        QVERIFY2(engine.Diagnostics().CommandsLocked() == !idle.LockOpen, qPrintable(report()));
        QVERIFY2(engine.Diagnostics().ReleaseAllowed(), qPrintable(report()));
        QVERIFY2(!engine.ExchangeInFlight(), qPrintable(report()));
        QVERIFY2(!engine.Diagnostics().tmrNewData().isActive(), qPrintable(report()));
        QVERIFY2(!engine.Diagnostics().tmrOver().isActive(), qPrintable(report()));
        QVERIFY2(!core.Link().IsOpen(), qPrintable(report()));
        QVERIFY2(!table.Searching, qPrintable(report()));

        // With the busy lock open, every control in it is enabled of its own, except those that
        // the start-up disables until a search, while no exchange has run yet.
        const QStringList startUpDisabled{"cmdFrame3Receive", "cmdFrame1Send", "cmdBalance",
                                          "cmdFrame3Send", "lblModule_11"};
        for (const QString& name : BusyLockNames()) {
            auto* control = window.findChild<QWidget*>(name);
            QVERIFY2(control, qPrintable(name));
            const bool expected = idle.Exchanged ? idle.LockOpen : !startUpDisabled.contains(name);
            QVERIFY2(OwnEnabled(control) == expected,
                     qPrintable(name + QStringLiteral(" enabled: ") +
                                (OwnEnabled(control) ? "yes" : "no") + '\n' + report()));
        }
        const auto enabled = [&window](const char* name) {
            QWidget* widget = window.findChild<QWidget*>(QLatin1String(name));
            return widget && OwnEnabled(widget);
        };
        const auto actionEnabled = [&window](const char* name) {
            auto* action = window.findChild<QAction*>(QLatin1String(name));
            return action && action->isEnabled();
        };
        QVERIFY2(enabled("TabStrip1"), qPrintable(report()));
        QVERIFY2(enabled("Frame2"), qPrintable(report()));
        QVERIFY2(enabled("Frame1") == idle.Frame1, qPrintable(report()));
        QVERIFY2(enabled("Frame3") == idle.Frame3, qPrintable(report()));
        QVERIFY2(enabled("Frame6") == (!idle.SearchEnded || idle.Found), qPrintable(report()));
        for (const char* entry : {"MnuOperate_Read", "MnuOperate_Send", "MnuOperate_Balance"})
            QVERIFY2(actionEnabled(entry) == (idle.SearchEnded && idle.Found),
                     qPrintable(QLatin1String(entry) + '\n' + report()));

        // What shows follows the module of the current tab.
        auto* progress = window.findChild<QWidget*>(QStringLiteral("ProgressBarModule"));
        QVERIFY(progress && progress->isHidden());
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("cmdBeckon"))->isHidden());
        auto* moduleTabs = window.findChild<QTabBar*>(QStringLiteral("TabStripCom"));
        QCOMPARE(moduleTabs->count(), table.ModuleCount);
        if (table.ModuleCount > 0)
            QCOMPARE(moduleTabs->currentIndex(), table.CurrentModule);
        const bool secondGroup = ChannelsInUse(table.Current()) > 4;
        for (const char* name :
             {"cmdSend_1", "cmdReceive_1", "cmdNoOperateSend_1", "cmdNoOperateReceive_1"})
            QVERIFY2(!window.findChild<QWidget*>(QLatin1String(name))->isHidden() == secondGroup,
                     qPrintable(QLatin1String(name) + '\n' + report()));

        window.close();
    }
    qunsetenv("TARVEX_PORTS");
    QDir::setCurrent(before);
}

QTEST_MAIN(MonkeyTest)
#include "tst_ui_monkey.moc"
