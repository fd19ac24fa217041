#!/usr/bin/env bash
# Builds the programs, lays out the run folder build/run from the built programs and the demo game
# (tools/lay-out.sh: the server's program folder, so it finds the game beside it, and the player
# client's folder build/run/cliente/), and starts the server and the client there.
#
# A local web host serves the run folder's web/ at http://127.0.0.1:8880/, the address the demo's
# UrlBas names and the client's WebHost. The client is laid out for the player "visitante", whom the
# registry knows with its photo; one press of the connect button enters the game. Ctrl+C, or the end
# of both programs, stops all three; the programs save their files.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
run="$build/run"
client="$run/cliente"

source "$root/tools/build-options.sh"
cmake -S "$root" -B "$build" "${optimized_options[@]}" "${linker_options[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target talewynhost talewyn demo_art

"$root/tools/lay-out.sh" "$build" "$run"

# The web host. Started in the background, it ignores Ctrl+C; the exit trap ends it once both
# programs have ended, whichever way.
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

# Both programs in the background: each ends by its exit button, closing its window, Ctrl+C (they
# take SIGINT themselves) or SIGTERM, saving its files. The script waits for both.
(cd "$run" && exec ./talewynhost) &
server_pid=$!
(cd "$client" && exec ./talewyn) &
client_pid=$!
trap 'kill -TERM "$server_pid" "$client_pid" 2>/dev/null || true' INT TERM
while kill -0 "$server_pid" 2>/dev/null || kill -0 "$client_pid" 2>/dev/null; do
    wait "$server_pid" "$client_pid" 2>/dev/null || true
done
