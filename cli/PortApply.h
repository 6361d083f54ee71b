#pragma once

#include <functional>
#include <map>
#include <memory>

#include <QList>
#include <QObject>

#include "cli/ApplyReport.h"
#include "cli/ModuleApply.h"

class BusSession;

// The modules of one port, set up one after the other on that port's own session while the
// other ports' run beside it. With `search`, the modules are those that the probes of card
// numbers 0 .. 16 find (their information blocks come with the probes, so none is read in full
// before it is written); a card number that answered its probe wrongly, or as another card, is
// an outcome too. Otherwise the given cards, each read first.
class PortApply : public QObject {
    Q_OBJECT
public:
    PortApply(BusSession& session, const ApplyPlan& plan, QObject* parent = nullptr);

    void SetCards(const QList<int>& cards) { cards_ = cards; }
    // A plan of its own for each of these cards (a restore's files) instead of the one plan.
    void SetCardPlans(std::map<int, ApplyPlan> plans) { cardPlans_ = std::move(plans); }
    // Every outcome as it comes; `finished` once the port is done.
    void Start(bool search, std::function<void(const ModuleOutcome&)> outcome,
               std::function<void()> finished);

    bool Searching() const { return searching_; }
    bool Finished() const { return finished_; }
    int Planned() const { return planned_; }
    int Done() const { return done_; }
    // "card 7 writing 9/16", or the probe in flight during the search.
    QString Activity() const;

private:
    void Probed();
    void Next();
    void WatchProbes();
    int SlotOfCard(int card);

    BusSession& session_;
    const ApplyPlan& plan_;
    QList<int> cards_;
    QList<int> slots_; // modules found by the search, by slot
    bool search_ = false;
    bool searching_ = false;
    bool finished_ = false;
    int planned_ = 0;
    int done_ = 0;
    int next_ = 0;
    int probedCard_ = -1;
    int batchDone_ = 0;
    int batchPlanned_ = 0;
    // What the probe of a card number met, when it found no module there.
    std::map<int, QString> probeRejected_;
    std::map<int, int> answeredAs_;
    std::map<int, ApplyPlan> cardPlans_;
    std::unique_ptr<ModuleApply> current_;
    std::function<void(const ModuleOutcome&)> outcome_;
    std::function<void()> finishedCall_;
    QObject probeWatch_;
};
