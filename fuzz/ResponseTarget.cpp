// Any bytes as the answer to a request of every code, block and model, delivered in up to four
// pieces through the real engine: its poll, locating, passing over of other exchanges' answers,
// acceptance and the handler that stores, and its time-out.
//
// Input: exchange, model type, card number, flags (bits 0-1 deliveries - 1, bit 2 put a correct
// checksum at the end of the frame, bit 3 Chinese texts, bit 4 the answer comes from an RFC 2217
// server and goes through the network link's Telnet reader first, bit 5 the connection closes
// as the last piece comes), three piece lengths, the answer.
#include <algorithm>
#include <cstring>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzTarget.h"
#include "model/ModuleTable.h"
#include "model/RecordImage.h"
#include "model/TypeCatalogue.h"
#include "protocol/BalanceExchange.h"
#include "protocol/Core.h"
#include "protocol/ExchangeDiagnostics.h"
#include "serial/TelnetStream.h"
#include "tests/support/FakeSerialLink.h"

namespace {

constexpr int16_t kPort = 1;
constexpr int kSlot = 0;
constexpr size_t kHeaderBytes = 7;

enum class Kind { InfoRead, InfoWrite, Beckon, Probe, Channel, NoOperate, Calibration, Balance };

struct Exchange {
    Kind What;
    bool Write;
    int Group;
};

std::vector<Exchange> AllExchanges() {
    std::vector<Exchange> all{{Kind::InfoRead, false, 0},
                              {Kind::InfoWrite, true, 0},
                              {Kind::Beckon, false, 0},
                              {Kind::Probe, false, 0},
                              {Kind::Balance, false, 0}};
    for (bool write : {false, true}) {
        for (int g = 0; g < 4; ++g) {
            all.push_back({Kind::Channel, write, g});
            all.push_back({Kind::NoOperate, write, g});
        }
        for (int g = 0; g < 8; ++g)
            all.push_back({Kind::Calibration, write, g});
    }
    return all;
}

bool Start(Core& core, BalanceExchange& balance, const Exchange& e, int card) {
    ModuleCommands& c = core.Commands();
    switch (e.What) {
    case Kind::InfoRead:
        return c.Info().StartInfoRead();
    case Kind::InfoWrite:
        return c.Info().StartInfoWrite();
    case Kind::Beckon:
        return c.Info().StartBeckon();
    case Kind::Probe:
        return c.Info().ProbeAddress(kPort, card);
    case Kind::Balance:
        return balance.StartBalance();
    case Kind::Channel:
        return e.Write ? c.Channels().SendChannelGroup(e.Group)
                       : c.Channels().ReadChannelGroup(e.Group);
    case Kind::NoOperate:
        return e.Write ? c.Calibration().SendNoOperateGroup(e.Group)
                       : c.Calibration().ReadNoOperateGroup(e.Group);
    case Kind::Calibration:
        return e.Write ? c.Calibration().SendCalibrationGroup(e.Group)
                       : c.Calibration().ReadCalibrationGroup(e.Group);
    }
    return false;
}

// The image bytes that an accepted answer carrying `part` may change: its block's fields, the
// card number that every data answer carries, and for channel groups the adjustment tables
// that a read keeps in step with each channel's gain.
std::vector<bool> MayChange(const RecordPart& part) {
    std::vector<bool> may(kRecordImageBytes, false);
    const auto allow = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            may[size_t(i)] = true;
    };
    const auto channel = [](int c) { return kRecordHeaderBytes + kChannelImageBytes * c; };
    allow(22, 24); // CardNumber
    switch (part.PartKind) {
    case RecordPart::Kind::Information:
        allow(0, 20);
        allow(24, kRecordHeaderBytes);
        for (int c = 0; c < kShownChannels; ++c)
            allow(channel(c) + 28, channel(c) + 164);
        break;
    case RecordPart::Kind::ChannelGroup:
        for (int c = 4 * part.Group; c < 4 * part.Group + 4; ++c) {
            allow(channel(c), channel(c) + 28);
            allow(channel(c) + 474, channel(c) + 476);
        }
        for (int c = 0; c < kShownChannels; ++c)
            allow(channel(c) + 28, channel(c) + 164);
        break;
    case RecordPart::Kind::NoOperateGroup:
        for (int c = 4 * part.Group; c < 4 * part.Group + 4; ++c)
            allow(channel(c) + 28, channel(c) + 164);
        break;
    case RecordPart::Kind::CalibrationGroup:
        for (int c = 2 * part.Group; c < 2 * part.Group + 2; ++c)
            allow(channel(c) + 164, channel(c) + 300);
        break;
    case RecordPart::Kind::Whole:
        FUZZ_CHECK(false, "one answer never stores the whole record");
    }
    return may;
}

// The part that the request's block stands for; the information requests carry block 0.
RecordPart PartOfRequest(const QByteArray& request) {
    return RecordPart::OfBlock(request.size() > 5 ? uint8_t(request[5]) : 0);
}

// Writes the checksum of the frame that starts at the first AA AA into the byte after it.
void FixChecksum(QByteArray& answer) {
    const int start = int(answer.indexOf("\xAA\xAA"));
    if (start < 0 || answer.size() < start + 3)
        return;
    const int n = uint8_t(answer[start + 2]);
    const int at = start + n + 3;
    if (at >= answer.size())
        return;
    unsigned sum = 0;
    for (int i = start + 3; i < at; ++i)
        sum += uint8_t(answer[i]);
    answer[at] = char(sum & 0xFF);
}

} // namespace

int FuzzOne(const uint8_t* data, size_t size) {
    if (size < kHeaderBytes)
        return 0;
    EnsureFuzzApplication();
    static const std::vector<Exchange> exchanges = AllExchanges();
    const Exchange exchange = exchanges[data[0] % exchanges.size()];
    const int type = data[1] % (kModelCount + 1); // kModelCount: a type the catalogue lacks
    const int card = data[2];
    const int deliveries = (data[3] & 0x03) + 1;
    QByteArray answer(reinterpret_cast<const char*>(data + kHeaderBytes), int(size - kHeaderBytes));
    if (data[3] & 0x04)
        FixChecksum(answer);

    FakeSerialLink link;
    link.AddPort(kPort);
    Core core(
        link,
        [] {
            return QList<PortEntry>{{QStringLiteral("ttyF1"), kPort, QString()}};
        },
        ExchangeTiming::Fast());
    BalanceExchange balance(core.Engine());
    // Every input starts from the records of start-up, and the slot from its record under each
    // model type, made once: their text fields go through the code page converter, which costs
    // far more than one exchange.
    static const ModuleTable startUp = [] {
        ModuleTable t;
        t.InitialiseModules();
        return t;
    }();
    static const std::vector<ModuleRecord> typed = [] {
        std::vector<ModuleRecord> records;
        for (int t = 0; t <= kModelCount; ++t) {
            records.push_back(startUp.Modules[kSlot]);
            SetModelType(records.back(), t);
        }
        return records;
    }();
    ModuleTable& table = core.Table();
    table.Modules = startUp.Modules;
    table.BalanceMask = startUp.BalanceMask;
    table.Language = (data[3] & 0x08) ? UiLanguage::Chinese : UiLanguage::English;
    ModuleRecord& record = table.Modules[kSlot];
    record = typed[size_t(type)];
    record.CardNumber = int16_t(card);
    record.ComPort = kPort;
    table.BalanceMask[kSlot] = 0xFFFF;
    ExchangeEngine& engine = core.Engine();
    engine.SetTargetSlot(kSlot);

    int problems = 0;
    QList<RecordPart> changed;
    QList<FrameEvent> frames;
    QObject::connect(&core, &Core::Problem, [&](const ProblemReport&) { ++problems; });
    QObject::connect(&core, &Core::RecordChanged, [&](int slot, RecordPart part) {
        FUZZ_CHECK(slot == kSlot, "an answer stored into another slot");
        changed.append(part);
    });
    QObject::connect(&core, &Core::Frame, [&](const FrameEvent& event) { frames.append(event); });

    const QByteArray before = RecordToImage(record);
    const int modulesBefore = table.ModuleCount;
    if (!Start(core, balance, exchange, card)) {
        // A request that could not be built or sent is one message and nothing on the line.
        FUZZ_CHECK(problems == 1, "a refused request shows one message");
        FUZZ_CHECK(link.Written.isEmpty() && !link.IsOpen(), "a refused request reached the line");
        FUZZ_CHECK(RecordToImage(record) == before, "a refused request changed the record");
        FUZZ_CHECK(!engine.ExchangeInFlight() && !engine.ProblemOpen(), "engine not idle");
        return 0;
    }
    FUZZ_CHECK(link.Written.size() == 1 && link.IsOpen(), "one request on the open port");
    const QByteArray request = link.Written[0].second;

    const bool telnet = (data[3] & 0x10) != 0;
    const bool closes = (data[3] & 0x20) != 0;
    TelnetReader reader;
    QByteArray taken; // what the Telnet reader let through
    int offset = 0;
    for (int d = 0; d < deliveries && engine.ExchangeInFlight(); ++d) {
        int length = answer.size() - offset;
        if (d < deliveries - 1)
            length = std::min(length, int(data[4 + d]));
        QByteArray piece = answer.mid(offset, length);
        if (telnet) {
            const TelnetReader::Result result = reader.Feed(piece);
            // The client only ever declines what it did not offer: IAC WONT x, IAC DONT x.
            FUZZ_CHECK(result.Reply.size() % 3 == 0, "a Telnet reply is not whole commands");
            for (qsizetype i = 0; i < result.Reply.size(); i += 3)
                FUZZ_CHECK(uint8_t(result.Reply[i]) == Telnet::kIac &&
                               (uint8_t(result.Reply[i + 1]) == Telnet::kWont ||
                                uint8_t(result.Reply[i + 1]) == Telnet::kDont),
                           "the Telnet reader answered with more than a refusal");
            for (const auto& command : result.ComPort)
                FUZZ_CHECK(command.Command.size() < TelnetReader::kMaxSubnegotiation &&
                               command.DataBefore <= result.Data.size(),
                           "a subnegotiation grew past its limit or outside the data");
            piece = result.Data;
            taken += piece;
        }
        link.QueueBytes(piece);
        offset += length;
        if (closes && d == deliveries - 1)
            link.DropPort();
        engine.PollTick();
    }
    if (telnet) {
        // However the bytes were cut, the module's bytes are the same; and the module's bytes
        // as the link escapes them come back as they went.
        FUZZ_CHECK(TelnetReader().Feed(answer.left(offset)).Data == taken,
                   "the Telnet reader's bytes depend on how they were cut");
        FUZZ_CHECK(TelnetReader().Feed(Telnet::EscapeData(taken)).Data == taken,
                   "escaped bytes did not come back as they went");
    }
    if (engine.ExchangeInFlight())
        engine.TimeoutTick();

    FUZZ_CHECK(!engine.ExchangeInFlight() && !engine.ProblemOpen(), "engine not idle");
    FUZZ_CHECK(!link.IsOpen(), "port left open");
    FUZZ_CHECK(!engine.Diagnostics().CommandsLocked(), "busy lock left closed");
    FUZZ_CHECK(link.Written.size() == 1, "something more was sent");
    FUZZ_CHECK(table.ModuleCount == modulesBefore, "a single exchange changed the module count");
    FUZZ_CHECK(!frames.isEmpty() && frames.last().Direction == FrameDirection::Received,
               "the end of the exchange is in the frame log");
    const FrameVerdict verdict = frames.last().Verdict;
    // For a look at what the corpus reaches: TARVEX_FUZZ_TELL=1 prints each input's end.
    static const bool tell = qEnvironmentVariableIsSet("TARVEX_FUZZ_TELL");
    if (tell)
        std::fprintf(stderr, "  %s\n", qPrintable(VerdictText(verdict)));
    for (int i = 1; i + 1 < frames.size(); ++i) {
        FUZZ_CHECK(frames[i].Verdict == FrameVerdict::IgnoredBlock ||
                       frames[i].Verdict == FrameVerdict::IgnoredCard ||
                       frames[i].Verdict == FrameVerdict::IgnoredRequest,
                   "only passed-over frames come before the end");
    }
    const QByteArray after = RecordToImage(record);
    if (verdict != FrameVerdict::Accepted) {
        FUZZ_CHECK(engine.ExchangeFailed(), "a failed answer counts as failed");
        FUZZ_CHECK(problems == 1, "a rejected or missing answer shows exactly one message");
        FUZZ_CHECK(changed.isEmpty(), "a rejected answer said it stored");
        FUZZ_CHECK(after == before, "a rejected, ignored or missing answer changed the record");
        return 0;
    }
    FUZZ_CHECK(!engine.ExchangeFailed() && engine.LastSucceeded(), "accepted counts as success");
    FUZZ_CHECK(problems == 0, "an accepted answer shows no message");
    if (exchange.What == Kind::Balance) {
        FUZZ_CHECK(changed.isEmpty() && after == before, "a balance answer stores nothing");
        return 0;
    }
    FUZZ_CHECK(changed.size() == 1, "an accepted answer says once what it stored");
    FUZZ_CHECK(changed[0] == PartOfRequest(request), "the answer stored another block");
    const std::vector<bool> may = MayChange(changed[0]);
    // Byte by byte only where the images differ: most of the record stays as it was.
    constexpr int kStretch = 64;
    for (int from = 0; from < kRecordImageBytes; from += kStretch) {
        const int length = std::min(kStretch, kRecordImageBytes - from);
        if (std::memcmp(after.constData() + from, before.constData() + from, size_t(length)) == 0)
            continue;
        for (int i = from; i < from + length; ++i)
            FUZZ_CHECK(may[size_t(i)] || after[i] == before[i],
                       "a field outside the block changed");
    }
    return 0;
}
