#pragma once

#include <cstdint>
#include <functional>

#include <QList>

#include "protocol/BatchRunner.h"
#include "protocol/InfoExchange.h"
#include "protocol/ModuleSearch.h"
#include "serial/PortList.h"

class ExchangeEngine;

// The commands the window offers on the module information page and the operation area:
// module information read and write, the beckon, the search, the card number change and the
// read-all. Each refuses to start (with a status note) while the engine is busy. Composite
// commands return once their step list has started; the runner carries them on.
class ModuleCommands {
public:
    using PortLister = std::function<QList<PortEntry>()>;

    ModuleCommands(ExchangeEngine& engine, PortRegistry& ports);
    // With another source of the port list (tests).
    ModuleCommands(ExchangeEngine& engine, PortLister listPorts);

    void ModuleInfoReceive(); // cmdModuleInfoReceive
    void ModuleInfoSend();    // cmdModuleInfoSend
    void Beckon();            // cmdBeckon
    void Search();            // cmdSearch, MnuOperate_Search
    void ChangeCardNumber();  // cmdFrame3Send
    void ReadAll();           // cmdFrame3Receive, MnuOperate_Read

    // Rebuilds the port list in the window (cmbComPort); returns the number of entries.
    int ListSerialPorts();
    // The port numbers of the list as last rebuilt, in list order.
    const QList<int16_t>& PortNumbers() const { return portNumbers_; }

    // Builds the information frame from the current record and shows its text: in the return
    // label for a response code (0x40 and above), otherwise as a preview in the send label.
    void RenderInfoFrame(uint8_t code);

    InfoExchange& Info() { return info_; }
    // Runs the step lists of the composite commands; its Finished says a command has ended.
    BatchRunner& Runner() { return runner_; }

private:
    // True when a command may start now; otherwise says why in the status bar.
    bool MayStart();
    void RunList(StepList steps);

    ExchangeEngine& engine_;
    PortLister listPorts_;
    QList<int16_t> portNumbers_;
    InfoExchange info_;
    BatchRunner runner_;
    ModuleSearch search_;
};
