/*
 * Builds the step lists that carry out a composite command as a series of single exchanges.
 * FourGroups and EightGroups turn one exchange method into a run of numbered steps with checks
 * between them, Batch puts Begin and End around a run, and the larger commands are joined from
 * these pieces. The exchanges sit in callbacks that hold a copy of ModuleExchanges; that copy is a
 * set of references, so the engine and the exchange objects must outlive the list. Results that a
 * later step depends on pass through a shared flag or through the engine's target record.
 */
#include "protocol/Batches.h"

#include <memory>

#include "model/GainReference.h"
#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "protocol/BalanceExchange.h"
#include "protocol/CalibrationExchange.h"
#include "protocol/ChannelExchange.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/InfoExchange.h"
#include "protocol/ModuleSearch.h"

namespace {

// Channel and non-operate group g is needed when the module has more than 4g channels;
// calibration group g (two channels each) when it has more than 4 (g / 2).
std::function<bool(const ModuleRecord&)> MoreThan(int channels) {
    return [channels](const ModuleRecord& record) { return record.ChannelCount > channels; };
}

// Zero channels leaves the step as it came, without a condition, which is how group 0 is sent
// whatever the ChannelCount.
BatchStep When(BatchStep step, int channels) {
    if (channels > 0)
        step.When = MoreThan(channels);
    return step;
}

// The check carries the same condition as the group it precedes, so both run or both are passed
// over.
BatchStep CheckWhen(int channels) {
    return When(Steps::Check(), channels);
}

using GroupStart = bool (*)(const ModuleExchanges&, int);

// This and the five functions below give the exchange methods one common signature, so that a
// group builder can take any of them as a plain function pointer. The result tells whether the
// exchange was started.
bool SendChannel(const ModuleExchanges& x, int g) {
    return x.Channels.SendChannelGroup(g);
}
bool ReadChannel(const ModuleExchanges& x, int g) {
    return x.Channels.ReadChannelGroup(g);
}
bool SendNoOperateGroup(const ModuleExchanges& x, int g) {
    return x.Calibration.SendNoOperateGroup(g);
}
bool ReadNoOperateGroup(const ModuleExchanges& x, int g) {
    return x.Calibration.ReadNoOperateGroup(g);
}
bool SendCalibration(const ModuleExchanges& x, int g) {
    return x.Calibration.SendCalibrationGroup(g);
}
bool ReadCalibration(const ModuleExchanges& x, int g) {
    return x.Calibration.ReadCalibrationGroup(g);
}

// The step's name is the given name and the group index, such as "ReadChannelGroup 2".
BatchStep Group(const ModuleExchanges& x, const char* name, GroupStart start, int g) {
    return Steps::Exchange(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(g),
                           [x, start, g] { return start(x, g); });
}

// The four groups of one kind, each checked before the next one starts. The last group that
// runs is not checked here: what follows it decides.
StepList FourGroups(const ModuleExchanges& x, const char* name, GroupStart start) {
    StepList steps{Group(x, name, start, 0)};
    for (int g = 1; g < 4; ++g) {
        // With 8 channels, group 1 needs more than 4 and runs; groups 2 and 3 need more than 8 and
        // 12 and are passed over together with their checks.
        steps.push_back(CheckWhen(4 * g));
        steps.push_back(When(Group(x, name, start, g), 4 * g));
    }
    return steps;
}

// The eight calibration groups in pairs, two channels each.
StepList EightGroups(const ModuleExchanges& x, const char* name, GroupStart start) {
    StepList steps;
    for (int g = 0; g < 8; ++g) {
        // Integer division gives both groups of a pair the same limit: 0, 0, 4, 4, 8, 8, 12, 12. A
        // module with 8 channels therefore gets groups 0 to 3.
        const int needs = 4 * (g / 2);
        if (g > 0)
            steps.push_back(CheckWhen(needs));
        steps.push_back(When(Group(x, name, start, g), needs));
    }
    return steps;
}

// A body may itself contain lists made here, in which case the Begin and End pairs nest.
StepList Batch(StepList body) {
    StepList steps{Steps::Begin()};
    Steps::Append(steps, std::move(body));
    steps.push_back(Steps::End());
    return steps;
}

} // namespace

namespace Batches {

StepList ReadChannels(const ModuleExchanges& x) {
    return Batch(FourGroups(x, "ReadChannelGroup", ReadChannel));
}

StepList SendEverything(const ModuleExchanges& x) {
    StepList body = FourGroups(x, "SendChannelGroup", SendChannel);
    // FourGroups leaves its last group unchecked, so this check has to stand between two runs;
    // without it the next kind would start whatever became of that group.
    body.push_back(Steps::Check());
    Steps::Append(body, FourGroups(x, "SendNoOperateGroup", SendNoOperateGroup));
    body.push_back(Steps::Check());
    // The calibration list brings its own Begin and End inside the outer pair.
    Steps::Append(body, SendAllCalibration(x));
    return Batch(std::move(body));
}

StepList ReadNoOperate(const ModuleExchanges& x) {
    return Batch(FourGroups(x, "ReadNoOperateGroup", ReadNoOperateGroup));
}

StepList SendNoOperate(const ModuleExchanges& x) {
    return Batch(FourGroups(x, "SendNoOperateGroup", SendNoOperateGroup));
}

StepList ReadEverything(const ModuleExchanges& x) {
    // The information is read first because the conditions of the later groups look at
    // ChannelCount when they are reached; placed later, it would leave them working from the old
    // count.
    StepList body{
        Steps::Exchange(QStringLiteral("ReadModuleInformation"),
                        [x] { return x.Info.StartInfoRead(); }),
        Steps::Check(),
    };
    Steps::Append(body, FourGroups(x, "ReadChannelGroup", ReadChannel));
    body.push_back(Steps::Check());
    Steps::Append(body, FourGroups(x, "ReadNoOperateGroup", ReadNoOperateGroup));
    body.push_back(Steps::Check());
    Steps::Append(body, ReadAllCalibration(x));
    body.push_back(Steps::Action([x] {
        // Every channel's range follows the gain the module reported; then the record has
        // changed as a whole and every view of it follows.
        ModuleRecord& record = x.Engine.Target();
        // The ranges are recalculated before the change is announced, so that views reading the
        // record on that notice find the new ranges.
        CalcChnRange(record, 1, ChannelsInUse(record));
        x.Engine.NoteRecordChanged(x.Engine.TargetSlot(), RecordPart::Whole());
    }));
    return Batch(std::move(body));
}

StepList SendAllCalibration(const ModuleExchanges& x) {
    return Batch(EightGroups(x, "SendCalibrationGroup", SendCalibration));
}

StepList ReadAllCalibration(const ModuleExchanges& x) {
    return Batch(EightGroups(x, "ReadCalibrationGroup", ReadCalibration));
}

StepList BridgeBalance(const ModuleExchanges& x) {
    // The flag is shared because the callbacks using it run after this function has returned. Each
    // call creates its own.
    auto balanced = std::make_shared<bool>(false);
    // The check stands ahead of the action, so a failed request leaves the flag false. The wait
    // comes last, which puts the settling time before the first read.
    StepList steps = Batch({
        Steps::Exchange(QStringLiteral("StartBalance"), [x] { return x.Balance.StartBalance(); }),
        Steps::Check(),
        Steps::Action([balanced] { *balanced = true; }),
        Steps::Wait(x.Engine.Timing().BalanceWaitMs),
    });
    // The read-back lies behind the End of the first batch, so the flag is what tells it whether
    // the request succeeded.
    Steps::Append(steps, Steps::Guarded(ReadEverything(x),
                                        [balanced](const ModuleRecord&) { return *balanced; }));
    return steps;
}

StepList ChangeCardNumber(const ModuleExchanges& x, std::optional<int> cardToTake) {
    auto confirmed = std::make_shared<bool>(false);
    BatchStep write = Steps::Exchange(QStringLiteral("WriteModuleInformation"), [x, cardToTake] {
        return x.Info.StartInfoWrite(cardToTake);
    });
    // Tested when the write is reached, by which time the action ahead of it has asked its
    // questions. The flag starts false, so leaving that action early means no write.
    write.When = [confirmed](const ModuleRecord&) { return *confirmed; };
    return {
        Steps::Action([x, confirmed, cardToTake] {
            ExchangeEngine& engine = x.Engine;
            // Without a given number, the target's number is taken at the moment the action runs,
            // not when the list is built.
            const int card = cardToTake.value_or(engine.Target().CardNumber);
            // No search would find the module there again; only the beckon would.
            constexpr int highestSearched = ModuleSearch::kProbesPerPort - 1;
            // The order of the conditions matters: the message box comes last, so it opens only
            // for a number that is both beyond the search and different from the present one. Any
            // answer but OK returns with the flag still false.
            if (card > highestSearched && card != engine.Target().CardNumber &&
                engine.Window().ShowMessage(
                    MessageTexts::CardBeyondSearch(engine.Language(), card, highestSearched),
                    engine.Text(MessageTexts::TitleModuleSetup),
                    MessageButtons::OkCancel) != MessageAnswer::Ok)
                return;
            *confirmed = engine.Window().ShowMessage(engine.Text(MessageTexts::OnlyOneModule),
                                                     engine.Text(MessageTexts::TitleModuleSetup),
                                                     MessageButtons::OkCancel) == MessageAnswer::Ok;
        }),
        std::move(write),
    };
}

} // namespace Batches
