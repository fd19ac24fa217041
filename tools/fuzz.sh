#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang in build-fuzz/ and runs every one of them
# for [seconds] (default 60), as many at once as TALEWYN_JOBS allows (default: all cores). Each
# target's corpus grows in build-fuzz/corpus/<name>/ from its seed folders; a crash leaves its
# input in build-fuzz/crashes/<name>/ and makes the script fail. At the end each target's
# executions per second are shown, counted from the moment its corpus was read.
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
# The C library reads the zone file once, instead of checking it at every local time.
export TZ="${TZ:-:/etc/localtime}"
# A new allocation is not filled: the fill finds nothing that the sanitizers report, and costs.
# Freed memory waits in a quarantine of 16 MB rather than 256 before it is handed out again (an
# input of these targets mostly frees far less, so a use after free within one is still caught),
# and is never given back to the system: the default quarantine runs through memory far beyond
# the caches, and giving pages back has the allocator sort its free lists and then take a fault
# for every page it uses again. Both cut the time of an input by a half or more. An allocation
# and a release keep the last 8 calls that led to them, not 30: storing the deeper stacks was a
# third of the time of the pipeline target; a fault's own stack is shown whole as before.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:max_malloc_fill_size=0:quarantine_size_mb=16"\
":allocator_release_to_os_interval_ms=-1:malloc_context_size=8"
export LSAN_OPTIONS="suppressions=$root/tools/lsan-qt.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# When the corpus has been read (libFuzzer's INITED line) and when the last run ended (its Done
# line): the rate counts the runs between the two. The target runs on meanwhile; its log is read
# every 50 ms with the shell's own commands only, for a process started 20 times a second slows
# every target on the machine.
watch_log() {  # pid log
    local pid="$1" log="$2" line="" part="" inited="" nap in
    exec {nap}<> <(:)  # a pipe that nobody writes: reading it waits out the time given
    exec {in}<"$log"
    while :; do
        while IFS= read -r -u "$in" part; do
            line+="$part"
            case "$line" in
                *$'\t'INITED' '*) [ -n "$inited" ] || { inited=1; echo "$EPOCHREALTIME" >"$log.inited"; } ;;
                'Done '*' runs in '*) echo "$EPOCHREALTIME" >"$log.done" ;;
            esac
            line=""
        done
        line+="$part"  # the start of a line still being written
        kill -0 "$pid" 2>/dev/null || break
        read -r -t 0.05 -u "$nap" part || part=""
    done
    exec {in}<&- {nap}<&-
}

# One line for the summary: the runs, and the runs per second from the corpus read to the end.
rate_of() {  # log
    local log="$1" runs inited done
    runs=$(grep -o '^Done [0-9]*' "$log" | grep -o '[0-9]*$' || true)
    if [ -z "$runs" ]; then
        echo "no end of run"
    elif [ ! -f "$log.inited" ] || [ ! -f "$log.done" ]; then
        echo "$runs runs, the corpus was not read in time"
    else
        inited=$(grep -m 1 -o $'^#[0-9]*\tINITED' "$log" | grep -o '[0-9]*')
        awk -v runs="$runs" -v from="$inited" -v t0="$(cat "$log.inited")" -v t1="$(cat "$log.done")" \
            'BEGIN { printf "%d runs, %d per second once the corpus was read", runs, (runs - from) / (t1 - t0) }'
    fi
}
export -f watch_log rate_of

run_one() {  # name longest-input seed-folders...
    local name="$1" max_len="$2"; shift 2
    local corpus="$dir/corpus/$name" crashes="$dir/crashes/$name/" log="$dir/logs/$name.log"
    mkdir -p "$corpus" "$crashes" "$dir/logs"
    rm -f "$log.inited" "$log.done"
    # The log exists before the target starts: its watcher opens it at once, and the target's own
    # redirection may not have made it yet.
    : >"$log"
    local seeds=()
    for s in "$@"; do [ -d "$s" ] && seeds+=("$s"); done
    # The targets that keep their world from input to input run every seed on a world made for it
    # alone as well, and stop when the two differ (see PipelineFuzz.cpp); the others just run them.
    if ! TALEWYN_FUZZ_CHECK=1 "$dir/fuzz/fuzz_$name" -runs=0 -max_len="$max_len" -artifact_prefix="$crashes" \
        "${seeds[@]}" >"$dir/logs/$name.check.log" 2>&1; then
        echo "fuzz $name: the check of the seeds failed, see $dir/logs/$name.check.log" >&2
        tail -n 30 "$dir/logs/$name.check.log" >&2
        return 1
    fi
    "$dir/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -max_len="$max_len" \
        -print_final_stats=1 -artifact_prefix="$crashes" "$corpus" "${seeds[@]}" >>"$log" 2>&1 &
    local pid=$! status=0
    watch_log "$pid" "$log" &
    local watcher=$!
    wait "$pid" || status=$?
    wait "$watcher" || true
    if [ "$status" -eq 0 ]; then
        echo "fuzz $name: $(rate_of "$log"), no crash" | tee "$dir/logs/$name.rate"
    else
        echo "fuzz $name: CRASH, see $log and $crashes" | tee "$dir/logs/$name.rate" >&2
        tail -n 30 "$log" >&2
        return 1
    fi
}
export -f run_one
export dir seconds

# One line per target in targets.txt: its name, its longest input, then its seed folders.
rm -f "$dir"/logs/*.rate
status=0
xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _ <"$dir/fuzz/targets.txt" || status=$?
echo "fuzz: executions per second of each target, $jobs at once:"
for name in $(cut -d' ' -f1 "$dir/fuzz/targets.txt"); do
    if [ -f "$dir/logs/$name.rate" ]; then
        sed 's/^fuzz /  /' "$dir/logs/$name.rate"
    else
        echo "  $name: not run"
    fi
done
exit "$status"
