#!/usr/bin/env bash
# Builds Tarvex from scratch and runs every test: once as a normal build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer. Any failure or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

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
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== build and test with AddressSanitizer + UndefinedBehaviorSanitizer =="
rm -rf build-asan
# The benchmarks are not run under the sanitizers, so they are not built there.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTARVEX_SANITIZE=ON -DTARVEX_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j"$jobs"
echo "== all tests passed =="
