#pragma once

// The intervals of the exchange machinery. The defaults are the protocol's; tests of logic may
// shorten them, while the benchmarks and the tests of the program's own timing keep the real ones.
struct ExchangeTiming {
    int PollMs = 200;                // tmrNewData
    int FirstTimeoutMs = 1000;       // tmrOver before the first search
    int SearchTimeoutMs = 250;       // tmrOver during a search
    int AfterSearchTimeoutMs = 2000; // tmrOver after any search
    int BalanceWaitMs = 3000;        // the settling time of an automatic bridge balance

    // Short intervals for tests of logic against an instant bus. The poll stays well ahead of
    // the search time-out, so that a loaded machine still takes an answer before giving up.
    static ExchangeTiming Fast() { return {10, 100, 40, 200, 300}; }
};
