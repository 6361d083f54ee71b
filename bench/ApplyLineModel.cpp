#include "bench/ApplyLineModel.h"

#include <cmath>

#include "protocol/ExchangeTiming.h"

namespace {

// 8N1: a start bit, eight data bits and a stop bit, 10 bits at 4800 baud = 2.083 ms a byte.
constexpr double kByteMs = 10.0 * 1000.0 / 4800.0;
// The simulator's pause between the last byte of a request and the first of its answer.
constexpr double kTurnaroundMs = 5.0;
constexpr int kReadRequestBytes = 7;
constexpr int kFrameBytes = 55; // an answer, and a write request
constexpr int kProbedCards = 17;
constexpr int kWrites = 16; // blocks 1 .. 16
constexpr int kReads = 17;  // blocks 0 .. 16

// Request out, turnaround, answer back: a read is (7 + 55) * 2.083 + 5 = 134.2 ms, a write
// (55 + 55) * 2.083 + 5 = 234.2 ms.
double ExchangeMs(int requestBytes) {
    return (requestBytes + kFrameBytes) * kByteMs + kTurnaroundMs;
}

// The protocol looks for an answer only at its poll ticks: a read is taken at 200 ms, a write
// at 400 ms.
double AtTickMs(int requestBytes) {
    const double poll = ExchangeTiming{}.PollMs;
    return std::ceil(ExchangeMs(requestBytes) / poll) * poll;
}

// A free card number costs the search time-out (250 ms) in either timing: nothing arrives, so
// no poll tick takes anything earlier.
double BusMs(const ApplyBus& bus, double readMs, double writeMs) {
    const double freeMs = ExchangeTiming{}.SearchTimeoutMs;
    const double probesMs = (kProbedCards - bus.FreeCards) * readMs + bus.FreeCards * freeMs;
    return probesMs + bus.Modules * (kWrites * writeMs + kReads * readMs);
}

} // namespace

// 17 modules: 17 probes * 134.2 ms = 2.3 s, then 17 * (16 * 234.2 + 17 * 134.2) ms =
// 17 * 6.03 s = 102.5 s; 104.7 s in all.
double LineRateMs(const ApplyBus& bus) {
    return BusMs(bus, ExchangeMs(kReadRequestBytes), ExchangeMs(kFrameBytes));
}

// 17 modules: 17 * 200 ms of probes, then 17 * (16 * 400 + 17 * 200) ms = 170 s in all.
double TickedMs(const ApplyBus& bus) {
    return BusMs(bus, AtTickMs(kReadRequestBytes), AtTickMs(kFrameBytes));
}

// 17 * 250 ms = 4.25 s.
double EmptySearchMs() {
    return kProbedCards * double(ExchangeTiming{}.SearchTimeoutMs);
}
