/*
 * Drives repeated port listings from a timer and on demand. Both paths end in RefreshSerialPorts,
 * which may decline, and each logs and returns that outcome.
 */
#include "protocol/PortWatch.h"

#include "protocol/ModuleCommands.h"
#include "protocol/PortWatchLog.h"

PortWatch::PortWatch(ModuleCommands& commands, QObject* parent)
    : QObject(parent), commands_(commands) {
    // The timer stays idle until Start().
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
    const bool asked = commands_.RefreshSerialPorts();
    qCDebug(lcPortWatch) << "listing the ports (every" << kIntervalMs
                         << "ms):" << (asked ? "asked" : "not now");
    return asked;
}

bool PortWatch::RefreshNow() {
    // Passing true is what asks for the list before the call returns.
    const bool asked = commands_.RefreshSerialPorts(true);
    qCDebug(lcPortWatch) << "listing the ports now:" << (asked ? "asked" : "not now");
    return asked;
}
