#pragma once

#include <QByteArray>
#include <QList>

// What the bus sends back for one request: chunks, each to be delivered AtMs milliseconds
// after the request was handed over, in order.
struct ScheduledChunk {
    int AtMs = 0;
    QByteArray Bytes;
};

struct BusSchedule {
    QList<ScheduledChunk> Chunks;
    bool Vanish = false; // the port goes away instead of answering
    // An answer is held back on purpose: whoever waits for the bus to fall quiet needs to know
    // when its last byte has gone out.
    bool Late = false;

    // Every byte of the schedule, in order.
    QByteArray AllBytes() const {
        QByteArray all;
        for (const ScheduledChunk& chunk : Chunks)
            all.append(chunk.Bytes);
        return all;
    }
    int LastMs() const { return Chunks.isEmpty() ? 0 : Chunks.last().AtMs; }
};
