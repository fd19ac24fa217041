#!/usr/bin/env bash
# Builds everything and runs every test (among them a check that the core tests link QtCore only),
# then the widget-free targets alone in a configuration that does not even look for Qt Widgets
# (one quick pass), then the tests once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# then each fuzz target for 10 s. TALEWYN_QUICK=1 skips the last three passes; TALEWYN_JOBS sets the
# parallel jobs (default: all cores).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${TALEWYN_JOBS:-$(nproc)}"  # shared machines set fewer
export QT_QPA_PLATFORM=offscreen
source "$root/tools/build-options.sh"

# A compiler cache, where installed, gives the widget-free pass the release pass's objects: on CI
# the cache starts empty, so the hits are those within this one run. Paths below the checkout are
# hashed relative to it and the build folder is not hashed, so that the folders share their hits.
# The cache reads the headers a unit used from the compiler's own dependency file instead of
# running the preprocessor over every unit first, which cost a fifth of each compile it missed.
if command -v ccache >/dev/null 2>&1 && [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
    export CCACHE_DEPEND="${CCACHE_DEPEND:-1}"
fi

# Every pass compiles the libraries and the tests in batches of sources: on CI each build starts
# from nothing.
# TALEWYN_UNITY=OFF keeps one source per unit, for quicker rebuilds while editing.
build() {  # build folder, extra cmake arguments...
    local dir="$1"; shift
    cmake -S "$root" -B "$dir" -DTALEWYN_WERROR=ON -DTALEWYN_UNITY="${TALEWYN_UNITY:-ON}" "${linker_options[@]}" "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

build "$root/build" "${optimized_options[@]}"
ctest --test-dir "$root/build" -j "$jobs" --output-on-failure

if [ "${TALEWYN_QUICK:-0}" != "1" ]; then
    # The release pass's flags: its objects of the widget-free targets come back from the cache.
    build "$root/build-gui-off" -DTALEWYN_GUI=OFF -DTALEWYN_BENCH=OFF "${optimized_options[@]}"
    ctest --test-dir "$root/build-gui-off" -j "$jobs" --output-on-failure

    # Clang, where installed, builds the sanitized pass in half the time GCC takes, and its
    # sanitizers are the fuzz targets' own.
    sanitizer_compiler=()
    command -v clang++ >/dev/null && sanitizer_compiler=(-DCMAKE_CXX_COMPILER=clang++)
    build "$root/build-asan" -DTALEWYN_SANITIZE=ON -DTALEWYN_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
        "${sanitizer_compiler[@]}"
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
    export LSAN_OPTIONS="suppressions=$root/tools/lsan-qt.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    ctest --test-dir "$root/build-asan" -j "$jobs" --output-on-failure

    # Every fuzz target for 10 s, in parallel; a crash fails the command.
    if command -v clang++ >/dev/null; then
        "$root/tools/fuzz.sh" 10
    else
        echo "fuzz targets skipped: no clang++ (tools/setup.sh installs it)"
    fi
fi
