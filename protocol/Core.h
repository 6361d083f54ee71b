#pragma once

#include <functional>
#include <memory>

#include <QObject>

#include "model/ModuleTable.h"
#include "protocol/BatchRunner.h"
#include "protocol/CoreEvents.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/ModuleCommands.h"
#include "serial/PortList.h"

class SerialLink;

// The program without its window: the module table, the port list, the serial link, the
// exchange engine and the commands, made once from a timing value and a link. The window, every
// command of the command-line tool, the test rigs and the benchmarks each make one. What happens
// inside is told through the signals below; whoever shows it subscribes.
class Core : public QObject {
    Q_OBJECT
public:
    // --- Making one: on the machine's ports, or on another link.

    // On the machine's serial ports.
    explicit Core(ExchangeTiming timing = {}, QObject* parent = nullptr);
    // On the machine's serial ports, listed through `listPorts` (a subset of them, say).
    Core(std::function<QList<PortEntry>(PortRegistry&)> listPorts, ExchangeTiming timing = {},
         QObject* parent = nullptr);
    // On another link, with the system's ports as `numbering` numbers them (a part of them,
    // say); the link must outlive the core.
    Core(SerialLink& link, PortListing::Query query, PortListing::Numbering numbering,
         ExchangeTiming timing = {}, QObject* parent = nullptr);
    // On another link (a test's), with the port list that `listPorts` gives; the link must
    // outlive the core.
    Core(SerialLink& link, ModuleCommands::PortLister listPorts, ExchangeTiming timing = {},
         QObject* parent = nullptr);
    ~Core() override;

    // --- Its parts, for whoever drives it: the commands start what a user asks for, the
    // engine says whether one may start and how it ended.

    ModuleTable& Table() { return table_; }
    const ModuleTable& Table() const { return table_; }
    PortRegistry& Ports() { return ports_; }
    SerialLink& Link() { return *link_; }
    ExchangeEngine& Engine() { return *engine_; }
    const ExchangeEngine& Engine() const { return *engine_; }
    ModuleCommands& Commands() { return *commands_; }
    BatchRunner& Runner() { return commands_->Runner(); }

    // --- The window.

    // The window that the core asks and tells; nullptr for none.
    void SetWindow(WindowInterface* window) { engine_->SetWindow(window); }

    // --- Looking up modules and ports.

    // The slot of the module at card `card` on port `port`: one that the last search found, or
    // else the first free slot (the last when none is free), given that port and card number.
    int SlotFor(int16_t port, int card);
    // The device that port number `port` opens, as logs name it; the number when it has none.
    QString PortDevice(int16_t port) const;

signals:
    void BusyChanged(bool locked);
    void Frame(const FrameEvent& event);
    void RecordChanged(int slot, RecordPart part);
    void Problem(const ProblemReport& problem);
    void Progress(int done, int planned);
    void Finished(const BatchOutcome& outcome);

private:
    void Forward();

    ModuleTable table_;
    PortRegistry ports_;
    std::unique_ptr<SerialLink> ownLink_;
    SerialLink* link_ = nullptr;
    std::unique_ptr<ExchangeEngine> engine_;
    std::unique_ptr<ModuleCommands> commands_;
};
