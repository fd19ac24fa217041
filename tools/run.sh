#!/usr/bin/env bash
# Builds the programs, lays out the run folder build/run from the built programs and the demo game
# (tools/lay-out.sh: the server's program folder, so it finds the game beside it, and the player
# client's folder build/run/cliente/), and starts the server and the client there.
#
# A local web host serves the run folder's web/ at http://127.0.0.1:8880/, the address the demo's
# UrlBas names and the client's WebHost. The client is laid out for the player "visitante", whom the
# registry knows with its photo; one press of the connect button enters the game. Ctrl+C, or the end
# of every program, stops them all; the programs save their files.
#
#   tools/run.sh --second-player   also starts a second client, in build/run/cliente2/, for the
#                                  player "viajante": the two clients bind the game port on
#                                  127.0.0.1 and 127.0.0.2, so both players play on this machine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
run="$build/run"
client="$run/cliente"
second_player=""
case "${1:-}" in
    "") ;;
    --second-player) second_player="$1" ;;
    *) echo "usage: tools/run.sh [--second-player]" >&2; exit 2 ;;
esac

source "$root/tools/build-options.sh"
cmake -S "$root" -B "$build" "${optimized_options[@]}" "${linker_options[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target talewynhost talewyn demo_art

"$root/tools/lay-out.sh" "$build" "$run" $second_player

# The web host. Started in the background, it ignores Ctrl+C; the exit trap ends it once every
# program has ended, whichever way.
web_log="$build/web-host.log"
(cd "$run/web" && exec python3 -m http.server 8880 --bind 127.0.0.1) > "$web_log" 2>&1 &
web_host=$!
trap 'kill "$web_host" 2>/dev/null || true' EXIT
sleep 0.5
if ! kill -0 "$web_host" 2>/dev/null; then
    echo "The web host did not start (is port 8880 taken?); see $web_log"
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "No display: the server and the client run without their windows (stop them with Ctrl+C)."
    export QT_QPA_PLATFORM=offscreen
fi

# The programs in the background: each ends by its exit button, closing its window, Ctrl+C (they
# take SIGINT themselves) or SIGTERM, saving its files. The script waits for all of them.
(cd "$run" && exec ./talewynhost) &
pids=("$!")
(cd "$client" && exec ./talewyn) &
pids+=("$!")
if [ -n "$second_player" ]; then
    (cd "$run/cliente2" && exec ./talewyn) &
    pids+=("$!")
fi
trap 'kill -TERM "${pids[@]}" 2>/dev/null || true' INT TERM
running() {
    local pid
    for pid in "${pids[@]}"; do
        if kill -0 "$pid" 2>/dev/null; then return 0; fi
    done
    return 1
}
while running; do
    wait "${pids[@]}" 2>/dev/null || true
done
