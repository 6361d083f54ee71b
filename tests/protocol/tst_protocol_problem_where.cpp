// Where a failed exchange went, as its report says beside the message: the port by its list
// name, the card and the request, in both languages; nothing where the detail already names the
// device. And the port list listed again while the program runs, never while a command does.
#include <QTest>

#include "model/TypeCatalogue.h"
#include "protocol/PortWatch.h"
#include "tests/protocol/ProtocolRig.h"

namespace {

enum class Command { InfoRead, ChannelRead2, NoOperateSend1, CalibrationRead8, Balance };

void Start(ProtocolRig& rig, Command command) {
    const int slot = rig.Current();
    switch (command) {
    case Command::InfoRead:
        rig.commands.ModuleInfoReceive(slot);
        break;
    case Command::ChannelRead2:
        rig.commands.ReceiveGroup(slot, 1);
        break;
    case Command::NoOperateSend1:
        rig.commands.NoOperateSend(slot, 0);
        break;
    case Command::CalibrationRead8:
        rig.engine.SetTargetSlot(slot);
        rig.commands.Calibration().ReadCalibrationGroup(7);
        break;
    case Command::Balance:
        rig.commands.Balance(slot);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Command)

class ProblemWhereTest : public QObject {
    Q_OBJECT
private slots:
    void whereTheExchangeWent_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<bool>("answer"); // a garbled answer (rejected) rather than none
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("where");
        QTest::newRow("no answer to a channel group read")
            << Command::ChannelRead2 << UiLanguage::English << false << "No respond."
            << "Port: ttyT3\nCard: 5\nRequest: read, channel parameters, group 2 (block 2)";
        QTest::newRow("the same in Chinese")
            << Command::ChannelRead2 << UiLanguage::Chinese << false
            << QString::fromUtf8("通讯失败，没有响应。")
            << QString::fromUtf8("串口：ttyT3\n卡号：5\n请求：读取，通道参数第2组（块 2）");
        QTest::newRow("a rejected information answer")
            << Command::InfoRead << UiLanguage::English << true << "Return data fail."
            << "Port: ttyT3\nCard: 5\nRequest: read, module information (block 0)";
        QTest::newRow("no answer to a non-operate write")
            << Command::NoOperateSend1 << UiLanguage::English << false << "No respond."
            << "Port: ttyT3\nCard: 5\nRequest: write, non-operate values, group 1 (block 5)";
        QTest::newRow("the last calibration group")
            << Command::CalibrationRead8 << UiLanguage::English << false << "No respond."
            << "Port: ttyT3\nCard: 5\nRequest: read, calibration values, group 8 (block 16)";
        QTest::newRow("a balance, in Chinese")
            << Command::Balance << UiLanguage::Chinese << false
            << QString::fromUtf8("通讯失败，没有响应。")
            << QString::fromUtf8("串口：ttyT3\n卡号：5\n请求：桥路平衡");
    }
    void whereTheExchangeWent() {
        QFETCH(Command, command);
        QFETCH(UiLanguage, language);
        QFETCH(bool, answer);
        QFETCH(QString, text);
        QFETCH(QString, where);
        ProtocolRig rig(ExchangeTiming::Fast());
        rig.table.Language = language;
        rig.AddPort(3);
        rig.commands.ListSerialPorts(); // as the start-up lists them: the names come from there
        ModuleRecord& record = rig.table.Current();
        SetModelType(record, 4); // an RX-830: 16 channels, automatic balance
        record.ComPort = 3;
        record.CardNumber = 5;
        if (answer)
            rig.AnswerEveryWrite(Hex("AA AA 33 00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF 00 "
                                     "11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF 00 11 22 33 "
                                     "44 55 66 77 88 99 AA BB CC DD EE FF 00 11 22 33"));
        Start(rig, command);
        rig.Finish();
        QCOMPARE(rig.window.MessageTexts(), QStringList{text});
        QCOMPARE(rig.window.Wheres, QStringList{where});
        QCOMPARE(rig.window.Details, QStringList{QString()});
    }

    // The port that did not open is named by the detail; the card was never reached.
    void portThatDidNotOpenSaysNoMore() {
        ProtocolRig rig(ExchangeTiming::Fast());
        rig.AddPort(3);
        rig.link.RefuseOpen(3);
        rig.link.OpenError = {PortOpenError::Kind::NoDevice, QStringLiteral("/dev/ttyUSB0"),
                              QStringLiteral("No such file or directory"), QString()};
        rig.table.Current().ComPort = 3;
        rig.commands.ModuleInfoReceive(rig.Current());
        rig.Finish();
        QCOMPARE(rig.window.Details,
                 QStringList{QStringLiteral("/dev/ttyUSB0: No such file or directory.")});
        QCOMPARE(rig.window.Wheres, QStringList{QString()});
    }

    // No request could be built: the report names where it was meant to go, no request.
    void refusedRecordNamesItsPortAndCard() {
        ProtocolRig rig(ExchangeTiming::Fast());
        rig.AddPort(3);
        rig.commands.ListSerialPorts();
        ModuleRecord& record = rig.table.Current();
        record.ComPort = 3;
        record.CardNumber = 300;
        rig.commands.ModuleInfoReceive(rig.Current());
        rig.Finish();
        QCOMPARE(rig.window.Messages.size(), 1);
        QCOMPARE(rig.window.Messages[0].Title, QStringLiteral("Error"));
        QCOMPARE(rig.window.Wheres, QStringList{QStringLiteral("Port: ttyT3\nCard: 300")});
        QVERIFY(rig.link.Written.isEmpty());
    }

    // A port that the list does not hold is named by its number.
    void unlistedPortIsNamedByNumber() {
        ProtocolRig rig(ExchangeTiming::Fast());
        rig.link.AddPort(7);
        rig.table.Current().ComPort = 7;
        rig.table.Current().CardNumber = 2;
        rig.commands.ModuleInfoReceive(rig.Current());
        rig.Finish();
        QCOMPARE(rig.window.Wheres,
                 QStringList{QStringLiteral(
                     "Port: COM7\nCard: 2\nRequest: read, module information (block 0)")});
    }

    void refreshListsAndHandsTheListOver() {
        ProtocolRig rig(ExchangeTiming::Fast());
        int listed = 0;
        Core core(rig.link, [&] {
            ++listed;
            return QList<PortEntry>{{QStringLiteral("ttyUSB0"), 4, QStringLiteral("/dev/ttyUSB0"),
                                     QStringLiteral("FT232R USB UART")}};
        });
        RecordingWindow window;
        window.Attach(core);
        PortWatch watch(core.Commands());
        QVERIFY(watch.Refresh());
        QCOMPARE(listed, 1);
        QCOMPARE(window.PortRefreshes.size(), 1);
        QCOMPARE(window.PortRefreshes[0].size(), 1);
        QCOMPARE(window.PortRefreshes[0][0].Description, QStringLiteral("FT232R USB UART"));
        QCOMPARE(core.Commands().PortNumbers(), QList<int16_t>{4});
        // A refresh is not a rebuild: nothing is selected, no record changes its port.
        QVERIFY(window.PortNames.isEmpty());
    }

    // While an exchange is in flight, neither a look nor a tick of the watch lists the ports.
    void nothingIsListedWhileACommandRuns() {
        ProtocolRig rig; // the protocol's own time-out: the exchange stays in flight
        int listed = 0;
        int listedWhileBusy = 0;
        Core* bus = nullptr;
        Core core(rig.link, [&] {
            ++listed;
            if (bus && bus->Engine().Busy())
                ++listedWhileBusy;
            return QList<PortEntry>{{QStringLiteral("ttyT3"), 3, QString()}};
        });
        bus = &core;
        RecordingWindow window;
        window.Attach(core);
        rig.link.AddPort(3);
        core.Table().InitialiseModules();
        core.Table().Current().ComPort = 3;
        PortWatch watch(core.Commands());
        watch.SetInterval(20);
        watch.Start();
        core.Commands().ModuleInfoReceive(core.Table().CurrentModule);
        QVERIFY(core.Engine().Busy());
        const int before = listed;
        QVERIFY(!watch.Refresh());
        QTest::qWait(200); // ten ticks of the watch
        QCOMPARE(listedWhileBusy, 0);
        // A machine slow enough to end the exchange meanwhile may have listed after its end.
        if (core.Engine().Busy()) {
            QCOMPARE(listed, before);
            QVERIFY(window.PortRefreshes.isEmpty());
        }
        // Once the exchange has ended, the next tick lists again.
        WaitForCommand(core);
        QTRY_VERIFY_WITH_TIMEOUT(listed > before, 5000);
        QVERIFY(!window.PortRefreshes.isEmpty());
        QCOMPARE(listedWhileBusy, 0);
    }
};

QTEST_GUILESS_MAIN(ProblemWhereTest)
#include "tst_protocol_problem_where.moc"
