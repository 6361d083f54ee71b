#pragma once

#include <cstddef>
#include <cstdint>

// The one function of a fuzz target: runs the program on `data` and checks its invariants. Each
// target's source defines it; libFuzzer's entry and the corpus replay both call it.
int FuzzOne(const uint8_t* data, size_t size);

// A Qt application object for targets that start timers; made once per process.
void EnsureFuzzApplication();
