#pragma once

#include <cstdint>
#include <deque>

#include <QByteArray>
#include <QList>

#include "sim/BusFault.h"
#include "sim/BusSchedule.h"
#include "sim/ModuleEmulator.h"

// The modules on one bus and the faults the bus is told to show. It turns each request into a
// schedule of answer bytes, timed at the line rate or at once; both the pseudo-terminal server
// and the in-process bus play that schedule.
class SimBus {
public:
    static constexpr double kByteMs = 10.0 * 1000.0 / 4800.0; // 8N1: ten bits a byte
    static constexpr int kDefaultTurnaroundMs = 5;

    // Adds a module; the reference stays valid for the life of the bus.
    ModuleEmulator& AddModule(uint8_t card, uint8_t type);
    // The first module with this card number, or nullptr.
    ModuleEmulator* FindModule(uint8_t card);
    int ModuleCount() const { return int(modules_.size()); }

    void AddFault(const BusFault& fault) { faults_.append(fault); }

    // The port goes away when request number requests + 1 arrives; 0 never.
    void VanishAfter(int requests) { vanishAfter_ = requests; }
    bool Vanished() const { return vanished_; }

    // Instant: every byte at once (fault pauses stay). Otherwise the request travels and the
    // answer comes back at 4800 baud, after the turnaround.
    void SetInstant(bool instant) { instant_ = instant; }
    bool Instant() const { return instant_; }
    void SetTurnaroundMs(int ms) { turnaroundMs_ = ms; }

    int RequestCount() const { return requests_; }

    // Serves one whole request frame.
    BusSchedule Serve(const QByteArray& request);

private:
    // What the faults that hit one answer make of it.
    struct Disturbance {
        bool silent = false;
        double lateMs = 0;
        int splitAt = -1; // -1: not split
        int splitPauseMs = 0;
    };
    QByteArray Disturb(QByteArray answer, const QByteArray& request, int card,
                       Disturbance& how) const;
    // Appends bytes that start to arrive at startMs; returns when the last one is in.
    double AddTimed(BusSchedule& schedule, double startMs, const QByteArray& bytes) const;

    std::deque<ModuleEmulator> modules_;
    QList<BusFault> faults_;
    int requests_ = 0;
    int vanishAfter_ = 0;
    bool vanished_ = false;
    bool instant_ = false;
    int turnaroundMs_ = kDefaultTurnaroundMs;
};
