#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Talewyn needs.
set -euo pipefail

packages=(
    build-essential cmake pkg-config python3 mold ccache
    qt6-base-dev qt6-multimedia-dev libgl-dev
    qt6-translations-l10n
    libjpeg62-turbo-dev libsodium-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    fonts-liberation fonts-dejavu-core
    xvfb xauth
    clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
