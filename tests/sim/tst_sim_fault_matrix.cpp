// Every way the bus misbehaves at every exchange of a read-all (a 16-channel RX-830 and the
// 8-channel RX-820 with its own calibration layout) and at some exchanges of a send-all, against
// tarvex-sim through the real serial link. Per case: the one message of the failing exchange (none
// when the fault is tolerated), nothing sent after it, no record field changed by a frame that
// was rejected or passed over, the port closed, the buttons back, and a read-all afterwards that
// succeeds. One simulator serves every case of a fault: each case's fault hits one request
// number, counted on the bus from the start.
#include <QTest>

#include "model/ModuleTable.h"
#include "model/RecordImage.h"
#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "protocol/NullWindow.h"
#include "serial/PortList.h"
#include "serial/SerialLink.h"
#include "tests/support/SimProcess.h"

namespace {

constexpr int kCard = 3;

// Short poll and time-outs, for an instant bus; the late answers are timed against them.
constexpr ExchangeTiming kTiming{5, 300, 250, 300, 300};

struct FaultKindCase {
    const char* Name;
    const char* Option;  // of --fault, before from= and times=
    const char* Message; // nullptr when the exchange still succeeds
};

const FaultKindCase kFaults[] = {
    {"no answer", "no-answer", "No respond."},
    {"late within the time-out", "late,ms=100", nullptr},
    {"late beyond the time-out", "late,ms=600", "No respond."},
    {"split", "split,ms=40", nullptr},
    {"noise before", "noise", nullptr},
    {"bad checksum", "bad-checksum", "Return data fail."},
    {"wrong code", "wrong-code", "Return data fail."},
    {"wrong block", "wrong-block", "No respond."},
    {"extra bytes after", "extra", nullptr},
    {"echo of the request", "echo", "Return data fail."},
};

class MessageLog : public NullWindow {
public:
    QStringList Messages;
    MessageAnswer ShowMessage(const QString& text, const QString&, MessageButtons) override {
        Messages.append(text);
        return MessageAnswer::Ok;
    }
};

// The core on the simulator's bus only, in the short timing.
struct BusCore {
    // The port list offers the simulator's device through TARVEX_PORTS.
    explicit BusCore(const QString& device)
        : offered((qputenv("TARVEX_PORTS", device.toLocal8Bit()), true)),
          core(
              [device](PortRegistry& ports) {
                  QList<PortEntry> simulated;
                  for (const PortEntry& entry : ports.ListSerialPorts()) {
                      if (entry.Device == device)
                          simulated.append(entry);
                  }
                  return simulated;
              },
              kTiming) {
        core.SetWindow(&window);
        QObject::connect(&core, &Core::Problem, [this](const ProblemReport& problem) {
            window.Messages.append(problem.Text);
        });
        QObject::connect(&core, &Core::Frame, [this](const FrameEvent& event) {
            if (event.Direction == FrameDirection::Sent)
                sentBlocks.append(event.Block);
        });
        core.Table().InitialiseModules();
        core.Table().Language = 2;
        for (const PortEntry& entry : core.Ports().ListSerialPorts()) {
            if (entry.Device == device)
                Record().ComPort = entry.Number;
        }
        Record().CardNumber = kCard;
    }
    ModuleRecord& Record() { return core.Table().Current(); }
    void Run(void (ModuleCommands::*command)(int)) {
        window.Messages.clear();
        sentBlocks.clear();
        (core.Commands().*command)(core.Table().CurrentModule);
        WaitForCommand(core);
    }

    bool offered;
    Core core;
    MessageLog window;
    QList<uint8_t> sentBlocks;
};

int RequestsIn(const QString& log) {
    return int(log.count(QStringLiteral(" <- ")));
}

constexpr int kMark = 0x7777;

// Visits the fields that the answer of `block` carries and that nothing else stores: the
// no-operate entries of the present gain are left out, as the channel reads keep those in step.
template <typename Visit> void ForEachMarkedField(ModuleRecord& record, int block, Visit visit) {
    if (block == 0) {
        visit(record.SerialNumber);
    } else if (block <= 4) {
        for (int c = 4 * (block - 1); c < 4 * block; ++c)
            visit(record.Channels[size_t(c)].Balance);
    } else if (block <= 8) {
        for (int c = 4 * (block - 5); c < 4 * (block - 4); ++c) {
            ChannelRecord& ch = record.Channels[size_t(c)];
            for (int j = 0; j < 4; ++j) {
                if (j != ch.Gain) {
                    visit(ch.NoOperateZero[size_t(j)]);
                    visit(ch.NoOperateGain[size_t(j)]);
                }
            }
        }
    } else {
        for (int c = 2 * (block - 9); c < 2 * (block - 8); ++c)
            visit(record.Channels[size_t(c)].CalibrationGain[0]);
    }
}

// Values that no module sends, in those fields.
void MarkBlock(ModuleRecord& record, int block) {
    ForEachMarkedField(record, block, [](auto& field) { field = kMark; });
}

bool MarksKept(ModuleRecord& record, int block) {
    bool kept = true;
    ForEachMarkedField(record, block, [&](auto& field) { kept = kept && field == kMark; });
    return kept;
}

enum class Batch { ReadAll, SendAll };

// Where two images differ, for a failure's report.
QString Differences(const QByteArray& a, const QByteArray& b) {
    QStringList at;
    for (int i = 0; i < std::min(a.size(), b.size()) && at.size() < 12; ++i) {
        if (a[i] != b[i])
            at.append(QStringLiteral("byte %1 (channel %2 +%3)")
                          .arg(i)
                          .arg((i - kRecordHeaderBytes) / kChannelImageBytes)
                          .arg((i - kRecordHeaderBytes) % kChannelImageBytes));
    }
    return at.join(QStringLiteral(", "));
}

// Runs the cases of one fault kind against one model; `at` lists the exchanges (from 1) that
// the fault hits, one case each.
void RunCases(int type, int readExchanges, Batch batch, int batchExchanges, QList<int> at) {
    QFETCH(int, fault);
    const FaultKindCase& kind = kFaults[fault];
    const bool tolerated = kind.Message == nullptr;

    // The bus counts requests from 1: a read-all first (for a send-all, then a send-all and a
    // read-all, which bring the module's adjustments in step with its gains, as the channel
    // reads keep them), then per case the batch up to its fault (all of it when tolerated) and
    // a read-all.
    QStringList arguments{"--module", QStringLiteral("card=%1,type=%2").arg(kCard).arg(type),
                          "--instant"};
    const int prelude =
        batch == Batch::SendAll ? 2 * readExchanges + batchExchanges : readExchanges;
    int request = prelude;
    for (int exchange : at) {
        arguments << "--fault"
                  << QStringLiteral("%1,from=%2,times=1").arg(kind.Option).arg(request + exchange);
        request += (tolerated ? batchExchanges : exchange) + readExchanges;
    }
    SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM), arguments);
    QCOMPARE(sim.Paths.size(), 1);
    BusCore program(sim.Paths[0]);

    program.Run(&ModuleCommands::ReadAll);
    QVERIFY2(program.window.Messages.isEmpty(), qPrintable(program.window.Messages.join('|')));
    const QList<uint8_t> readBlocks = program.sentBlocks;
    if (batch == Batch::SendAll) {
        program.Run(&ModuleCommands::SendAll);
        program.Run(&ModuleCommands::ReadAll);
        QVERIFY2(program.window.Messages.isEmpty(), qPrintable(program.window.Messages.join('|')));
    }
    QCOMPARE(RequestsIn(sim.Log()), prelude);
    const QByteArray read = RecordToImage(program.Record());

    for (int exchange : at) {
        const QString what = QStringLiteral("%1 at exchange %2").arg(kind.Name).arg(exchange);
        if (batch == Batch::ReadAll)
            MarkBlock(program.Record(), readBlocks[exchange - 1]);
        const int sentBefore = RequestsIn(sim.Log());

        program.Run(batch == Batch::ReadAll ? &ModuleCommands::ReadAll : &ModuleCommands::SendAll);
        const QString log = sim.Log();
        const int sent = RequestsIn(log) - sentBefore;
        const QString failure = what + QStringLiteral(":\n") + log.right(3000);
        if (tolerated) {
            QVERIFY2(program.window.Messages.isEmpty(), qPrintable(failure));
            QVERIFY2(sent == batchExchanges, qPrintable(failure));
            QVERIFY2(RecordToImage(program.Record()) == read,
                     qPrintable(what + QStringLiteral(": ") +
                                Differences(RecordToImage(program.Record()), read)));
        } else {
            QVERIFY2(program.window.Messages == QStringList{QString::fromLatin1(kind.Message)},
                     qPrintable(failure + program.window.Messages.join('|')));
            QVERIFY2(sent == exchange, qPrintable(failure));
            if (batch == Batch::ReadAll)
                QVERIFY2(MarksKept(program.Record(), readBlocks[exchange - 1]), qPrintable(what));
        }
        QVERIFY2(!program.core.Link().IsOpen(), qPrintable(what));
        QVERIFY2(!program.core.Engine().CommandsLocked(), qPrintable(what));
        QVERIFY2(!program.core.Engine().Busy(), qPrintable(what));

        program.Run(&ModuleCommands::ReadAll);
        QVERIFY2(program.window.Messages.isEmpty(),
                 qPrintable(what + QStringLiteral(", the read-all after it: ") +
                            program.window.Messages.join('|')));
        QVERIFY2(RequestsIn(sim.Log()) - sentBefore - sent == readExchanges, qPrintable(what));
        QVERIFY2(RecordToImage(program.Record()) == read,
                 qPrintable(what + QStringLiteral(", the read-all after it: ") +
                            Differences(RecordToImage(program.Record()), read)));
    }
}

QList<int> Every(int exchanges) {
    QList<int> all;
    for (int i = 1; i <= exchanges; ++i)
        all.append(i);
    return all;
}

void FaultRows() {
    QTest::addColumn<int>("fault");
    for (int i = 0; i < int(std::size(kFaults)); ++i)
        QTest::newRow(kFaults[i].Name) << i;
}

} // namespace

class FaultMatrixTest : public QObject {
    Q_OBJECT
private slots:
    void readAllOf16Channels_data() { FaultRows(); }
    void readAllOf16Channels() { RunCases(4, 17, Batch::ReadAll, 17, Every(17)); }

    void readAllOfRx820_data() { FaultRows(); }
    void readAllOfRx820() { RunCases(3, 9, Batch::ReadAll, 9, Every(9)); }

    // The first channel group, the first non-operate group, a calibration group, the last.
    void sendAllOf16Channels_data() { FaultRows(); }
    void sendAllOf16Channels() { RunCases(4, 17, Batch::SendAll, 16, {1, 5, 10, 16}); }

    void sendAllOfRx820_data() { FaultRows(); }
    void sendAllOfRx820() { RunCases(3, 9, Batch::SendAll, 8, {1, 3, 8}); }

    // The port goes away as request N + 1 arrives: that exchange's one message, nothing after
    // it, the port closed, and the next command says the port does not open.
    void portVanishes_data() {
        QTest::addColumn<int>("exchange");
        for (int exchange : {2, 9, 17})
            QTest::newRow(qPrintable(QStringLiteral("exchange %1").arg(exchange))) << exchange;
    }
    void portVanishes() {
        QFETCH(int, exchange);
        SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM),
                       {"--module", QStringLiteral("card=%1,type=4").arg(kCard), "--instant",
                        "--vanish-after", QString::number(exchange - 1)});
        QCOMPARE(sim.Paths.size(), 1);
        BusCore program(sim.Paths[0]);
        program.Run(&ModuleCommands::ReadAll);
        QCOMPARE(program.window.Messages.size(), 1);
        QCOMPARE(RequestsIn(sim.Log()), exchange);
        QVERIFY(!program.core.Link().IsOpen());
        QVERIFY(!program.core.Engine().CommandsLocked());
        QVERIFY(!program.core.Engine().Busy());
        program.Run(&ModuleCommands::ReadAll);
        QCOMPARE(program.window.Messages.size(), 1);
        QCOMPARE(RequestsIn(sim.Log()), exchange);
    }
};

QTEST_GUILESS_MAIN(FaultMatrixTest)
#include "tst_sim_fault_matrix.moc"
