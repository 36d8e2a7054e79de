#!/usr/bin/env bash
# Runs tools/folder-pairs.sh on small trees of folders and checks what it says of each.
#   tests/tools/folder-pairs-test.sh
set -uo pipefail
script="$(dirname "$(readlink -f "$0")")/../../tools/folder-pairs.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# CASE EXPECTED-STATUS EXPECTED-TEXT FROM:TO...  makes one file in FROM that includes a header of TO.
check() {
    local name=$1 status=$2 text=$3 tree="$work/$1"
    shift 3
    mkdir -p "$tree/tools" "$tree/src/game/core"
    cp "$script" "$tree/tools/"
    for edge in "$@"; do
        mkdir -p "$tree/src/game/${edge%%:*}"
        echo "#include \"game/${edge#*:}/Header.h\"" >>"$tree/src/game/${edge%%:*}/File.cpp"
    done
    local output result
    output=$("$tree/tools/folder-pairs.sh" 2>&1)
    result=$?
    if [ "$result" -ne "$status" ] || ! grep -qF -- "$text" <<<"$output"; then
        echo "$name: expected status $status and \"$text\", got $result:"
        echo "$output"
        failures=$((failures + 1))
    fi
}

check one-way 0 "0 mutual pairs" menus:inventory inventory:player player:battle ui:core
check pair 1 "battle <-> player  1 / 2" player:battle player:battle battle:player
check ring 1 "round a ring: enemy inventory player" enemy:inventory inventory:player player:enemy menus:player
check ring-beside-a-pair 1 "round a ring: enemy inventory player" enemy:inventory inventory:player player:enemy \
    menus:pvp pvp:menus
check core-upward 1 "1 files of the core layer include" core:ui ui:core

[ "$failures" -eq 0 ] || exit 1
echo "every tree judged as expected"
