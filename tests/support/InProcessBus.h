#pragma once

#include <cstdint>
#include <map>

#include "sim/RequestAssembler.h"
#include "sim/SimBus.h"
#include "tests/support/FakeSerialLink.h"

// Simulated buses behind a FakeSerialLink: a request written to port p is answered by the bus
// on port p, its bytes landing in the link's queue on the bus's timing (QTimer), so that the
// program's poll sees them arrive as from a real line. The bus on a port that vanishes drops
// the port on the link. It takes over link.OnWrite; the link must outlive it.
class InProcessBus {
public:
    explicit InProcessBus(FakeSerialLink& link);
    ~InProcessBus();

    InProcessBus(const InProcessBus&) = delete;
    InProcessBus& operator=(const InProcessBus&) = delete;

    // The bus on this port, created (and the port added to the link) on first use.
    SimBus& BusOnPort(int16_t port);
    // Instant answers for every bus, present and future.
    void SetInstant(bool instant);

private:
    struct Port {
        SimBus bus;
        RequestAssembler assembler;
    };
    void OnWrite(int16_t port, const QByteArray& bytes);

    FakeSerialLink& link_;
    std::map<int16_t, Port> ports_;
    bool instant_ = false;
};
