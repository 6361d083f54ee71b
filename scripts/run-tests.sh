#!/usr/bin/env bash
# Builds Tarvex from scratch and runs every test: once as a normal build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer. Any failure or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
# Most tests wait on the bus's timing, not on the processor, so more run side by side than
# there are cores (the longest start first: see tests/CMakeLists.txt).
test_jobs=$((jobs * 4 > 32 ? 32 : jobs * 4))
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
export QT_QPA_PLATFORM=offscreen
# The free space, for a run that stops on a full disk.
df -h . | sed 's/^/disk: /'

# The tree follows .clang-format as clang-format 14 (Debian 12's) writes it; other versions
# format some constructs differently, so they are not asked.
if command -v clang-format >/dev/null 2>&1 && clang-format --version | grep -q 'version 14\.' &&
    git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "== format check =="
    git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
fi

echo "== build and test =="
rm -rf build
# Release: the same code as RelWithDebInfo without the debug information, which a test run does
# not use and which costs a good part of the build on a small machine.
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$test_jobs"
# The objects and the precompiled headers (a few hundred MB) are not needed any more; the
# programs stay.
find build \( -name '*.o' -o -name '*.gch' \) -delete

echo "== build and test with AddressSanitizer + UndefinedBehaviorSanitizer =="
rm -rf build-asan
# The benchmarks are not run under the sanitizers, so they are not built there. Line tables
# (-g1) are all that the sanitizers' reports use, at a part of the size of full debug data.
cmake -S . -B build-asan "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DTARVEX_SANITIZE=ON -DTARVEX_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j"$test_jobs"
find build-asan \( -name '*.o' -o -name '*.gch' \) -delete
df -h . | sed 's/^/disk: /'
echo "== all tests passed =="
