#pragma once

// What one bus of an `apply --all` needs on the line, in milliseconds: the search's probes of
// card numbers 0 .. 16, then for each module found the 16 writes and the 17 reads back.
// Nothing else is counted, so a command that adds nothing between the exchanges and works
// every port at once takes the time of its longest bus.
struct ApplyBus {
    int Modules = 0;   // found by the probes
    int FreeCards = 0; // card numbers 0 .. 16 that nothing answers
};

// Each answer taken the moment its last byte is in (--line-rate).
double LineRateMs(const ApplyBus& bus);
// Each answer taken at the first 200 ms poll tick after it is complete (the protocol's timing).
double TickedMs(const ApplyBus& bus);
// A search of one port on which nothing answers: every probe waits out its time-out.
double EmptySearchMs();
