#pragma once

#include <QTemporaryDir>

#include "model/ModuleTable.h"
#include "protocol/Core.h"
#include "tests/support/FakeSerialLink.h"
#include "tests/support/InProcessBus.h"
#include "tests/ui/ModalAnswerer.h"
#include "ui/window/ConfigFileCommands.h"
#include "ui/window/MainWindow.h"

// The window with the real engine and commands over the in-process bus. The system locale
// identifier is the test's; the default configuration file goes to a temporary folder. The
// engine runs on the short intervals, for a bus that answers at once (bus.SetInstant), unless a
// test that is about the protocol's own intervals passes ExchangeTiming{}.
struct WindowRig {
    FakeSerialLink link;
    InProcessBus bus{link};
    QList<PortEntry> ports;
    int portListings = 0;          // how often the core listed the ports
    int portListingsWhileBusy = 0; // of them, while a command ran
    ModalAnswerer answerer;
    QTemporaryDir folder;
    Core core;
    ModuleTable& table = core.Table();
    ExchangeEngine& engine = core.Engine();
    ModuleCommands& commands = core.Commands();
    MainWindow window{core};

    explicit WindowRig(int lcid, ExchangeTiming timing = ExchangeTiming::Fast())
        : core(
              link,
              [this] {
                  ++portListings;
                  if (core.Engine().Busy())
                      ++portListingsWhileBusy;
                  return ports;
              },
              timing) {
        window.SetLcidSource([lcid] { return lcid; });
        window.Config().SetDefaultPath(folder.filePath(QStringLiteral("TestConfig.cfg")));
        window.Config().SetFallbackFolder(folder.filePath(QStringLiteral("appdata")));
    }

    // A bus on port n, listed under the given name.
    SimBus& AddPort(int16_t n, const QString& name) {
        ports.append({name, n, name});
        return bus.BusOnPort(n);
    }

    template <typename T> T* Find(const QString& name) { return window.findChild<T*>(name); }
};
