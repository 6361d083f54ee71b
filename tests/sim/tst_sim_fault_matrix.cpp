// Every way the bus misbehaves at every exchange of a read-all (a 16-channel RX-830 and the
// 8-channel RX-820 with its own calibration layout) and at some exchanges of a send-all, of the
// bridge balance and of the read-all that a search makes of the module it found, against
// tarvex-sim through the real serial link. Per case: the one message of the failing exchange (none
// when the fault is tolerated), nothing sent after it, no record field changed by a frame that
// was rejected or passed over, the port closed, the buttons back, and a read-all afterwards that
// succeeds. One simulator serves every case of a fault: each case's fault hits one request
// number, counted on the bus from the start.
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "model/ModuleTable.h"
#include "model/RecordImage.h"
#include "protocol/ExchangeDiagnostics.h"
#include "serial/SerialLink.h"
#include "tests/sim/SimRig.h"
#include "tests/support/SimProcess.h"

namespace {

constexpr int kCard = 3;

// Short poll and time-outs, for an instant bus; the late answers are timed against them.
constexpr ExchangeTiming kTiming{5, 300, 250, 300, 300};

struct FaultKindCase {
    const char* Name;
    const char* Option;  // of --fault, before from= and times=
    const char* Message; // nullptr when the exchange still succeeds
    // At the balance request, whose answer carries a status where the others carry their block:
    // a status out of range is a rejected answer, not another block's.
    const char* BalanceMessage;
};

// A frame of another block or from another card is passed over as another exchange's answer;
// this exchange's answer never comes, and the time-out says so.
const FaultKindCase kFaults[] = {
    {"no answer", "no-answer", "No respond.", "No respond."},
    {"late within the time-out", "late,ms=100", nullptr, nullptr},
    {"late beyond the time-out", "late,ms=600", "No respond.", "No respond."},
    {"split", "split,ms=40", nullptr, nullptr},
    {"noise before", "noise", nullptr, nullptr},
    {"bad checksum", "bad-checksum", "Return data fail.", "Return data fail."},
    {"wrong code", "wrong-code", "Return data fail.", "Return data fail."},
    {"wrong block", "wrong-block", "No respond.", "Return data fail."},
    {"another card", "other-card", "No respond.", "No respond."},
    {"extra bytes after", "extra", nullptr, nullptr},
    {"echo of the request", "echo", "Return data fail.", "Return data fail."},
};

// The simulator's bus in the short timing, its module on kCard the current record.
struct BusCore : SimRig {
    explicit BusCore(const QString& device) : SimRig({device}, kTiming) { Select(device, kCard); }
};

// An answer held back past the time-out still comes, whenever the machine's load lets it. What
// runs after the failed exchange starts once the bus has sent it, so that where it lands does
// not depend on that load.
bool IsLate(const FaultKindCase& kind) {
    return QByteArray(kind.Option).startsWith("late");
}

void WaitForLateAnswers(const SimProcess& sim, int count) {
    QTRY_VERIFY_WITH_TIMEOUT(sim.Log().count(QStringLiteral("the late answer is out")) == count,
                             20000);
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

enum class Batch { ReadAll, SendAll, Balance, SearchReadAll };

// The search's bus: a module for each exchange that a fault hits, one fault each, at the last
// card numbers, so that they are read last, and an RX-710 (4 channels, read in 5 exchanges) at
// every card number before them, so that every probe is answered (none races the search
// time-out).
constexpr int kProbes = 17;
constexpr int kRx710ReadExchanges = 5;
constexpr int kModulesFound = kProbes;

// One batch on one model, and the exchanges of it that the fault hits, one case each; counted
// from 1: for the balance the balance request is the first, for the search the first exchange
// of the read of a module that it found.
struct Scenario {
    Batch Kind;
    int Type;
    int ReadExchanges; // of the model's read-all
    QList<int> At;

    // The modules of the model on the bus, and the card number (and slot) of the first.
    int Subjects() const { return Kind == Batch::SearchReadAll ? int(At.size()) : 1; }
    int FirstSubject() const { return Kind == Batch::SearchReadAll ? kProbes - Subjects() : kCard; }
    // Requests of the batch before its first counted exchange.
    int Lead() const {
        return Kind == Batch::SearchReadAll ? kProbes + FirstSubject() * kRx710ReadExchanges : 0;
    }
    int Exchanges() const {
        switch (Kind) {
        case Batch::SendAll:
            return ReadExchanges - 1; // all but the module information
        case Batch::Balance:
            return 1 + ReadExchanges;
        case Batch::ReadAll:
        case Batch::SearchReadAll:
            break;
        }
        return Lead() + Subjects() * ReadExchanges;
    }
    // Requests before the cases: a read-all (for a send-all, then a send-all and a read-all,
    // which bring the module's adjustments in step with its gains, as the channel reads keep
    // them); for the search, a search.
    int Prelude() const {
        switch (Kind) {
        case Batch::SendAll:
            return 2 * ReadExchanges + Exchanges();
        case Batch::SearchReadAll:
            return Exchanges();
        case Batch::ReadAll:
        case Batch::Balance:
            break;
        }
        return ReadExchanges;
    }
    // The block of the read whose fields a fault at `exchange` must leave alone; -1 for none
    // (a send, the balance request).
    int MarkedBlock(int exchange, const QList<uint8_t>& readBlocks) const {
        switch (Kind) {
        case Batch::ReadAll:
            return readBlocks[exchange - 1];
        case Batch::Balance:
            return exchange > 1 ? readBlocks[exchange - 2] : -1;
        case Batch::SendAll:
        case Batch::SearchReadAll:
            break;
        }
        return -1;
    }
};

QStringList SimArguments(const Scenario& scenario) {
    QStringList arguments;
    for (int card = 0; scenario.Kind == Batch::SearchReadAll && card < scenario.FirstSubject();
         ++card)
        arguments << "--module" << QStringLiteral("card=%1,type=0").arg(card);
    for (int i = 0; i < scenario.Subjects(); ++i)
        arguments << "--module"
                  << QStringLiteral("card=%1,type=%2")
                         .arg(scenario.FirstSubject() + i)
                         .arg(scenario.Type);
    arguments << "--instant";
    return arguments;
}

// The record with its balance values left out: all that a balance changes.
QByteArray WithoutBalance(const ModuleRecord& record) {
    ModuleRecord copy = record;
    for (ChannelRecord& channel : copy.Channels)
        channel.Balance = 0;
    return RecordToImage(copy);
}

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

void RunBatch(BusCore& program, Batch batch) {
    switch (batch) {
    case Batch::ReadAll:
        program.Run(&ModuleCommands::ReadAll);
        break;
    case Batch::SendAll:
        program.Run(&ModuleCommands::SendAll);
        break;
    case Batch::Balance:
        program.core.Table().BalanceMask[size_t(program.core.Table().CurrentModule)] = -1;
        program.Run(&ModuleCommands::Balance);
        break;
    case Batch::SearchReadAll:
        program.Search();
        break;
    }
}

// Runs the cases of one fault kind on one scenario of a single module.
void RunCases(const Scenario& scenario) {
    QFETCH(int, fault);
    const FaultKindCase& kind = kFaults[fault];
    const bool tolerated = kind.Message == nullptr;
    const int read = scenario.ReadExchanges;
    const int lead = scenario.Lead();
    const int batchExchanges = scenario.Exchanges();

    // The bus counts requests from 1: the prelude, then per case the batch up to its fault (all
    // of it when tolerated) and a read-all.
    QStringList arguments = SimArguments(scenario);
    int request = scenario.Prelude();
    for (int exchange : scenario.At) {
        arguments
            << "--fault"
            << QStringLiteral("%1,from=%2,times=1").arg(kind.Option).arg(request + lead + exchange);
        request += (tolerated ? batchExchanges : lead + exchange) + read;
    }
    SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM), arguments);
    QCOMPARE(sim.Paths.size(), 1);
    BusCore program(sim.Paths[0]);

    program.Run(&ModuleCommands::ReadAll);
    QVERIFY2(program.window.Messages.isEmpty(), qPrintable(program.window.Messages.join('|')));
    const QList<uint8_t> readBlocks = program.sentBlocks.mid(program.sentBlocks.size() - read);
    if (scenario.Kind == Batch::SendAll) {
        program.Run(&ModuleCommands::SendAll);
        program.Run(&ModuleCommands::ReadAll);
        QVERIFY2(program.window.Messages.isEmpty(), qPrintable(program.window.Messages.join('|')));
    }
    QCOMPARE(RequestsIn(sim.Log()), scenario.Prelude());
    const QByteArray readImage = RecordToImage(program.Record());
    const QByteArray readUnbalanced = WithoutBalance(program.Record());

    int lateAnswers = 0;
    for (int exchange : scenario.At) {
        const QString what = QStringLiteral("%1 at exchange %2").arg(kind.Name).arg(exchange);
        const bool atBalanceRequest = scenario.Kind == Batch::Balance && exchange == 1;
        const char* message = atBalanceRequest ? kind.BalanceMessage : kind.Message;
        const int marked = scenario.MarkedBlock(exchange, readBlocks);
        if (marked >= 0)
            MarkBlock(program.Record(), marked);
        const QByteArray before = RecordToImage(program.Record());
        const int sentBefore = RequestsIn(sim.Log());

        RunBatch(program, scenario.Kind);
        const QString log = sim.Log();
        const int sent = RequestsIn(log) - sentBefore;
        const QString failure =
            what + QStringLiteral(": %1 requests after the first %2:\n").arg(sent).arg(sentBefore) +
            log.right(3000);
        const QByteArray after = RecordToImage(program.Record());
        const QStringList expected =
            message ? QStringList{QString::fromLatin1(message)} : QStringList{};
        QVERIFY2(program.window.Messages == expected,
                 qPrintable(failure + program.window.Messages.join('|')));
        if (tolerated) {
            QVERIFY2(sent == batchExchanges, qPrintable(failure));
            if (scenario.Kind == Batch::Balance) {
                // The balance values read back are the module's new ones, and nothing else moved.
                QVERIFY2(after != before, qPrintable(what));
                QVERIFY2(WithoutBalance(program.Record()) == readUnbalanced, qPrintable(what));
            } else {
                QVERIFY2(after == readImage,
                         qPrintable(what + QStringLiteral(": ") + Differences(after, readImage)));
            }
        } else {
            QVERIFY2(sent == lead + exchange, qPrintable(failure));
            if (marked >= 0)
                QVERIFY2(MarksKept(program.Record(), marked), qPrintable(what));
            else if (atBalanceRequest)
                QVERIFY2(after == before,
                         qPrintable(what + QStringLiteral(": ") + Differences(after, before)));
        }
        QVERIFY2(!program.core.Link().IsOpen(), qPrintable(what));
        QVERIFY2(!program.core.Engine().Diagnostics().CommandsLocked(), qPrintable(what));
        QVERIFY2(!program.core.Engine().Busy(), qPrintable(what));

        if (IsLate(kind))
            WaitForLateAnswers(sim, ++lateAnswers);
        program.Run(&ModuleCommands::ReadAll);
        QVERIFY2(program.window.Messages.isEmpty(),
                 qPrintable(what + QStringLiteral(", the read-all after it: ") +
                            program.window.Messages.join('|')));
        QVERIFY2(RequestsIn(sim.Log()) - sentBefore - sent == read, qPrintable(what));
        const QByteArray reread = RecordToImage(program.Record());
        if (scenario.Kind == Batch::Balance)
            QVERIFY2(WithoutBalance(program.Record()) == readUnbalanced,
                     qPrintable(what + QStringLiteral(", the read-all after it")));
        else
            QVERIFY2(reread == readImage,
                     qPrintable(what + QStringLiteral(", the read-all after it: ") +
                                Differences(reread, readImage)));
    }
}

// The search's cases of one fault kind, all in one search: each module of the model is hit in
// its own read, at its own exchange, while the search goes on with the next module. Per module:
// the one message of its failing exchange (none when the fault is tolerated), nothing more sent
// for it, no field changed by the frame that was rejected or passed over (the first read's block
// is the one that its probe has stored already), and a read-all afterwards that succeeds.
void RunSearchCases(const Scenario& scenario) {
    QFETCH(int, fault);
    const FaultKindCase& kind = kFaults[fault];
    const bool tolerated = kind.Message == nullptr;
    const int read = scenario.ReadExchanges;
    const int subjects = scenario.Subjects();
    const int first = scenario.FirstSubject();
    const QStringList found{QStringLiteral("Found %1 modules.").arg(kModulesFound)};

    // The bus counts requests from 1: a search without faults, the search with them, then a
    // read-all of each module of the model.
    QStringList arguments = SimArguments(scenario);
    int request = scenario.Exchanges() + scenario.Lead();
    for (int exchange : scenario.At) {
        arguments << "--fault"
                  << QStringLiteral("%1,from=%2,times=1").arg(kind.Option).arg(request + exchange);
        request += tolerated ? read : exchange;
    }
    SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM), arguments);
    QCOMPARE(sim.Paths.size(), 1);
    BusCore program(sim.Paths[0]);
    ModuleTable& table = program.core.Table();

    program.Search();
    QCOMPARE(program.window.Messages, found);
    QCOMPARE(table.ModuleCount, kModulesFound);
    QVERIFY2(RequestsIn(sim.Log()) == scenario.Exchanges(),
             qPrintable(QStringLiteral("%1 requests in the search without faults:\n%2")
                            .arg(RequestsIn(sim.Log()))
                            .arg(sim.Log())));
    const QList<uint8_t> readBlocks = program.sentBlocks.mid(program.sentBlocks.size() - read);
    QList<QByteArray> readImages;
    QList<uint8_t> expectedBlocks = program.sentBlocks.mid(0, scenario.Lead());
    for (int i = 0; i < subjects; ++i) {
        ModuleRecord& record = table.Modules[size_t(first + i)];
        readImages.append(RecordToImage(record));
        const int exchange = scenario.At[i];
        if (!tolerated && exchange > 1)
            MarkBlock(record, readBlocks[exchange - 1]);
        expectedBlocks += readBlocks.mid(0, tolerated ? read : exchange);
    }

    const int sentBefore = RequestsIn(sim.Log());
    program.Search();
    const QString failure = QString::fromLatin1(kind.Name) + QStringLiteral(":\n") +
                            sim.Log().right(3000) + program.window.Messages.join('|');
    QStringList expected;
    for (int i = 0; i < subjects && !tolerated; ++i)
        expected.append(QString::fromLatin1(kind.Message));
    QVERIFY2(program.window.Messages == expected + found, qPrintable(failure));
    // Each module's read ends at its failing exchange; the next request is the next module's.
    QVERIFY2(program.sentBlocks == expectedBlocks, qPrintable(failure));
    QVERIFY2(RequestsIn(sim.Log()) - sentBefore == int(expectedBlocks.size()), qPrintable(failure));
    for (int i = 0; i < subjects; ++i) {
        const int exchange = scenario.At[i];
        const QString what = QStringLiteral("%1 at exchange %2").arg(kind.Name).arg(exchange);
        ModuleRecord& record = table.Modules[size_t(first + i)];
        if (!tolerated && exchange > 1)
            QVERIFY2(MarksKept(record, readBlocks[exchange - 1]), qPrintable(what));
        else
            QVERIFY2(RecordToImage(record) == readImages[i],
                     qPrintable(what + QStringLiteral(": ") +
                                Differences(RecordToImage(record), readImages[i])));
    }
    QVERIFY(!program.core.Link().IsOpen());
    QVERIFY(!program.core.Engine().Diagnostics().CommandsLocked());
    QVERIFY(!program.core.Engine().Busy());
    QVERIFY(!table.Searching);

    if (IsLate(kind))
        WaitForLateAnswers(sim, subjects);
    for (int i = 0; i < subjects; ++i) {
        const QString what = QStringLiteral("%1 at exchange %2, the read-all after it")
                                 .arg(kind.Name)
                                 .arg(scenario.At[i]);
        table.CurrentModule = first + i;
        const int before = RequestsIn(sim.Log());
        program.Run(&ModuleCommands::ReadAll);
        QVERIFY2(program.window.Messages.isEmpty(),
                 qPrintable(what + QStringLiteral(": ") + program.window.Messages.join('|')));
        QVERIFY2(RequestsIn(sim.Log()) - before == read, qPrintable(what));
        QVERIFY2(RecordToImage(program.Record()) == readImages[i],
                 qPrintable(what + QStringLiteral(": ") +
                            Differences(RecordToImage(program.Record()), readImages[i])));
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
    void readAllOf16Channels() { RunCases({Batch::ReadAll, 4, 17, Every(17)}); }

    void readAllOfRx820_data() { FaultRows(); }
    void readAllOfRx820() { RunCases({Batch::ReadAll, 3, 9, Every(9)}); }

    // The first channel group, the first non-operate group, a calibration group, the last.
    void sendAllOf16Channels_data() { FaultRows(); }
    void sendAllOf16Channels() { RunCases({Batch::SendAll, 4, 17, {1, 5, 10, 16}}); }

    void sendAllOfRx820_data() { FaultRows(); }
    void sendAllOfRx820() { RunCases({Batch::SendAll, 3, 9, {1, 3, 8}}); }

    // The balance request, the first exchange of the read-back, the first channel group (with
    // the new balance values), the last calibration group.
    void balanceOf16Channels_data() { FaultRows(); }
    void balanceOf16Channels() { RunCases({Batch::Balance, 4, 17, {1, 2, 3, 18}}); }

    // The module information, the first non-operate group, the last calibration group.
    void searchReadAllOf16Channels_data() { FaultRows(); }
    void searchReadAllOf16Channels() { RunSearchCases({Batch::SearchReadAll, 4, 17, {1, 6, 17}}); }

    // The port goes away as request N + 1 arrives: that exchange's one message, nothing after
    // it, the port closed, and the next command says the port does not open. Before the
    // balance, a read-all finds the module; the search finds all, then loses the port.
    void portVanishes_data() {
        QTest::addColumn<int>("batch");
        QTest::addColumn<int>("exchange");
        for (int exchange : {2, 9, 17})
            QTest::newRow(qPrintable(QStringLiteral("exchange %1").arg(exchange)))
                << int(Batch::ReadAll) << exchange;
        for (int exchange : {1, 2})
            QTest::newRow(qPrintable(QStringLiteral("balance, exchange %1").arg(exchange)))
                << int(Batch::Balance) << exchange;
        for (int exchange : {1, 17})
            QTest::newRow(
                qPrintable(QStringLiteral("search's read-all, exchange %1").arg(exchange)))
                << int(Batch::SearchReadAll) << exchange;
    }
    void portVanishes() {
        QFETCH(int, batch);
        QFETCH(int, exchange);
        const Scenario scenario{Batch(batch), 4, 17, {exchange}};
        const bool search = scenario.Kind == Batch::SearchReadAll;
        const int prelude = scenario.Kind == Batch::Balance ? scenario.ReadExchanges : 0;
        const int requests = prelude + scenario.Lead() + exchange;
        // The bus is offered under a link of its own, which goes with the port: a pseudo-terminal
        // that another program makes meanwhile may take the device's name, never the link's.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString link = folder.filePath(QStringLiteral("bus"));
        SimProcess sim(QStringLiteral(TARVEX_SIM_PROGRAM),
                       SimArguments(scenario) + QStringList{"--vanish-after",
                                                            QString::number(requests - 1), "--link",
                                                            link});
        QCOMPARE(sim.Paths.size(), 1);
        BusCore program(link);
        if (prelude > 0) {
            program.Run(&ModuleCommands::ReadAll);
            QVERIFY2(program.window.Messages.isEmpty(),
                     qPrintable(program.window.Messages.join('|')));
        }
        RunBatch(program, scenario.Kind);
        const QStringList messages = program.window.Messages;
        QCOMPARE(messages.size(), search ? 2 : 1);
        if (search)
            QCOMPARE(messages.last(), QStringLiteral("Found %1 modules.").arg(kModulesFound));
        QCOMPARE(RequestsIn(sim.Log()), requests);
        QVERIFY(!program.core.Link().IsOpen());
        QVERIFY(!program.core.Engine().Diagnostics().CommandsLocked());
        QVERIFY(!program.core.Engine().Busy());
        program.Run(&ModuleCommands::ReadAll);
        QVERIFY(!QFileInfo::exists(link));
        QCOMPARE(program.window.Messages.size(), 1);
        QCOMPARE(RequestsIn(sim.Log()), requests);
    }
};

QTEST_GUILESS_MAIN(FaultMatrixTest)
#include "tst_sim_fault_matrix.moc"
