/*
 * Applies a plan to the modules of one port, one after another. The modules come from a given list
 * of cards or from a search, whose probes are watched so that odd answers get an outcome too.
 * Next() drives the sequence: it starts a ModuleApply for the next slot, and that one's completion
 * reports the outcome and calls Next() again until none is left. Outcomes go out through one
 * callback as they arise, and the finishing callback comes once after the last. The card list and
 * the plans for single cards must be in place before Start().
 */
#include "cli/PortApply.h"

#include "cli/BusSession.h"
#include "cli/ConfigInput.h"
#include "cli/ExitCode.h"
#include "protocol/Frame.h"

PortApply::PortApply(BusSession& session, const ApplyPlan& plan, QObject* parent)
    : QObject(parent), session_(session), plan_(plan) {
    connect(&session_.Bus(), &Core::Progress, this, [this](int done, int planned) {
        batchDone_ = done;
        batchPlanned_ = planned;
    });
}

QString PortApply::Activity() const {
    if (searching_)
        return probedCard_ >= 0 ? QStringLiteral("probing card %1").arg(probedCard_)
                                : QStringLiteral("searching");
    if (!current_ || current_->Activity().isEmpty())
        return {};
    // Next() has already moved next_ past the running module, so its slot is one back.
    const ModuleRecord& record = session_.Table().Modules[size_t(slots_.value(next_ - 1))];
    return QStringLiteral("card %1 %2 %3/%4")
        .arg(record.CardNumber)
        .arg(current_->Activity())
        .arg(batchDone_)
        .arg(batchPlanned_);
}

void PortApply::Start(bool search, std::function<void(const ModuleOutcome&)> outcome,
                      std::function<void()> finished) {
    search_ = search;
    outcome_ = std::move(outcome);
    finishedCall_ = std::move(finished);
    if (!search_) {
        planned_ = int(cards_.size());
        Next();
        return;
    }
    searching_ = true;
    // The watch is connected before the search starts, or the first probe's frames would be
    // missed.
    WatchProbes();
    // The result is not looked at: the table and the watched frames tell what was found, and
    // modules found before a failure are still taken.
    session_.Start([this] { session_.Bus().Commands().ProbeModules(); },
                   [this](const BusResult&) { Probed(); });
}

void PortApply::WatchProbes() {
    connect(&session_.Bus(), &Core::Frame, &probeWatch_, [this](const FrameEvent& event) {
        // Frames outside the search belong to other exchanges and must not be counted as probe
        // answers.
        if (!session_.Table().Searching)
            return;
        if (event.Direction == FrameDirection::Sent) {
            probedCard_ = event.Card;
            return;
        }
        switch (event.Verdict) {
        case FrameVerdict::Accepted:
        case FrameVerdict::TimedOut:
        case FrameVerdict::IgnoredBlock:
            break;
        case FrameVerdict::IgnoredCard:
            // Index 3 needs at least four bytes. The cast keeps a card number such as 200 from
            // becoming -56 where char is signed. If card 5 is probed and the byte is 7, card 5 is
            // reported as "answered as card 7".
            if (event.Bytes.size() > 3)
                answeredAs_[event.Card] = uint8_t(event.Bytes[3]);
            break;
        default:
            probeRejected_[event.Card] = VerdictText(event.Verdict);
            break;
        }
    });
}

void PortApply::Probed() {
    searching_ = false;
    probeWatch_.disconnect();
    ModuleTable& table = session_.Table();
    QList<int> found;
    for (int i = 0; i < table.ModuleCount && i < kModuleSlots; ++i) {
        slots_.append(i);
        found.append(table.Modules[size_t(i)].CardNumber);
    }
    // Nothing that answered is dropped: a card number whose probe met a wrong answer, or an
    // answer from another card, has its own line.
    const QString port = session_.PortName(session_.PortChosen()->Number);
    QList<ModuleOutcome> odd;
    for (const auto& [card, verdict] : probeRejected_) {
        // A card that was found in the end gets its outcome from its own ModuleApply; a line here
        // would report it twice.
        if (found.contains(card))
            continue;
        ModuleOutcome o;
        o.Port = port;
        o.Card = card;
        o.Status = Exit::Rejected;
        o.Reason = QStringLiteral("the answer to its probe was not taken (%1); nothing was sent")
                       .arg(verdict);
        odd.append(o);
    }
    for (const auto& [card, as] : answeredAs_) {
        // A rejected answer takes precedence, so a card with both kinds of odd answer has one
        // line.
        if (found.contains(card) || probeRejected_.count(card))
            continue;
        ModuleOutcome o;
        o.Port = port;
        o.Card = card;
        o.Status = Exit::NoAnswer;
        o.Reason = QStringLiteral("answered as card %1; nothing was sent").arg(as);
        odd.append(o);
    }
    // Odd answers count as planned and done alike: three modules and one odd card make 4 planned,
    // with 1 done before the first module starts.
    planned_ = int(slots_.size() + odd.size());
    for (ModuleOutcome& o : odd) {
        o.Finished = QDateTime::currentDateTime();
        ++done_;
        outcome_(o);
    }
    Next();
}

int PortApply::SlotOfCard(int card) {
    // The cards are taken one at a time, each in a slot of its own for as long as it runs: a
    // list may name more cards than the table has slots.
    ModuleTable& table = session_.Table();
    const int16_t port = session_.PortChosen()->Number;
    const int slot = session_.Bus().SlotFor(port, card);
    // The slot may still hold the previous card's values, so it is reset before the address is
    // filled in.
    table.Modules[size_t(slot)] = StartUpRecord();
    table.Modules[size_t(slot)].ComPort = port;
    table.Modules[size_t(slot)].CardNumber = int16_t(card);
    return slot;
}

void PortApply::Next() {
    // In list mode a slot is added just before it is used, so next_ indexes both lists. With cards
    // 4 and 9, the third call adds nothing, finds next_ at 2 with two slots, and finishes.
    if (!search_ && next_ < cards_.size())
        slots_.append(SlotOfCard(cards_[next_]));
    if (next_ >= slots_.size()) {
        finished_ = true;
        if (const auto finished = std::exchange(finishedCall_, {}))
            finished();
        return;
    }
    const int slot = slots_[next_++];
    batchDone_ = 0;
    batchPlanned_ = 0;
    if (current_)
        current_.release()->deleteLater(); // it may be the caller
    const int card = session_.Table().Modules[size_t(slot)].CardNumber;
    const auto own = cardPlans_.find(card);
    // ModuleApply keeps a reference to its plan, so the chosen entry must stay in place while the
    // module runs.
    const ApplyPlan& plan = own != cardPlans_.end() ? own->second : plan_;
    // After a search the probe has already brought the information, so only listed cards have it
    // read.
    current_ = std::make_unique<ModuleApply>(session_, plan, slot, !search_,
                                             [this](const ModuleOutcome& o) {
                                                 ++done_;
                                                 outcome_(o);
                                                 Next();
                                             });
    // Must stay the last statement: a refusal inside Start() reports at once and runs Next()
    // again, so current_ may be another module, or the whole run finished, when this returns.
    current_->Start();
}
