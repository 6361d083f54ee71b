/*
 * Keeps the largest excess of a tick gap over the interval; Start resets it.
 */
#include "bench/EventLoopMonitor.h"

#include <algorithm>

EventLoopMonitor::EventLoopMonitor() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &EventLoopMonitor::Tick);
}

void EventLoopMonitor::Start() {
    longestMs_ = 0;
    clock_.start();
    lastNs_ = 0;
    timer_.start();
}

void EventLoopMonitor::Stop() {
    timer_.stop();
}

void EventLoopMonitor::Tick() {
    const qint64 now = clock_.nsecsElapsed();
    const double gapMs = double(now - lastNs_) / 1e6;
    // A 12 ms gap counts as 7; an early tick is negative and changes nothing.
    longestMs_ = std::max(longestMs_, gapMs - kTickMs);
    lastNs_ = now;
}
