#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Measures how long the event loop goes without running timers: a short precise timer notes
// how late each of its ticks comes; the worst lateness is the longest block of the loop.
class EventLoopMonitor : public QObject {
public:
    static constexpr int kTickMs = 5;

    EventLoopMonitor();

    void Start();
    void Stop();
    // The longest time between two ticks beyond the tick interval, in milliseconds.
    double LongestBlockMs() const { return longestMs_; }

private:
    void Tick();

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastNs_ = 0;
    double longestMs_ = 0;
};
