#!/usr/bin/env bash
# Builds Tarvex, starts a simulated module bus of three modules on a pseudo-terminal and starts the
# window on it. Without a display it runs the command-line search on that bus instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
# Only the three programs that the demonstration runs are built, with what they need at run time
# (the compiled translation, the rendered icon, the help), not the tests, benchmarks and fuzz
# programs: in a tree of its own, so that it keeps its objects between runs whatever
# run-tests.sh or a build by hand does to build/. Ninja where it is installed, as run-tests.sh
# builds; a tree that exists keeps the generator it was made with. Release: the demonstration
# uses no debug information, which would cost a good part of the build on a small machine.
tree=build-demo
generator=()
if [ ! -f "$tree/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
fi
cmake -S . -B "$tree" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$tree" -j"$jobs" --target tarvex tarvex-sim tarvex-cli

sim_out=$(mktemp)
"$tree"/bin/tarvex-sim --module card=1,type=3 --module card=2,type=7 --module card=5,type=4 \
    >"$sim_out" 2>/dev/null &
sim=$!
trap 'kill $sim 2>/dev/null; rm -f "$sim_out"' EXIT
for _ in $(seq 50); do [ -s "$sim_out" ] && break; sleep 0.1; done
pty=$(head -n 1 "$sim_out")
[ -n "$pty" ] || { echo "run-demo: tarvex-sim did not start" >&2; exit 1; }
echo "simulated bus on $pty (card 1 RX-820, card 2 RX-720M, card 5 RX-830)"
export TARVEX_PORTS="$pty"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ "$(uname -s)" != Linux ]; then
    "$tree"/bin/tarvex
else
    echo "run-demo: no display available; running 'tarvex-cli search' on the simulated bus instead"
    "$tree"/bin/tarvex-cli search
fi
