#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang in build-fuzz/ and runs every one of them
# for [seconds] (default 60), as many at once as TALEWYN_JOBS allows (default: all cores). Each
# target's corpus grows in build-fuzz/corpus/<name>/ from its seed folders; a crash leaves its
# input in build-fuzz/crashes/<name>/ and makes the script fail.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
jobs="${TALEWYN_JOBS:-$(nproc)}"
dir="$root/build-fuzz"

if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ is missing (tools/setup.sh installs it)" >&2
    exit 1
fi
cmake -S "$root" -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE= -DTALEWYN_FUZZ=ON -DTALEWYN_WERROR=ON >/dev/null
cmake --build "$dir" -j "$jobs" --target fuzzers >/dev/null

# The targets write their temporary folders; memory is quicker than the disk.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
# A new allocation is not filled: the fill finds nothing that the sanitizers report, and costs.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:max_malloc_fill_size=0"
export LSAN_OPTIONS="suppressions=$root/tools/lsan-qt.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_one() {  # name longest-input seed-folders...
    local name="$1" max_len="$2"; shift 2
    local corpus="$dir/corpus/$name" crashes="$dir/crashes/$name/" log="$dir/logs/$name.log"
    mkdir -p "$corpus" "$crashes" "$dir/logs"
    local seeds=()
    for s in "$@"; do [ -d "$s" ] && seeds+=("$s"); done
    if "$dir/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -max_len="$max_len" \
        -print_final_stats=1 -artifact_prefix="$crashes" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        echo "fuzz $name: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs, no crash"
    else
        echo "fuzz $name: CRASH, see $log and $crashes" >&2
        tail -n 30 "$log" >&2
        return 1
    fi
}
export -f run_one
export dir seconds

# One line per target in targets.txt: its name, its longest input, then its seed folders.
xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _ <"$dir/fuzz/targets.txt"
