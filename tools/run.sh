#!/usr/bin/env bash
# Builds the programs, lays out a run folder from the built programs and the demo game, and
# starts the server there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALEWYN_TESTS=OFF -DTALEWYN_BENCH=OFF >/dev/null
cmake --build "$root/build" -j "$(nproc)"
echo "Built. The programs are not runnable yet."
