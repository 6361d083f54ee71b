#include "tests/protocol/ModuleSearchTest.h"

#include <QTest>
#include <QTimer>

#include "protocol/ExchangeDiagnostics.h"
#include "sim/ModuleEmulator.h"
#include "tests/protocol/ProtocolRig.h"
#include "tests/support/InProcessBus.h"

namespace {

const ControlId kFoundControls[] = {ControlId::Frame1,          ControlId::Frame3,
                                    ControlId::Frame6,          ControlId::MnuOperate_Balance,
                                    ControlId::MnuOperate_Read, ControlId::MnuOperate_Send};

// (port, card number) of every request written, from its address byte.
QList<QPair<int, int>> Probes(const FakeSerialLink& link) {
    QList<QPair<int, int>> probes;
    for (const auto& w : link.Written)
        probes.append({w.first, uint8_t(w.second.at(3))});
    return probes;
}

QList<QPair<int, int>> CardsOnPort(int port, int from, int to) {
    QList<QPair<int, int>> probes;
    for (int a = from; a <= to; ++a)
        probes.append({port, a});
    return probes;
}

} // namespace

void ModuleSearchTest::twoPortsOneModuleAtCardThree() {
    ProtocolRig rig;
    InProcessBus bus(rig.link);
    bus.SetInstant(true);
    bus.BusOnPort(1);
    bus.BusOnPort(2).AddModule(3, 3); // an RX-820
    rig.ports = {{QStringLiteral("ttyA"), 1, {}}, {QStringLiteral("ttyB"), 2, {}}};
    // A second search started while the first runs is refused, not nested.
    QTimer::singleShot(300, &rig.engine, [&] { rig.commands.Search(); });

    rig.commands.Search();
    rig.Finish();

    QCOMPARE(rig.window.PortNames, (QStringList{"ttyA", "ttyB"}));
    QCOMPARE(rig.window.Statuses.size(), 1);
    // 17 probes on the first port, all 17 on the second (4 .. 16 too), then the read-all of the
    // 8-channel RX-820: information, two channel, two non-operate and four calibration groups.
    QList<QPair<int, int>> readAll;
    for (int i = 0; i < 9; ++i)
        readAll.append({2, 3});
    const auto expected = CardsOnPort(1, 0, 16) + CardsOnPort(2, 0, 16) + readAll;
    QCOMPARE(Probes(rig.link), expected);
    QCOMPARE(rig.link.Written[3].second.toHex(' '), Hex("AA AA 03 03 11 00 14").toHex(' '));

    QCOMPARE(rig.window.ProgressMaximum, 34);
    QList<int> progress{0};
    for (int v = 1; v <= 34; ++v)
        progress.append(v);
    QCOMPARE(rig.window.ProgressValues, progress);
    QVERIFY(!rig.window.IsVisible(ControlId::ProgressBarModule));

    QCOMPARE(rig.table.ModuleCount, 1);
    QCOMPARE(rig.table.CurrentModule, 0);
    const ModuleRecord& found = rig.table.Modules[0];
    QCOMPARE(found.ComPort, int16_t(2));
    QCOMPARE(found.CardNumber, int16_t(3));
    QCOMPARE(rig.table.BalanceMask[0], -1);
    QCOMPARE(rig.window.ModuleTabs, QStringList{"1 RX-820              "});
    QCOMPARE(rig.window.SelectedModuleTab, 1);
    QCOMPARE(rig.window.TabSelections, 1);

    QCOMPARE(rig.window.MessageTexts(), QStringList{"Found 1 modules."});
    QCOMPARE(rig.window.Messages[0].Title, QStringLiteral("Module Setup"));
    for (ControlId c : kFoundControls)
        QVERIFY(rig.window.IsEnabled(c));
    QVERIFY(rig.window.IsEnabled(ControlId::Frame2));
    QVERIFY(rig.window.IsEnabled(ControlId::cmdFrame3Receive));
    QVERIFY(rig.window.IsVisible(ControlId::cmdBalance));
    QVERIFY(rig.window.InfoPanelFills >= 1);
    QVERIFY(!rig.table.Searching);
    QCOMPARE(rig.engine.Diagnostics().tmrOver().interval(), 2000);
    QVERIFY(!rig.engine.Busy());
}

void ModuleSearchTest::unopenablePort_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("portName");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("title");
    // The message names the port as the list shows it: COMn on Windows, a path elsewhere.
    QTest::newRow("en") << UiLanguage::English << "COM5"
                        << QStringList{"Open COM5 fail.", "No module to be found."}
                        << "Module Setup";
    QTest::newRow("zh") << UiLanguage::Chinese << "COM5"
                        << QStringList{QString::fromUtf8("打开串口COM5失败。"),
                                       QString::fromUtf8("没有发现模块。")}
                        << QString::fromUtf8("模块参数设置");
    QTest::newRow("en device path")
        << UiLanguage::English << "/dev/ttyUSB0"
        << QStringList{"Open /dev/ttyUSB0 fail.", "No module to be found."} << "Module Setup";
    QTest::newRow("zh device path") << UiLanguage::Chinese << "/dev/ttyUSB0"
                                    << QStringList{QString::fromUtf8("打开串口/dev/ttyUSB0失败。"),
                                                   QString::fromUtf8("没有发现模块。")}
                                    << QString::fromUtf8("模块参数设置");
}

void ModuleSearchTest::unopenablePort() {
    QFETCH(UiLanguage, language);
    QFETCH(QString, portName);
    QFETCH(QStringList, messages);
    QFETCH(QString, title);
    ProtocolRig rig;
    rig.table.Language = language;
    rig.AddPort(5);
    rig.ports.last().Name = portName;
    rig.link.RefuseOpen(5);
    rig.commands.Search();
    rig.Finish();
    QCOMPARE(rig.window.MessageTexts(), messages);
    QCOMPARE(rig.window.Messages[0].Title, title);
    QCOMPARE(rig.window.Messages[1].Title, title);
    QCOMPARE(rig.link.OpenAttempts(), 1);
    QCOMPARE(rig.window.ProgressValues, (QList<int>{0, 17}));
    for (ControlId c : kFoundControls)
        QVERIFY(!rig.window.IsEnabled(c));
    QVERIFY(rig.window.ModuleTabs.isEmpty());
    QVERIFY(rig.window.IsEnabled(ControlId::TabStrip1));
    QVERIFY(!rig.engine.Busy());
    QCOMPARE(rig.engine.Diagnostics().tmrOver().interval(), 2000);
}

void ModuleSearchTest::emptyPortFindsNothing() {
    ProtocolRig rig{ExchangeTiming::Fast()};
    InProcessBus bus(rig.link);
    bus.SetInstant(true);
    bus.BusOnPort(3);
    rig.ports = {{QStringLiteral("ttyC"), 3, {}}};
    rig.commands.Search();
    rig.Finish();
    QCOMPARE(Probes(rig.link), CardsOnPort(3, 0, 16));
    // The 17 time-outs are silent; only the closing message shows.
    QCOMPARE(rig.window.MessageTexts(), QStringList{"No module to be found."});
    QCOMPARE(rig.table.ModuleCount, 0);
    for (ControlId c : kFoundControls)
        QVERIFY(!rig.window.IsEnabled(c));
    // The non-operate page takes input without a module, as after start-up.
    QVERIFY(rig.window.IsEnabled(ControlId::Frame2));
    QVERIFY(!rig.window.IsEnabled(ControlId::cmdFrame3Receive));
    QVERIFY(!rig.window.IsVisible(ControlId::cmdBalance)); // the start-up RX-930
    QCOMPARE(rig.window.TabSelections, 0);
}

void ModuleSearchTest::noPortAtAll() {
    ProtocolRig rig;
    rig.commands.Search();
    rig.Finish();
    QCOMPARE(rig.window.MessageTexts(), QStringList{"No COM port in the computer."});
    QCOMPARE(rig.window.Messages[0].Title, QStringLiteral("Tarvex"));
    QCOMPARE(rig.link.OpenAttempts(), 0);
    QCOMPARE(rig.engine.Diagnostics().tmrOver().interval(), 1000);
    QVERIFY(rig.window.ProgressValues.isEmpty());
    QVERIFY(rig.window.Enabled.count(ControlId::Frame1) == 0);
    QVERIFY(rig.window.Enabled.count(ControlId::Frame2) == 0);
}

void ModuleSearchTest::fullTableStopsAtLastSlot() {
    ProtocolRig rig{ExchangeTiming::Fast()};
    InProcessBus bus(rig.link);
    bus.SetInstant(true);
    for (int card = 0; card <= 16; ++card) {
        bus.BusOnPort(1).AddModule(uint8_t(card), 2);
        bus.BusOnPort(2).AddModule(uint8_t(card), 2);
    }
    rig.ports = {{QStringLiteral("ttyA"), 1, {}}, {QStringLiteral("ttyB"), 2, {}}};
    rig.commands.Search();
    rig.Finish();

    QCOMPARE(rig.table.ModuleCount, 33);
    QCOMPARE(rig.table.CurrentModule, 32);
    QCOMPARE(rig.table.Modules[32].ComPort, int16_t(2));
    QCOMPARE(rig.table.Modules[32].CardNumber, int16_t(15));
    QCOMPARE(rig.window.ModuleTabs.size(), 33);
    // Probing stopped with the last slot: card 16 of the second port was never asked.
    const auto probes = Probes(rig.link);
    QCOMPARE(probes.mid(0, 33), CardsOnPort(1, 0, 16) + CardsOnPort(2, 0, 15));
    // Every module is then read in full: 17 exchanges for each 16-channel RX-930.
    QCOMPARE(probes.size(), 33 + 33 * 17);
    QCOMPARE(rig.window.MessageTexts(),
             QStringList{"Found 33 modules. The module table is full (33); the search stopped."});
    QVERIFY(!rig.window.IsVisible(ControlId::cmdBalance));
}

void ModuleSearchTest::rejectedAnswerCountsAsEmpty() {
    ProtocolRig rig{ExchangeTiming::Fast()};
    InProcessBus bus(rig.link);
    bus.SetInstant(true);
    SimBus& simBus = bus.BusOnPort(1);
    simBus.AddModule(2, 1);
    simBus.AddModule(4, 3);
    BusFault badSum;
    badSum.Kind = FaultKind::BadChecksum;
    badSum.Card = 2;
    badSum.FirstRequest = 3; // the probe of card 2
    badSum.Times = 1;
    simBus.AddFault(badSum);
    rig.ports = {{QStringLiteral("ttyA"), 1, {}}};
    rig.commands.Search();
    rig.Finish();

    // The rejection is reported even while searching, and the search goes on past it.
    QCOMPARE(rig.window.MessageTexts(), (QStringList{"Return data fail.", "Found 1 modules."}));
    // The read-all of the RX-820 on card 4 makes 9 exchanges.
    QList<QPair<int, int>> readAll;
    for (int i = 0; i < 9; ++i)
        readAll.append({1, 4});
    QCOMPARE(Probes(rig.link), CardsOnPort(1, 0, 16) + readAll);
    QCOMPARE(rig.table.ModuleCount, 1);
    QCOMPARE(rig.table.Modules[0].CardNumber, int16_t(4));
    QCOMPARE(rig.window.ModuleTabs, QStringList{"1 RX-820              "});
}

void ModuleSearchTest::answerBegunByTheTimeOut_data() {
    QTest::addColumn<QByteArray>("lead"); // before the answer, on the line at once
    QTest::addColumn<int>("partBytes");   // of the answer, with the lead
    QTest::addColumn<int>("restAtMs");    // the rest of the answer, after the probe
    QTest::addColumn<QStringList>("messages");
    // In the short timing the search's time-out is 40 ms and an exchange's outside it 200 ms.
    const QStringList found{"Found 1 modules."};
    const QStringList none{"No module to be found."};
    QTest::newRow("part of the answer in, the rest after the search's time-out")
        << QByteArray() << 20 << 100 << found;
    // AA AA 33: the length byte tells it from the request's echo, which starts AA AA 03.
    QTest::newRow("its first three bytes in, the rest after the search's time-out")
        << QByteArray() << 3 << 100 << found;
    QTest::newRow("the request's echo and part of the answer in")
        << Hex("AA AA 03 10 11 00 21") << 3 << 100
        << QStringList{"Return data fail.", "No module to be found."};
    QTest::newRow("part of the answer in, the rest after the exchange's time-out")
        << QByteArray() << 20 << 450 << none;
    QTest::newRow("noise in, the answer after the search's time-out")
        << Hex("00 13 55") << 0 << 100 << none;
    QTest::newRow("the request's echo in, the answer after the search's time-out")
        << Hex("AA AA 03 10 11 00 21") << 0 << 100 << none;
}

// A module that is slow to turn round has begun its answer when the search's short time-out
// comes: it is given the rest of an exchange's normal time-out, while a card with nothing but
// noise or the request's own echo on the line is silent as ever.
void ModuleSearchTest::answerBegunByTheTimeOut() {
    QFETCH(QByteArray, lead);
    QFETCH(int, partBytes);
    QFETCH(int, restAtMs);
    QFETCH(QStringList, messages);
    ProtocolRig rig{ExchangeTiming::Fast()};
    rig.AddPort(1);
    // The last card number, so that an answer that comes too late finds the port closed.
    ModuleEmulator module(16, 4);
    rig.link.OnWrite = [&](int16_t port, const QByteArray& written) {
        const std::optional<QByteArray> answer = module.Answer(written);
        if (!answer)
            return;
        rig.link.QueueBytesOnPort(port, lead + answer->left(partBytes), 1);
        rig.link.QueueBytesOnPort(port, answer->mid(partBytes), restAtMs);
    };
    rig.commands.ProbeModules();
    rig.Finish();
    QCOMPARE(rig.window.MessageTexts(), messages);
    QCOMPARE(Probes(rig.link), CardsOnPort(1, 0, 16));
    QCOMPARE(rig.table.ModuleCount, int32_t(messages == QStringList{"Found 1 modules."}));
    if (rig.table.ModuleCount == 1)
        QCOMPARE(rig.table.Modules[0].CardNumber, int16_t(16));
    QVERIFY(!rig.engine.Busy());
    QCOMPARE(rig.engine.Diagnostics().tmrOver().interval(), 200);
}
