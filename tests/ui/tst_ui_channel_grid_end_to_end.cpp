#include <memory>

#include <QPushButton>
#include <QtTest>

#include "dialogs/FrequencyDialog.h"
#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "serial/PortList.h"
#include "serial/QtSerialLink.h"
#include "tests/support/SimProcess.h"
#include "tests/ui/ChannelGridRig.h"
#include "tests/ui/WindowTestSupport.h"

// The channel grid against tarvex-sim on a pseudo-terminal: the program as it runs, from the
// search to a fresh start that reads back what was sent.

namespace {

// The window over the real serial link, as the program makes it but on the short intervals: the
// simulator answers at once, and the test is about what the grid sends, not when.
struct LiveWindow {
    Core core{ExchangeTiming::Fast()};
    ModuleTable& table = core.Table();
    ExchangeEngine& engine = core.Engine();
    QTemporaryDir folder;
    ModalScript script;
    MainWindow window{core};
    ChannelPageDriver page{window, table};

    LiveWindow() {
        window.SetLcidSource([] { return kEnglish; });
        window.Config().SetDefaultPath(folder.filePath(QStringLiteral("TestConfig.cfg")));
        window.Load();
    }

    void Run(const char* button) {
        window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        WaitForCommand(core);
    }
    // Searches the bus (which reads the module in full), then reads its channels again.
    bool SearchAndReadChannels() {
        Run("cmdSearch");
        if (table.ModuleCount != 1)
            return false;
        Run("cmdFrame1Receive");
        return !engine.ExchangeFailed() && page.ShowPage();
    }
};

// The settings that travel to the module, in the order of the channel block.
QList<int> Settings(const ChannelRecord& ch) {
    return {ch.Excitation, ch.Balance,      ch.Coupling,   ch.Integral,  ch.Gain,
            ch.CutOff,     ch.HoldDivision, ch.ZeroAdjust, ch.GainAdjust};
}

// The cells of the module's settings (columns 1..10), which the module keeps.
QStringList SettingCells(GridControl& grid) {
    QStringList cells;
    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = 1; c <= 10; ++c)
            if (c != 3)
                cells << grid.CellText(r, c);
    return cells;
}

} // namespace

class ChannelGridEndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { qunsetenv("TARVEX_PORTS"); }
    void rx830OneChangedGainComesBack();
    void rx930EditedChannelsComeBack();

private:
    std::unique_ptr<SimProcess> StartSim(const char* module) {
        auto sim = std::make_unique<SimProcess>(QStringLiteral(TARVEX_SIM_PROGRAM),
                                                QStringList{"--module", module, "--instant"});
        if (sim->Paths.size() == 1)
            qputenv("TARVEX_PORTS", sim->Paths.first().toLocal8Bit());
        return sim;
    }
};

void ChannelGridEndToEndTest::rx830OneChangedGainComesBack() {
    const std::unique_ptr<SimProcess> sim = StartSim("card=1,type=4");
    QCOMPARE(sim->Paths.size(), 1);

    ModuleRecord before;
    int changedGain = 0;
    {
        LiveWindow live;
        QVERIFY(live.SearchAndReadChannels());
        ChannelPageDriver& page = live.page;
        QCOMPARE(page.Record().TypeCode, uint8_t(4));
        QCOMPARE(page.Grid().Rows(), 17);
        before = page.Record();
        // A typed range chooses the gain of channel 2 alone: a range of 0 the highest gain, one
        // that no gain reaches the lowest.
        const bool highest = before.Channels[1].Gain != 10;
        changedGain = highest ? 10 : 0;
        page.DoubleClick(2, 14);
        QVERIFY(page.Box().isVisible());
        QTest::keyClicks(&page.Box(), highest ? QStringLiteral("0") : QStringLiteral("999999999"));
        QTest::keyClick(&page.Box(), Qt::Key_Return);
        QCOMPARE(int(page.Channel(2).Gain), changedGain);
        // The search may have said something of the machine's other ports; the send says
        // nothing.
        const qsizetype said = live.script.messages.size();
        live.Run("cmdSend_0");
        QVERIFY(!live.engine.ExchangeFailed());
        QCOMPARE(live.script.messages.mid(said), QStringList());
    }

    LiveWindow fresh;
    QVERIFY(fresh.SearchAndReadChannels());
    const ModuleRecord& after = fresh.table.Current();
    QCOMPARE(int(after.Channels[1].Gain), changedGain);
    QCOMPARE(fresh.page.Grid().CellText(2, 5), changedGain == 10 ? "10000" : "1");
    for (int c = 0; c < 16; ++c) {
        QList<int> expected = Settings(before.Channels[size_t(c)]);
        if (c == 1)
            expected[4] = changedGain;
        QCOMPARE(Settings(after.Channels[size_t(c)]), expected);
    }
}

void ChannelGridEndToEndTest::rx930EditedChannelsComeBack() {
    const std::unique_ptr<SimProcess> sim = StartSim("card=3,type=2");
    QCOMPARE(sim->Paths.size(), 1);

    QStringList shown;
    QList<QList<int>> edited;
    {
        LiveWindow live;
        QVERIFY(live.SearchAndReadChannels());
        ChannelPageDriver& page = live.page;
        QCOMPARE(page.Record().TypeCode, uint8_t(2));
        QCOMPARE(page.Record().FilterType, uint8_t(1));

        // Rows 1..5 of the cut-off column; the dialog sets 2000 Hz (divisor 50), which the
        // RX-930 gives to its whole filter groups, channels 1..6.
        live.script.Then([](QWidget* modal) {
            auto* dialog = qobject_cast<FrequencyDialog*>(modal);
            QVERIFY(dialog);
            dialog->txtEdit->selectAll();
            QTest::keyClicks(dialog->txtEdit, QStringLiteral("2000"));
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        });
        page.Drag(1, 5, 6);
        QVERIFY(live.script.Done());
        for (int r = 1; r <= 6; ++r)
            QCOMPARE(page.Channel(r).CutOff, 50);
        QCOMPARE(page.Grid().CellText(6, 6), QStringLiteral("2000.00000"));

        // The highest gain for channels 7..9.
        page.Drag(7, 9, 5);
        QVERIFY(page.List().isVisible());
        QTest::keyClick(&page.List(), Qt::Key_End);
        for (int r = 7; r <= 9; ++r)
            QCOMPARE(page.Grid().CellText(r, 5), QStringLiteral("10000"));

        // A zero adjustment for channel 10.
        page.DoubleClickHidden(10, 8);
        QVERIFY(page.Box().isVisible());
        QTest::keyClicks(&page.Box(), QStringLiteral("77"));
        QTest::keyClick(&page.Box(), Qt::Key_Return);
        QCOMPARE(page.Channel(10).ZeroAdjust, 77);
        QCOMPARE(page.Grid().CellText(10, 8), QStringLiteral("77"));
        VERIFY_AGREES(page);

        shown = SettingCells(page.Grid());
        for (int r = 1; r <= 16; ++r)
            edited << Settings(page.Channel(r));
        const qsizetype said = live.script.messages.size();
        live.Run("cmdFrame1Send");
        QVERIFY(!live.engine.ExchangeFailed());
        QCOMPARE(live.script.messages.mid(said), QStringList());
    }

    LiveWindow fresh;
    QVERIFY(fresh.SearchAndReadChannels());
    QCOMPARE(SettingCells(fresh.page.Grid()), shown);
    for (int r = 1; r <= 16; ++r)
        QCOMPARE(Settings(fresh.page.Channel(r)), edited[r - 1]);
}

QTEST_MAIN(ChannelGridEndToEndTest)
#include "tst_ui_channel_grid_end_to_end.moc"
