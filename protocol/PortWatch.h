#pragma once

#include <QObject>
#include <QTimer>

class ModuleCommands;

// Keeps the window's port list in step with the machine: the ports are listed again every
// IntervalMs (2 s) and whenever the window asks (the list being opened), never while a command
// runs. The window decides what a new list changes; the port chosen stays chosen.
class PortWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 2000;

    explicit PortWatch(ModuleCommands& commands, QObject* parent = nullptr);

    void Start();
    void Stop();
    void SetInterval(int ms) { timer_.setInterval(ms); }
    bool Active() const { return timer_.isActive(); }
    // Lists the ports in the background, unless a command runs; returns whether it started.
    bool Refresh();
    // Lists the ports before returning, unless a command runs (the list about to drop down
    // shows what is there now); returns whether it listed.
    bool RefreshNow();

private:
    ModuleCommands& commands_;
    QTimer timer_;
};
