#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer and runs
# each for a bounded time (TARVEX_FUZZ_SECONDS, 60 by default) from its committed corpus. New
# inputs go to a scratch folder, so the committed corpus changes only by hand. Any invariant
# broken or sanitizer report fails the run and leaves the input under build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --fuzz

seconds=${TARVEX_FUZZ_SECONDS:-60}
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVEX_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j"$jobs" --target fuzz_response fuzz_file

for target in response file; do
    echo "== fuzz $target for ${seconds}s =="
    scratch=build-fuzz/scratch/$target
    findings=build-fuzz/findings/$target
    mkdir -p "$scratch" "$findings"
    build-fuzz/bin/fuzz_$target -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$findings/" "$scratch" fuzz/corpus/$target fuzz/regressions/$target
done
echo "== fuzzing found nothing =="
