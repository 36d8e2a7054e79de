#!/usr/bin/env bash
# Moves sources and rewrites every include of the headers that moved, so that a regrouping is one command.
#   tools/move-sources.sh OLD NEW [OLD NEW ...]   moves each file or folder (below src/ or tests/)
#   tools/move-sources.sh --since REVISION        rewrites the includes of all that moved since REVISION,
#                                                 in code that came from elsewhere, e.g. after a rebase
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

renames=$(mktemp) # "OLD NEW" per moved file
trap 'rm -f "$renames"' EXIT

if [ "${1:-}" = --since ]; then
    git diff --name-status -M "$2" HEAD -- src tests | awk '$1 ~ /^R/ { print $2, $3 }' >"$renames"
else
    if [ $# = 0 ] || [ $(($# % 2)) != 0 ]; then
        sed -n '2,5p' "$0" >&2
        exit 1
    fi
    while [ $# -gt 0 ]; do
        git ls-files "$1" | while read -r file; do echo "$file $2${file#"$1"}"; done >>"$renames"
        mkdir -p "$(dirname "$2")"
        git mv "$1" "$2"
        shift 2
    done
fi

# Includes are written from src/ or tests/, which they leave out.
script=$(awk '$1 ~ /\.h$/ {
    old = $1; new = $2
    sub(/^(src|tests)\//, "", old); sub(/^(src|tests)\//, "", new)
    gsub(/[.]/, "[.]", old)
    printf "s|^#include \"%s\"|#include \"%s\"|\n", old, new }' "$renames")
[ -n "$script" ] || exit 0
git ls-files -- src tests tools | grep -E '\.(h|cpp)$' | xargs sed -i -e "$script"
# The includes are kept sorted.
git diff --name-only -- src tests tools | grep -E '\.(h|cpp)$' | xargs -r clang-format -i
