// The composite commands: which exchanges each batch makes for a record, that a batch stops at
// its first failed exchange, the rebuilds that follow, the busy lock over the whole batch, and
// the bridge balance with its wait.
#include <QElapsedTimer>
#include <QTest>

#include "model/ModuleTable.h"
#include "model/TypeCatalogue.h"
#include "protocol/BalanceExchange.h"
#include "protocol/Batches.h"
#include "protocol/ExchangeDiagnostics.h"
#include "tests/protocol/ProtocolRig.h"
#include "tests/support/InProcessBus.h"

namespace {

QStringList Names(const char* kind, std::initializer_list<int> groups) {
    QStringList names;
    for (int g : groups)
        names.append(QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(g));
    return names;
}

// A rig whose current record is a module of `type` on card 5 of port 1, answered by the
// in-process bus at once.
struct BusRig {
    ProtocolRig rig{ExchangeTiming::Fast()};
    InProcessBus bus{rig.link};
    SimBus* simBus = nullptr;

    explicit BusRig(int type, int reportedType = -1) {
        bus.SetInstant(true);
        simBus = &bus.BusOnPort(1);
        simBus->AddModule(5, uint8_t(reportedType < 0 ? type : reportedType));
        ModuleRecord& record = rig.table.Current();
        SetModelType(record, type);
        record.ComPort = 1;
        record.CardNumber = 5;
    }

    // The block byte of every request written, in order.
    QList<int> Blocks() const {
        QList<int> blocks;
        for (const auto& w : rig.link.Written)
            blocks.append(uint8_t(w.second.at(5)));
        return blocks;
    }
};

} // namespace

class BatchesTest : public QObject {
    Q_OBJECT
private slots:
    void plannedExchanges_data() {
        QTest::addColumn<int>("batch");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("expected");
        const QStringList info{QStringLiteral("ReadModuleInformation")};
        // RX-710: 4 channels; RX-720: 8; RX-930: 16.
        QTest::newRow("read everything, 4")
            << 0 << 0
            << info + Names("ReadChannelGroup", {0}) + Names("ReadNoOperateGroup", {0}) +
                   Names("ReadCalibrationGroup", {0, 1});
        QTest::newRow("read everything, 8")
            << 0 << 1
            << info + Names("ReadChannelGroup", {0, 1}) + Names("ReadNoOperateGroup", {0, 1}) +
                   Names("ReadCalibrationGroup", {0, 1, 2, 3});
        QTest::newRow("read everything, 16")
            << 0 << 2
            << info + Names("ReadChannelGroup", {0, 1, 2, 3}) +
                   Names("ReadNoOperateGroup", {0, 1, 2, 3}) +
                   Names("ReadCalibrationGroup", {0, 1, 2, 3, 4, 5, 6, 7});
        QTest::newRow("send everything, 4")
            << 1 << 0
            << Names("SendChannelGroup", {0}) + Names("SendNoOperateGroup", {0}) +
                   Names("SendCalibrationGroup", {0, 1});
        QTest::newRow("send everything, 16")
            << 1 << 2
            << Names("SendChannelGroup", {0, 1, 2, 3}) + Names("SendNoOperateGroup", {0, 1, 2, 3}) +
                   Names("SendCalibrationGroup", {0, 1, 2, 3, 4, 5, 6, 7});
        QTest::newRow("read channels, 8") << 2 << 1 << Names("ReadChannelGroup", {0, 1});
        QTest::newRow("read non-operate, 16")
            << 3 << 2 << Names("ReadNoOperateGroup", {0, 1, 2, 3});
        QTest::newRow("send non-operate, 4") << 4 << 0 << Names("SendNoOperateGroup", {0});
    }
    void plannedExchanges() {
        QFETCH(int, batch);
        QFETCH(int, type);
        QFETCH(QStringList, expected);
        ProtocolRig rig;
        SetModelType(rig.table.Current(), type);
        const ModuleExchanges& x = rig.commands.Exchanges();
        const StepList steps[] = {Batches::ReadEverything(x), Batches::SendEverything(x),
                                  Batches::ReadChannels(x), Batches::ReadNoOperate(x),
                                  Batches::SendNoOperate(x)};
        QCOMPARE(PlannedExchanges(steps[batch], rig.table.Current()), expected);
        QVERIFY(rig.link.Written.isEmpty()); // reading a list sends nothing
    }

    void readAllFollowsTheReportedModel() {
        // The record says RX-930 (16 channels); the module answers as an RX-720 (8).
        BusRig r(2, 1);
        r.rig.commands.ReadAll(r.rig.Current());
        r.rig.Finish();
        QCOMPARE(r.Blocks(), (QList<int>{0, 1, 2, 5, 6, 9, 10, 11, 12}));
        QCOMPARE(r.rig.table.Current().ChannelCount, int16_t(8));
        QVERIFY(r.rig.window.Messages.isEmpty());
        QCOMPARE(r.rig.window.InfoPanelFills, 1);
        QCOMPARE(r.rig.window.ChnGridShows, 1);
        QCOMPARE(r.rig.window.NoOperateGridShows, 1);
        QCOMPARE(r.rig.window.CalibrationGridShows, 1); // once, however many groups came
        // The ranges of the eight channels follow their gains; the rest keep the start value.
        const ModuleRecord& record = r.rig.table.Current();
        for (int c = 0; c < 16; ++c)
            QCOMPARE(record.Channels[size_t(c)].MaxRange == 500000.0f, c >= 8);
        QVERIFY(r.rig.engine.Diagnostics().ReleaseAllowed());
        QVERIFY(!r.rig.engine.Busy());
    }

    // A module that stays silent at request k of a 16-channel batch: nothing is sent after it.
    void failureStopsTheBatch_data() {
        QTest::addColumn<int>("batch");
        QTest::addColumn<int>("failAt");
        QTest::addColumn<int>("noOperateShows");
        QTest::addColumn<int>("chnShows");
        // Send everything: 4 channel, 4 non-operate, 8 calibration groups. A grid is rebuilt
        // once, at the end, when an answer of its kind was stored before the failure.
        QTest::newRow("send, channel group 1") << 1 << 2 << 0 << 1;
        QTest::newRow("send, last non-operate group") << 1 << 8 << 1 << 1;
        QTest::newRow("send, first of a calibration pair") << 1 << 9 << 1 << 1;
        QTest::newRow("send, last calibration group") << 1 << 16 << 1 << 1;
        // Read channels: the grid shows the groups that came.
        QTest::newRow("read channels, group 0") << 2 << 1 << 0 << 0;
        QTest::newRow("read channels, group 1") << 2 << 2 << 0 << 1;
        QTest::newRow("read channels, last group") << 2 << 4 << 0 << 1;
        // Read non-operate: a failure on group 0 leaves the grid as it was.
        QTest::newRow("read non-operate, group 0") << 3 << 1 << 0 << 0;
        QTest::newRow("read non-operate, group 1") << 3 << 2 << 1 << 0;
    }
    void failureStopsTheBatch() {
        QFETCH(int, batch);
        QFETCH(int, failAt);
        QFETCH(int, noOperateShows);
        QFETCH(int, chnShows);
        BusRig r(2);
        BusFault silent;
        silent.FirstRequest = failAt;
        silent.Times = 1;
        r.simBus->AddFault(silent);
        if (batch == 1)
            r.rig.commands.SendAll(r.rig.Current());
        else if (batch == 2)
            r.rig.commands.ReadChannels(r.rig.Current());
        else
            r.rig.commands.ReadNoOperate(r.rig.Current());
        r.rig.Finish();
        QCOMPARE(int(r.rig.link.Written.size()), failAt);
        QCOMPARE(r.rig.window.MessageTexts(), QStringList{"No respond."});
        QCOMPARE(r.rig.window.NoOperateGridShows, noOperateShows);
        QCOMPARE(r.rig.window.ChnGridShows, chnShows);
        QVERIFY(r.rig.window.IsEnabled(ControlId::cmdFrame1Send));
        QVERIFY(!r.rig.engine.Busy());
    }

    void rejectedAnswerStopsReadAll() {
        BusRig r(1); // 8 channels
        BusFault bad;
        bad.Kind = FaultKind::BadChecksum;
        bad.FirstRequest = 4; // non-operate group 0
        bad.Times = 1;
        r.simBus->AddFault(bad);
        r.rig.commands.ReadAll(r.rig.Current());
        r.rig.Finish();
        QCOMPARE(r.Blocks(), (QList<int>{0, 1, 2, 5}));
        QCOMPARE(r.rig.window.MessageTexts(), QStringList{"Return data fail."});
        QCOMPARE(r.rig.window.InfoPanelFills, 0);
        QCOMPARE(r.rig.window.CalibrationGridShows, 0);
    }

    // With retries a failed exchange goes out again, the same request, before it stops the
    // batch; each failed try has its message, as every failed exchange has.
    void failedExchangeIsTriedAgain_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("times");
        QTest::addColumn<int>("retries");
        QTest::addColumn<QList<int>>("blocks");
        QTest::addColumn<QStringList>("messages");
        const QList<int> whole{0, 1, 2, 5, 5, 6, 9, 10, 11, 12};
        QTest::newRow("no answer, then the answer")
            << int(FaultKind::NoAnswer) << 1 << 1 << whole << QStringList{"No respond."};
        QTest::newRow("bad checksum, then a good one")
            << int(FaultKind::BadChecksum) << 1 << 2 << whole << QStringList{"Return data fail."};
        QTest::newRow("more failures than retries")
            << int(FaultKind::NoAnswer) << 2 << 1 << QList<int>{0, 1, 2, 5, 5}
            << QStringList{"No respond.", "No respond."};
        QTest::newRow("no retries") << int(FaultKind::NoAnswer) << 1 << 0 << QList<int>{0, 1, 2, 5}
                                    << QStringList{"No respond."};
    }
    void failedExchangeIsTriedAgain() {
        QFETCH(int, fault);
        QFETCH(int, times);
        QFETCH(int, retries);
        QFETCH(QList<int>, blocks);
        QFETCH(QStringList, messages);
        BusRig r(1); // 8 channels
        BusFault hit;
        hit.Kind = FaultKind(fault);
        hit.FirstRequest = 4; // non-operate group 0
        hit.Times = times;
        r.simBus->AddFault(hit);
        r.rig.core.Runner().SetRetries(retries);
        QList<int> attempts;
        QObject::connect(&r.rig.core.Runner(), &BatchRunner::Retrying,
                         [&](const QString&, int attempt) { attempts.append(attempt); });
        r.rig.commands.ReadAll(r.rig.Current());
        r.rig.Finish();
        QCOMPARE(r.Blocks(), blocks);
        QCOMPARE(r.rig.window.MessageTexts(), messages);
        // The second request of block 5 is the first one's bytes.
        if (attempts.size() > 0)
            QCOMPARE(r.rig.link.Written[4].second, Hex("AA AA 03 05 11 05 1B"));
        QCOMPARE(attempts.size(), std::min(times, retries));
        QCOMPARE(r.rig.window.CalibrationGridShows, blocks.size() == 10 ? 1 : 0);
        QVERIFY(!r.rig.core.Runner().RetryPending());
    }

    // The information read alone goes out again as well.
    void informationReadIsTriedAgain() {
        BusRig r(4);
        BusFault hit;
        hit.Kind = FaultKind::BadChecksum;
        hit.Times = 1;
        r.simBus->AddFault(hit);
        r.rig.core.Runner().SetRetries(1);
        r.rig.commands.ModuleInfoReceive(r.rig.Current());
        r.rig.Finish();
        QCOMPARE(r.rig.WrittenFrames(),
                 (QList<QByteArray>{Hex("AA AA 03 05 11 00 16"), Hex("AA AA 03 05 11 00 16")}));
        QVERIFY(r.rig.engine.LastSucceeded());
        QCOMPARE(r.rig.table.Current().SerialNumber, 2000 + 111 * 4 + 5);
    }

    // The probes alone: one read of the information block per card number, the free ones not
    // asked again however many retries, and no module read in full.
    void probesAloneAreNotTriedAgain() {
        BusRig r(4);
        r.rig.ports = {{QStringLiteral("ttyA"), 1, {}}};
        r.rig.core.Runner().SetRetries(2);
        r.rig.commands.ProbeModules();
        r.rig.Finish();
        QCOMPARE(r.Blocks(), QList<int>(17, 0));
        QCOMPARE(r.rig.table.ModuleCount, 1);
        QCOMPARE(r.rig.table.Modules[0].CardNumber, 5);
        QCOMPARE(r.rig.table.Modules[0].TypeCode, 4);
        QVERIFY(!r.rig.table.Searching);
    }

    void buttonsStayLockedForTheWholeBatch() {
        BusRig r(2);
        QList<bool> lockedAtWrite;
        bool busyAtWrite = true;
        const auto answer = r.rig.link.OnWrite;
        r.rig.link.OnWrite = [&](int16_t port, const QByteArray& bytes) {
            lockedAtWrite.append(!r.rig.window.IsEnabled(ControlId::cmdFrame1Send) &&
                                 !r.rig.window.IsEnabled(ControlId::cmdModuleInfoReceive));
            busyAtWrite = busyAtWrite && r.rig.engine.Busy();
            answer(port, bytes);
        };
        r.rig.commands.SendAll(r.rig.Current());
        // A second start while the batch runs is refused.
        QTimer::singleShot(30, &r.rig.engine, [&] { r.rig.commands.ReadAll(r.rig.Current()); });
        r.rig.Finish();
        QCOMPARE(lockedAtWrite.size(), 16);
        QVERIFY(!lockedAtWrite.contains(false));
        QVERIFY(busyAtWrite);
        QCOMPARE(r.rig.window.Statuses.size(), 1);
        QVERIFY(r.rig.window.IsEnabled(ControlId::cmdFrame1Send));
    }

    // The information write reaches every module on the port: with several found there, the
    // card number change's question comes first; with one, the write goes out at once.
    void informationWriteAsksWithSeveralModules_data() {
        QTest::addColumn<int>("onPort");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("writes");
        QTest::newRow("one module") << 1 << int(MessageAnswer::Ok) << 0 << 1;
        QTest::newRow("three, OK") << 3 << int(MessageAnswer::Ok) << 1 << 1;
        QTest::newRow("three, Cancel") << 3 << int(MessageAnswer::Cancel) << 1 << 0;
    }
    void informationWriteAsksWithSeveralModules() {
        QFETCH(int, onPort);
        QFETCH(int, answer);
        QFETCH(int, questions);
        QFETCH(int, writes);
        BusRig r(1);
        ModuleTable& table = r.rig.table;
        table.ModuleCount = 4;
        for (int i = 0; i < 4; ++i)
            table.Modules[size_t(i)].ComPort = int16_t(i < onPort ? 1 : 2);
        table.CurrentModule = 0;
        r.rig.window.Answers.append(MessageAnswer(answer));
        r.rig.commands.ModuleInfoSend(r.rig.Current());
        r.rig.Finish();
        QCOMPARE(r.rig.window.Messages.size(), questions);
        if (questions)
            QCOMPARE(r.rig.window.Messages[0].Text, QStringLiteral("Only one module."));
        QCOMPARE(int(r.rig.link.Written.size()), writes);
        if (writes)
            QCOMPARE(uint8_t(r.rig.link.Written[0].second.at(3)), uint8_t(0xFF));
    }

    // A card number that does not fit its byte would address another module (259 -> card 3):
    // every request that carries it stops before anything is sent.
    void cardNumberBeyondItsByteSendsNothing_data() {
        QTest::addColumn<int>("command");
        for (int c = 0; c < 6; ++c)
            QTest::newRow(qPrintable(QString::number(c))) << c;
    }
    void cardNumberBeyondItsByteSendsNothing() {
        QFETCH(int, command);
        BusRig r(1);
        r.simBus->AddModule(3, 1);
        r.rig.table.Current().CardNumber = 259;
        ModuleCommands& c = r.rig.commands;
        const std::function<void()> commands[] = {
            [&] { c.ModuleInfoReceive(0); }, [&] { c.ModuleInfoSend(0); },
            [&] { c.ReceiveGroup(0, 0); },   [&] { c.NoOperateReceive(0, 1); },
            [&] { c.Balance(0); },           [&] { c.ReadAll(0); },
        };
        commands[command]();
        r.rig.Finish();
        QVERIFY(r.rig.link.Written.isEmpty());
        QCOMPARE(r.rig.window.Messages.size(), 1);
        QCOMPARE(r.rig.window.Messages[0].Title, QStringLiteral("Error"));
        QVERIFY(r.rig.window.Messages[0].Text.contains(QStringLiteral("259")));
        QVERIFY(r.rig.window.IsEnabled(ControlId::cmdModuleInfoReceive));
    }

    // A zero adjustment travels in one byte: beyond it, the request stops before anything is
    // sent, with a message that names the channel, as for the other values that do not fit.
    void zeroBeyondItsByteSendsNothing_data() {
        QTest::addColumn<bool>("nonOperate");
        QTest::addColumn<int>("value");
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("channel zero adjust 300")
            << false << 300 << UiLanguage::English
            << QStringLiteral("Channel 3: the zero adjustment 300 does not lie within 0 .. 255; "
                              "nothing was sent.");
        QTest::newRow("channel zero adjust 256, Chinese")
            << false << 256 << UiLanguage::Chinese
            << QString::fromUtf8("通道3的零点调整值256超出0到255，请求没有发送。");
        QTest::newRow("non-operate zero 300")
            << true << 300 << UiLanguage::English
            << QStringLiteral("CH3, Zero Adjust2: 300 does not fit 0 .. 255; nothing was sent.");
        QTest::newRow("non-operate zero 256, Chinese")
            << true << 256 << UiLanguage::Chinese
            << QString::fromUtf8("CH3 零点调整2：256 超出 0 .. 255 的范围，没有发送。");
    }
    void zeroBeyondItsByteSendsNothing() {
        QFETCH(bool, nonOperate);
        QFETCH(int, value);
        QFETCH(UiLanguage, language);
        QFETCH(QString, text);
        BusRig r(4);
        r.rig.table.Language = language;
        ChannelRecord& channel = r.rig.table.Current().Channels[2];
        if (nonOperate) {
            channel.NoOperateZero[1] = value;
            r.rig.commands.NoOperateSend(r.rig.Current(), 0);
        } else {
            channel.ZeroAdjust = value;
            r.rig.commands.SendGroup(r.rig.Current(), 0);
        }
        r.rig.Finish();
        QVERIFY(r.rig.link.Written.isEmpty());
        QCOMPARE(r.rig.engine.LastEnd(), ExchangeEnd::CommandFailed);
        QCOMPARE(r.rig.window.MessageTexts(), QStringList{text});
        QCOMPARE(r.rig.window.Messages[0].Title, QStringLiteral("Error"));
        QVERIFY(r.rig.window.IsEnabled(ControlId::cmdSend_0));
    }

    void balanceRequest_data() {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("all") << -1 << Hex("AA AA 06 02 14 00 09 FF FF 1D");
        QTest::newRow("1, 3 and 16") << 0x8005 << Hex("AA AA 06 02 14 00 09 05 80 A4");
        QTest::newRow("none") << 0 << Hex("AA AA 06 02 14 00 09 00 00 1F");
        QTest::newRow("bits above 16 do not travel")
            << 0x70001 << Hex("AA AA 06 02 14 00 09 01 00 20");
    }
    void balanceRequest() {
        QFETCH(int, mask);
        QFETCH(QByteArray, expected);
        ModuleRecord record;
        record.CardNumber = 2;
        QCOMPARE(BalanceRequest(record, mask).value_or(QByteArray()).toHex(' '),
                 expected.toHex(' '));
        record.CardNumber = 258;
        QVERIFY(!BalanceRequest(record, mask));
    }

    void balanceWaitsThenReadsBack() {
        BusRig r(4); // RX-830, 16 channels
        r.rig.table.BalanceMask[0] = 0x0003;
        QList<qint64> writeTimes;
        QElapsedTimer clock;
        const auto answer = r.rig.link.OnWrite;
        bool lockedInWait = true;
        QString balanceShown;
        r.rig.link.OnWrite = [&](int16_t port, const QByteArray& bytes) {
            writeTimes.append(clock.elapsed());
            if (writeTimes.size() == 2)
                balanceShown = r.rig.window.Label(LabelId::lblModuleOperateReturnString_1);
            answer(port, bytes);
        };
        clock.start();
        r.rig.commands.Balance(r.rig.Current());
        QTimer::singleShot(150, &r.rig.engine, [&] {
            lockedInWait = !r.rig.window.IsEnabled(ControlId::cmdBalance) && r.rig.engine.Busy();
        });
        r.rig.Finish();
        QCOMPARE(r.rig.link.Written[0].second.toHex(' '),
                 Hex("AA AA 06 05 14 00 09 03 00 25").toHex(' '));
        QVERIFY2(balanceShown.startsWith(QStringLiteral("AA  AA  06  05  44  ")),
                 qPrintable(balanceShown));
        QVERIFY(lockedInWait);
        QCOMPARE(r.rig.link.Written.size(), 1 + 17);
        QCOMPARE(uint8_t(r.rig.link.Written[1].second.at(4)), uint8_t(0x11)); // the read-back
        // The read-back starts only after the settling time (300 ms on these timings).
        QVERIFY2(writeTimes[1] - writeTimes[0] >= 300, qPrintable(QString::number(writeTimes[1])));
        QVERIFY(r.rig.window.IsEnabled(ControlId::cmdBalance));
    }

    void abortDuringTheBalanceWaitEndsEverything() {
        BusRig r(3);
        r.rig.commands.Balance(r.rig.Current());
        // The balance answer comes at once; at 100 ms the list is in its 300 ms wait.
        QTimer::singleShot(100, &r.rig.engine, [&] {
            QVERIFY(r.rig.commands.Runner().Running());
            QVERIFY(!r.rig.engine.ExchangeInFlight());
            r.rig.engine.AbortAll();
        });
        QTest::qWait(600);
        QVERIFY(!r.rig.commands.Runner().Running());
        QCOMPARE(r.rig.link.Written.size(), 1); // no read-back after the close
        QVERIFY(!r.rig.link.IsOpen());
        QVERIFY(!r.rig.engine.Busy());
    }

    void failedBalanceNeitherWaitsNorReads() {
        BusRig r(4);
        BusFault bad;
        bad.Kind = FaultKind::WrongCode;
        r.simBus->AddFault(bad);
        QElapsedTimer clock;
        clock.start();
        r.rig.commands.Balance(r.rig.Current());
        r.rig.Finish();
        QCOMPARE(r.rig.link.Written.size(), 1);
        QCOMPARE(r.rig.window.MessageTexts(), QStringList{"Return data fail."});
        QVERIFY(clock.elapsed() < 300);
        QVERIFY(r.rig.window.IsEnabled(ControlId::cmdBalance));
        QVERIFY(!r.rig.engine.Busy());
    }
};

QTEST_GUILESS_MAIN(BatchesTest)
#include "tst_protocol_batches.moc"
