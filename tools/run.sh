#!/usr/bin/env bash
# Builds the programs, lays out a run folder from the built server and the demo game, and starts
# the server there (the run folder is the program's folder, so it finds the game beside it), and
# the player client in its own folder build/run/cliente/.
#
# The run folder is build/run. The build draws the demo's pictures and sounds into it (and into
# its web/ folder, where players' clients fetch them); this script adds the program and, where they
# are still missing, the demo's text files, so the game's own changes survive the next run. The
# first layout gives the principal master a fresh password and prints it once. The technical
# manual (manual/) and the demo's web folder (demo/web/: the workshop and the news) are laid out at
# every run, and the player's manual (client/manual/) into the client's folder.
#
# A local web host serves the web folder at http://127.0.0.1:8880/, the address the demo's UrlBas
# names and the client's WebHost. The client's first layout gives it a jogo.ini for the demo game:
# the player "visitante" with a fresh password, the server named "farol" under the directory domain,
# which the web host's address list web/ips/redir.txt maps to 127.0.0.1; one press of the connect
# button then enters the game as a new player. Ctrl+C, or the end of both programs, stops all
# three; the programs save their files.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
run="$build/run"

source "$root/tools/build-options.sh"
cmake -S "$root" -B "$build" "${optimized_options[@]}" "${linker_options[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target talewynhost talewyn demo_art

mkdir -p "$run"
cp -f "$build/server/talewynhost" "$run/talewynhost"

# The demo's text files are kept in UTF-8 with LF in the repository; the programs read Windows-1252
# with CR LF.
first_layout=0
[ -e "$run/cadastro.txt" ] || first_layout=1
for source in "$root"/demo/*; do
    [ -f "$source" ] || continue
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

# The e-books: their indexes are text files like the game's (Windows-1252, CR LF); pages, style
# sheets and pictures are copied as they are.
lay_out_book() {  # source folder, target folder
    local source="$1" target="$2" file relative
    while IFS= read -r -d '' file; do
        relative="${file#"$source"/}"
        mkdir -p "$target/$(dirname "$relative")"
        case "$file" in
            *.txt) iconv -f UTF-8 -t WINDOWS-1252 "$file" | sed 's/$/\r/' > "$target/$relative" ;;
            *) cp -f "$file" "$target/$relative" ;;
        esac
    done < <(find "$source" -type f -print0)
}
lay_out_book "$root/manual" "$run/manual"
lay_out_book "$root/demo/web" "$run/web"

# The client: its program folder, and on its first layout its settings for the demo game. The
# deployment values are those the client was built with.
cache_value() {  # name: a value of the build's CMake cache
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}
client_web_host="$(cache_value TALEWYN_WEB_HOST)"
directory_domain="$(cache_value TALEWYN_DIRECTORY_DOMAIN)"
client="$run/cliente"
mkdir -p "$client" "$run/web/ips"
cp -f "$build/client/talewyn" "$client/talewyn"
# The player's manual lies in the client's own folder: its start pages and its index.
lay_out_book "$root/client/manual" "$client"
if [ ! -e "$client/jogo.ini" ]; then
    visitor_password="$(LC_ALL=C tr -dc 'a-z0-9' < /dev/urandom | head -c 10 || true)"
    (
        umask 077
        # Eight lines by position; line 6 (the e-book mode) is one blank. The password goes in clear:
        # the client stores it protected when it ends.
        printf '%s\r\n' visitante "$visitor_password" "farol$directory_domain" "" 80 " " farol "$client_web_host/" \
            > "$client/jogo.ini.tmp"
    )
    mv "$client/jogo.ini.tmp" "$client/jogo.ini"
    echo "Client laid out in $client: player visitante, password $visitor_password"
    # The server registers a nick it does not know at its first datagram: the visitor needs no account.
    echo "To play, press the connect button beside the lamp, at the foot of the client's window."
fi
# The object pictures come with the game: the client reads them from the game's folder without
# downloading them, as a game is installed with its objects' pictures.
mkdir -p "$client/farol"
while IFS= read -r object; do
    object="${object%$'\r'}"
    if [ -n "$object" ]; then cp -f "$run/$object.bmp" "$client/farol/$object.bmp"; fi
done < "$root/demo/objetos.txt"
# The address list: the directory host's address, then the demo server's name and address.
printf '%s\r\n' 127.0.0.1 "farol$directory_domain" 127.0.0.1 > "$run/web/ips/redir.txt"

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
