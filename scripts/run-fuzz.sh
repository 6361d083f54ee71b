#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer and runs
# each for a bounded time (TARVEX_FUZZ_SECONDS, 60 by default) from its committed corpus, in
# TARVEX_FUZZ_WORKERS processes side by side (1 by default; their logs go to build-fuzz/logs/).
# New inputs go to a scratch folder, so the committed corpus changes only by hand. Any invariant
# broken or sanitizer report fails the run and leaves the input under build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --fuzz

seconds=${TARVEX_FUZZ_SECONDS:-60}
workers=${TARVEX_FUZZ_WORKERS:-1}
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Ninja for a new tree; an existing one keeps the generator it was made with.
generator=()
[ ! -e build-fuzz/CMakeCache.txt ] && command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
cmake -S . -B build-fuzz "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVEX_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j"$jobs" --target fuzz_response fuzz_file

root=$PWD
for target in response file; do
    echo "== fuzz $target for ${seconds}s in $workers process(es) =="
    scratch=$PWD/build-fuzz/scratch/$target
    findings=$PWD/build-fuzz/findings/$target
    logs=$PWD/build-fuzz/logs/$target
    mkdir -p "$scratch" "$findings" "$logs"
    rm -f "$logs"/fuzz-*.log
    touch "$logs/started"
    parallel=()
    [ "$workers" -gt 1 ] && parallel=(-jobs="$workers" -workers="$workers")
    # In parallel each process writes its log fuzz-N.log into the current folder.
    (cd "$logs" && "$root"/build-fuzz/bin/fuzz_$target "${parallel[@]}" \
        -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/" \
        "$scratch" "$root"/fuzz/corpus/$target "$root"/fuzz/regressions/$target)
    # A process that stops on a finding does not always fail the parallel run: look for its input.
    if [ -n "$(find "$findings" -type f -newer "$logs/started")" ]; then
        echo "== fuzz $target left findings in $findings ==" >&2
        exit 1
    fi
    if [ "$workers" -gt 1 ]; then
        grep -h "stat::number_of_executed_units" "$logs"/fuzz-*.log |
            awk -v t="$target" '{ n += $2 } END { print "== fuzz " t ": " n " executions in all ==" }'
    fi
done
echo "== fuzzing found nothing =="
