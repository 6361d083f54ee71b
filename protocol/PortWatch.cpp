#include "protocol/PortWatch.h"

#include "protocol/ModuleCommands.h"

PortWatch::PortWatch(ModuleCommands& commands, QObject* parent)
    : QObject(parent), commands_(commands) {
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &PortWatch::Refresh);
}

void PortWatch::Start() {
    timer_.start();
}

void PortWatch::Stop() {
    timer_.stop();
}

bool PortWatch::Refresh() {
    return commands_.RefreshSerialPorts();
}

bool PortWatch::RefreshNow() {
    return commands_.RefreshSerialPorts(true);
}
