#pragma once

#include <QObject>
#include <QStringList>

#include "model/ModuleTable.h"
#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "protocol/ModuleCommands.h"
#include "protocol/NullWindow.h"
#include "serial/PortList.h"

// What the tests against tarvex-sim share: the program's core on the simulator's buses alone,
// what it told the user, and the requests that the simulator's log counts.

// A window that remembers only its messages: any message here is a failed exchange.
class MessageLog : public NullWindow {
public:
    QStringList Messages;
    MessageAnswer ShowMessage(const QString& text, const QString&, MessageButtons) override {
        Messages.append(text);
        return MessageAnswer::Ok;
    }
};

// The program's core on the simulator's devices, offered through TARVEX_PORTS; the machine's
// own serial ports are left out, so that a search probes only the simulated buses.
struct SimRig {
    explicit SimRig(const QStringList& devices, ExchangeTiming timing = {})
        : offered((qputenv("TARVEX_PORTS", devices.join(QLatin1Char(':')).toLocal8Bit()), true)),
          core(
              [devices](PortRegistry& ports) {
                  QList<PortEntry> simulated;
                  for (const PortEntry& entry : ports.ListSerialPorts()) {
                      if (devices.contains(entry.Device))
                          simulated.append(entry);
                  }
                  return simulated;
              },
              timing) {
        core.SetWindow(&window);
        QObject::connect(&core, &Core::Problem, [this](const ProblemReport& problem) {
            window.Messages.append(problem.Text);
        });
        QObject::connect(&core, &Core::Frame, [this](const FrameEvent& event) {
            frames.append(
                QStringLiteral("%1 %2 %3")
                    .arg(event.MonotonicMs)
                    .arg(VerdictText(event.Verdict), QString::fromLatin1(event.Bytes.toHex(' '))));
            if (event.Direction == FrameDirection::Sent)
                sentBlocks.append(event.Block);
        });
        table.InitialiseModules();
        table.Language = UiLanguage::English;
    }

    ModuleRecord& Record() { return table.Current(); }
    // The current record becomes the module on card `card` of the bus behind `device`.
    void Select(const QString& device, int card) {
        for (const PortEntry& entry : core.Ports().ListSerialPorts()) {
            if (entry.Device == device)
                Record().ComPort = entry.Number;
        }
        Record().CardNumber = int16_t(card);
    }
    // A command on the current module, to its end; the messages and the blocks requested are
    // then that command's alone.
    void Run(void (ModuleCommands::*command)(int)) {
        window.Messages.clear();
        sentBlocks.clear();
        (core.Commands().*command)(table.CurrentModule);
        WaitForCommand(core);
    }
    void Search() {
        window.Messages.clear();
        sentBlocks.clear();
        core.Commands().Search();
        WaitForCommand(core);
    }

    // What the core tells of is made before it and outlives it.
    bool offered; // TARVEX_PORTS is set before the core is made
    MessageLog window;
    QStringList frames;        // every frame since the start, for a failure's report
    QList<uint8_t> sentBlocks; // the block of each request of the last command
    Core core;
    ModuleTable& table = core.Table();
};

// The requests that reached the simulator, as its log counts them.
inline int RequestsIn(const QString& log) {
    return int(log.count(QStringLiteral(" <- ")));
}
