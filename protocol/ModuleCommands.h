#pragma once

#include <cstdint>

class ExchangeEngine;
class PortRegistry;

// The commands the window offers on the module information page and the operation area:
// module information read and write, the beckon, the search, the card number change and the
// read-all. Each refuses to start (with a status note) while another exchange or composite
// command runs.
class ModuleCommands {
public:
    ModuleCommands(ExchangeEngine& engine, PortRegistry& ports);

    void ModuleInfoReceive();   // cmdModuleInfoReceive
    void ModuleInfoSend();      // cmdModuleInfoSend
    void Beckon();              // cmdBeckon
    void Search();              // cmdSearch, MnuOperate_Search
    void ChangeCardNumber();    // cmdFrame3Send
    void ReadAll();             // cmdFrame3Receive, MnuOperate_Read

    // Rebuilds the port list in the window (cmbComPort); returns the number of entries.
    int ListSerialPorts();

    // Builds the information frame from the current record and shows its text: in the return
    // label for a response code (0x40 and above), otherwise as a preview in the send label.
    void RenderInfoFrame(uint8_t code);

private:
    ExchangeEngine& engine_;
    PortRegistry& ports_;
};
