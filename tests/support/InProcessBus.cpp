/*
 * Ties the fake link's write hook to simulated buses kept by port number: written bytes are
 * assembled into requests, the port's bus serves each in turn, and the scheduled answer chunks are
 * queued back on the link.
 */
#include "tests/support/InProcessBus.h"

InProcessBus::InProcessBus(FakeSerialLink& link) : link_(link) {
    link_.OnWrite = [this](int16_t port, const QByteArray& bytes) { OnWrite(port, bytes); };
}

InProcessBus::~InProcessBus() {
    link_.OnWrite = nullptr;
}

SimBus& InProcessBus::BusOnPort(int16_t port) {
    auto [it, created] = ports_.try_emplace(port);
    if (created) {
        it->second.bus.SetInstant(instant_);
        link_.AddPort(port);
    }
    return it->second.bus;
}

void InProcessBus::SetInstant(bool instant) {
    instant_ = instant;
    for (auto& [number, port] : ports_)
        port.bus.SetInstant(instant);
}

void InProcessBus::OnWrite(int16_t port, const QByteArray& bytes) {
    const auto it = ports_.find(port);
    if (it == ports_.end())
        return;
    for (const QByteArray& request : it->second.assembler.Feed(bytes)) {
        const BusSchedule schedule = it->second.bus.Serve(request);
        // Later requests from the same write go unanswered, and the assembler is cleared so that
        // no partial request outlives the port.
        if (schedule.Vanish) {
            it->second.assembler.Clear();
            if (link_.OpenedPort() == port)
                link_.DropPort();
            return;
        }
        for (const ScheduledChunk& chunk : schedule.Chunks)
            link_.QueueBytesOnPort(port, chunk.Bytes, chunk.AtMs);
    }
}
