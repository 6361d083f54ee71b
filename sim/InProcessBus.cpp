/*
 * Answers writes to a FakeSerialLink within the same call: each port gathers bytes into whole
 * requests, its SimBus serves them, and the scheduled chunks are queued on the link with their
 * delays.
 */
#include "sim/InProcessBus.h"

InProcessBus::InProcessBus(FakeSerialLink& link) : m_link(link) {
    m_link.OnWrite = [this](int16_t port, const QByteArray& bytes) { OnWrite(port, bytes); };
}

InProcessBus::~InProcessBus() {
    // The hook captures this object, so it must not outlive it.
    m_link.OnWrite = nullptr;
}

SimBus& InProcessBus::BusOnPort(int16_t port) {
    auto [it, created] = m_ports.try_emplace(port);
    if (created) {
        it->second.bus.SetInstant(m_instant);
        m_link.AddPort(port);
    }
    return it->second.bus;
}

void InProcessBus::SetInstant(bool instant) {
    m_instant = instant;
    for (auto& [number, port] : m_ports)
        port.bus.SetInstant(instant);
}

void InProcessBus::OnWrite(int16_t port, const QByteArray& bytes) {
    const auto it = m_ports.find(port);
    if (it == m_ports.end())
        return;
    for (const QByteArray& request : it->second.assembler.Feed(bytes)) {
        const BusSchedule schedule = it->second.bus.Serve(request);
        if (schedule.Vanish) {
            it->second.assembler.Clear();
            if (m_link.OpenedPort() == port)
                m_link.DropPort();
            // Further requests from the same write go unanswered, and the cleared assembler
            // carries no partial request over.
            return;
        }
        for (const ScheduledChunk& chunk : schedule.Chunks)
            m_link.QueueBytesOnPort(port, chunk.Bytes, chunk.AtMs);
    }
}
