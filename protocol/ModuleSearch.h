#pragma once

#include <cstdint>
#include <functional>

#include <QList>

class ExchangeEngine;
class InfoExchange;
class ReadAllBatch;

// The bus search: card numbers 0 .. 16 on every port, one table slot per module that answers,
// a tab per module, then every module read in full.
class ModuleSearch {
public:
    static constexpr int kProbesPerPort = 17;

    // Rebuilds the window's port list and returns the port numbers in list order.
    using PortRebuild = std::function<QList<int16_t>()>;

    ModuleSearch(ExchangeEngine& engine, InfoExchange& info, ReadAllBatch& readAll,
                 PortRebuild rebuildPorts);

    // The search; the caller holds the CommandGuard.
    void Run();

private:
    // Probes every card number of every port; returns false when the table filled up.
    bool ProbeAll(const QList<int16_t>& ports);
    void ShowModuleTabs();
    void ShowOutcome(bool tableFull);

    ExchangeEngine& engine_;
    InfoExchange& info_;
    ReadAllBatch& readAll_;
    PortRebuild rebuildPorts_;
};
