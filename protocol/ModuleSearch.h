#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QList>

#include "protocol/BatchStep.h"
#include "protocol/Batches.h"
#include "serial/PortList.h"

// The bus search: card numbers 0 .. 16 on every port, one table slot per module that answers,
// a tab per module, then every module read in full. The probes and the reads are one step list.
class ModuleSearch {
public:
    static constexpr int kProbesPerPort = 17;

    explicit ModuleSearch(const ModuleExchanges& exchanges);

    // The steps before the first probe on `ports` (the port list just rebuilt, in list order);
    // returns the list to run, or nothing when there is no port to search (the message has
    // then been shown). Without `readFound` the search ends with its probes: each module found
    // holds its information block only (a production line that writes every module next).
    std::optional<StepList> Prepare(const QList<PortEntry>& ports, bool readFound = true);

    // A search stopped part-way (the window closing) is no longer searching.
    void Abandon();

private:
    StepList ProbeSteps(const QList<PortEntry>& ports, const std::shared_ptr<bool>& tableFull);
    // The read of everything of the module in `slot`, each exchange told in the bar's text.
    StepList CountedRead(int slot);
    void EndProbing();
    void ShowModuleTabs();
    void ShowOutcome(bool tableFull);

    // The engine and the exchanges that the search's steps start.
    ModuleExchanges exchanges_;
};
