#!/usr/bin/env bash
# Builds the programs, lays out a run folder from the built server and the demo game, and starts
# the server there (the run folder is the program's folder, so it finds the game beside it).
#
# The run folder is build/run. The build draws the demo's pictures and sounds into it (and into
# its web/ folder, where players' clients fetch them); this script adds the program and, where they
# are still missing, the demo's text files, so the game's own changes survive the next run. The
# first layout gives the principal master a fresh password and prints it once.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
run="$build/run"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target talewynhost demo_art

mkdir -p "$run"
cp -f "$build/server/talewynhost" "$run/talewynhost"

# The demo's text files are kept in UTF-8 with LF in the repository; the programs read Windows-1252
# with CR LF.
first_layout=0
[ -e "$run/cadastro.txt" ] || first_layout=1
for source in "$root"/demo/*; do
    target="$run/$(basename "$source")"
    [ -e "$target" ] && continue
    iconv -f UTF-8 -t WINDOWS-1252 "$source" | sed 's/$/\r/' > "$target.tmp"
    mv "$target.tmp" "$target"
done

if [ "$first_layout" = 1 ]; then
    # No built-in password: the principal master gets a new one here.
    password="$(LC_ALL=C tr -dc 'a-z0-9' < /dev/urandom | head -c 10 || true)"
    (
        umask 077
        sed "2s/^,mestre,,/,mestre,$password,/" "$run/cadastro.txt" > "$run/cadastro.txt.tmp"
        sed "2s/^.*\$/$password\r/" "$run/config.ini" > "$run/config.ini.tmp"
    )
    mv "$run/cadastro.txt.tmp" "$run/cadastro.txt"
    mv "$run/config.ini.tmp" "$run/config.ini"
    echo "Demo game laid out in $run"
    echo "Principal master: mestre, password: $password"
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "No display: the server runs without its window (stop it with Ctrl+C)."
    export QT_QPA_PLATFORM=offscreen
fi
cd "$run"
exec ./talewynhost
