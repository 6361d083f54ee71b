#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QList>
#include <QObject>

#include "protocol/BalanceExchange.h"
#include "protocol/BatchRunner.h"
#include "protocol/Batches.h"
#include "protocol/CalibrationExchange.h"
#include "protocol/ChannelExchange.h"
#include "protocol/InfoExchange.h"
#include "protocol/ModuleSearch.h"
#include "protocol/PortListing.h"
#include "serial/PortList.h"

class ExchangeEngine;

// Every command the window offers on a module: the single exchanges of the pages, the search,
// the card number change, the batches and the bridge balance. Each refuses to start (with a
// status note) while the engine is busy. Composite commands return once their step list has
// started; the runner carries them on and says when they have ended.
class ModuleCommands {
public:
    using PortLister = PortListing::Lister;

    // On the system's ports, listed off the caller's thread.
    ModuleCommands(ExchangeEngine& engine, PortRegistry& ports);
    ~ModuleCommands();
    // On the system's ports as `numbering` gives them their numbers (a part of them, say).
    ModuleCommands(ExchangeEngine& engine, PortListing::Query query,
                   PortListing::Numbering numbering);
    // With another source of the port list, which answers at once (tests).
    ModuleCommands(ExchangeEngine& engine, PortLister listPorts);

    // The commands on one module act on the record of table slot `slot`; the window passes
    // the current one.
    // The module information page and the operation area.
    void ModuleInfoReceive(int slot); // cmdModuleInfoReceive
    void ModuleInfoSend(int slot);    // cmdModuleInfoSend
    void Beckon(int slot);            // cmdBeckon
    void Search();                    // cmdSearch, MnuOperate_Search
    // The search's probes alone: no module found is read in full.
    void ProbeModules();
    // cmdFrame3Send: `cardToTake` is the number chosen in the card number list (the record's own
    // when none is given); the record keeps its number until the module answers with the new one.
    void ChangeCardNumber(int slot, std::optional<int> cardToTake = std::nullopt);
    void ReadAll(int slot); // cmdFrame3Receive, MnuOperate_Read, tool bar 4
    void SendAll(int slot); // cmdFrame1Send, MnuOperate_Send, tool bar 5
    void Balance(int slot); // cmdBalance, MnuOperate_Balance

    // The channel page.
    void SendGroup(int slot, int group);    // cmdSend(0..1)
    void ReceiveGroup(int slot, int group); // cmdReceive(0..1)
    void ReadChannels(int slot);            // cmdFrame1Receive

    // The non-operate page.
    void NoOperateSend(int slot, int group);    // cmdNoOperateSend(0..1)
    void NoOperateReceive(int slot, int group); // cmdNoOperateReceive(0..1)
    void ReadNoOperate(int slot);               // cmdFrame2Receive
    void SendNoOperate(int slot);               // cmdFrame2Send

    // Rebuilds the port list in the window (cmbComPort) now; returns the number of entries.
    int ListSerialPorts();
    // Lists the ports again while the program runs (a port plugged in or pulled out) and hands
    // the list to the window, which keeps the port chosen; nothing while the engine is busy,
    // and a list that comes back once a command has started is dropped. Returns false when it
    // did not list. `now`: asked on the caller's thread and handed over before this returns
    // (the list about to drop down), not in the background.
    bool RefreshSerialPorts(bool now = false);
    // The port numbers of the list as last rebuilt, in list order.
    const QList<int16_t>& PortNumbers() const { return portNumbers_; }
    // The entries of the list as last rebuilt or refreshed.
    const QList<PortEntry>& PortEntries() const { return portEntries_; }

    InfoExchange& Info() { return info_; }
    ChannelExchange& Channels() { return channels_; }
    CalibrationExchange& Calibration() { return calibration_; }
    const ModuleExchanges& Exchanges() const { return exchanges_; }
    // Runs the step lists of the composite commands; its Finished says a command has ended.
    BatchRunner& Runner() { return runner_; }

private:
    // True when a command on `slot` may start now (-1: the search); otherwise says why in the
    // status bar. The exchanges then act on that slot.
    bool MayStart(int slot);
    // How many of the modules that the last search found are on `port`.
    int ModulesFoundOnPort(int16_t port) const;
    void RunList(StepList steps);
    void KeepEntries(const QList<PortEntry>& entries);
    // Keeps the entries and rebuilds the window's list from them.
    void ShowEntries(const QList<PortEntry>& entries);
    void StartSearch(const QList<PortEntry>& ports, bool readFound);
    void BeginSearch(bool readFound);

    ModuleCommands(ExchangeEngine& engine, std::unique_ptr<PortListing> listing);

    ExchangeEngine& engine_;
    std::unique_ptr<PortListing> listing_;
    QList<int16_t> portNumbers_;
    QList<PortEntry> portEntries_;
    InfoExchange info_;
    ChannelExchange channels_;
    CalibrationExchange calibration_;
    BalanceExchange balance_;
    ModuleExchanges exchanges_;
    BatchRunner runner_;
    ModuleSearch search_;
    // A search holds the engine from its start until its steps are ready to run.
    std::optional<ExchangeEngine::CommandHold> searchHold_;
    // How often the busy lock has closed: a refresh asked before a command started comes back
    // to a list that command may have changed, even when it has ended by then.
    uint64_t commandsStarted_ = 0;
    QMetaObject::Connection countCommands_;
};
