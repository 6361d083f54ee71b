/*
 * Forwards libFuzzer's inputs to FuzzOne, under the unmangled name that libFuzzer links against.
 */
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzOne(data, size);
}
