#!/usr/bin/env bash
# Builds Tarvex, starts a simulated module bus of three modules on a pseudo-terminal and starts the
# window on it. Without a display it runs the command-line search on that bus instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"

sim_out=$(mktemp)
build/bin/tarvex-sim --module card=1,type=3 --module card=2,type=7 --module card=5,type=4 \
    >"$sim_out" 2>/dev/null &
sim=$!
trap 'kill $sim 2>/dev/null; rm -f "$sim_out"' EXIT
for _ in $(seq 50); do [ -s "$sim_out" ] && break; sleep 0.1; done
pty=$(head -n 1 "$sim_out")
[ -n "$pty" ] || { echo "run-demo: tarvex-sim did not start" >&2; exit 1; }
echo "simulated bus on $pty (card 1 RX-820, card 2 RX-720M, card 5 RX-830)"
export TARVEX_PORTS="$pty"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ "$(uname -s)" != Linux ]; then
    build/bin/tarvex
else
    echo "run-demo: no display available; running 'tarvex-cli search' on the simulated bus instead"
    build/bin/tarvex-cli search
fi
