#!/usr/bin/env bash
# Lays out the run folder from a build and the demo game: the server's program folder with the demo's
# text files, and the player client's folder cliente/ inside it. Called by run.sh; usage:
#   tools/lay-out.sh [build folder [run folder [--second-player]]]     (defaults: build/ and build/run/)
#
# The build draws the demo's pictures and sounds into build/run (and into its web/ folder, where
# players' clients fetch them); this script adds the programs and, where they are still missing, the
# demo's text files, so the game's own changes survive the next run. The first layout gives the
# principal master a fresh password and prints it once. The technical manual (manual/) and the demo's
# web folder (demo/web/: the workshop and the news) are laid out at every run, and the player's
# manual (client/manual/) into the client's folder.
#
# The client's first layout gives it a jogo.ini for the demo game: the player "visitante" with a
# fresh password, the server named "farol" under the directory domain, which the web host's address
# list web/ips/redir.txt maps to 127.0.0.1. The visitor gets its row in the registry with that
# password and its own photo, so that it stands in the who-is-here strip as the demo's other players do.
#
# With --second-player a second client folder, cliente2/, is laid out the same way for the player
# "viajante". The server answers each player at the address it came from, so the two clients bind
# the game port on addresses of their own: each folder's rede.ini names it, 127.0.0.1 for the
# visitor and 127.0.0.2 for the traveller. Without it the visitor's client binds every address again.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
run="${2:-$build/run}"
second_player="${3:-}"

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
mkdir -p "$run/web/ips"

# One player's client folder: the program, the player's manual, the settings for the demo game on
# its first layout with the player's row in the registry, and the game's object pictures.
lay_out_client() {  # folder, nick
    local client="$1" nick="$2"
    mkdir -p "$client"
    cp -f "$build/client/talewyn" "$client/talewyn"
    # The player's manual lies in the client's own folder: its start pages and its index.
    lay_out_book "$root/client/manual" "$client"

    # The player's row: level 0 in the demo's first place, with its photo (drawn by the build beside
    # the demo's other players' photos) and a life that does not run out while the demo is played.
    # Passwords are kept as the registry keeps them, readable by this user alone.
    local atrib="$nick:----------:0:0:0:0:0:0" password
    if [ ! -e "$client/jogo.ini" ]; then
        password="$(LC_ALL=C tr -dc 'a-z0-9' < /dev/urandom | head -c 10 || true)"
        (
            umask 077
            # Eight lines by position; line 6 (the e-book mode) is one blank. The password goes in
            # clear: the client stores it protected when it ends.
            printf '%s\r\n' "$nick" "$password" "farol$directory_domain" "" 80 " " farol "$client_web_host/" \
                > "$client/jogo.ini.tmp"
            # A row of an earlier client folder holds a password that no settings file gives any more.
            LC_ALL=C awk -F, -v nick="$nick" -v row=",$nick,$password,,0,hall,!,,$atrib,31/12/2099," \
                '$2 != nick { print } END { printf "%s\r\n", row }' "$run/cadastro.txt" > "$run/cadastro.txt.tmp"
        )
        mv "$run/cadastro.txt.tmp" "$run/cadastro.txt"
        mv "$client/jogo.ini.tmp" "$client/jogo.ini"
        echo "Client laid out in $client: player $nick, password $password"
        echo "To play, press the connect button beside the lamp, at the foot of the client's window."
    else
        # A player whom the server registered at its first message (a folder laid out before the
        # player had a row) has no photo: it gets its own.
        (
            umask 077
            LC_ALL=C awk -F, -v OFS=, -v nick="$nick" \
                '$2 == nick && $9 ~ /^:/ { $9 = nick $9 } { print }' "$run/cadastro.txt" > "$run/cadastro.txt.tmp"
        )
        if cmp -s "$run/cadastro.txt.tmp" "$run/cadastro.txt"; then
            rm -f "$run/cadastro.txt.tmp"
        else
            mv "$run/cadastro.txt.tmp" "$run/cadastro.txt"
        fi
    fi

    # The object pictures come with the game: the client reads them from the game's folder without
    # downloading them, as a game is installed with its objects' pictures.
    mkdir -p "$client/farol"
    local object
    while IFS= read -r object; do
        object="${object%$'\r'}"
        if [ -n "$object" ]; then cp -f "$run/$object.bmp" "$client/farol/$object.bmp"; fi
    done < "$root/demo/objetos.txt"
}

lay_out_client "$run/cliente" visitante
if [ "$second_player" = --second-player ]; then
    lay_out_client "$run/cliente2" viajante
    printf '%s\r\n' 127.0.0.1 > "$run/cliente/rede.ini"
    printf '%s\r\n' 127.0.0.2 > "$run/cliente2/rede.ini"
else
    rm -f "$run/cliente/rede.ini"
fi
# The address list: the directory host's address, then the demo server's name and address.
printf '%s\r\n' 127.0.0.1 "farol$directory_domain" 127.0.0.1 > "$run/web/ips/redir.txt"
