#!/usr/bin/env bash
# Prints the pairs of game folders that include each other, with the include lines each way, and fails
# when there are more pairs than the limit or when a file of the core layer includes a layer above it.
#   tools/folder-pairs.sh [LIMIT]        (0 by default)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
limit=${1:-0}
failed=0

# "FROM TO" for each include from one folder below src/game/ into another.
includes=$(grep -rHo --include='*.h' --include='*.cpp' '^#include "game/[^/"]*/' src/game |
    sed -E 's|^src/game/([^/:]*)/[^:]*:#include "game/([^/]*)/$|\1 \2|; t; d' | awk '$1 != $2')

pairs=$(echo "$includes" | awk '
    { count[$1 " " $2]++ }
    END {
        for (key in count) {
            split(key, side, " ")
            back = side[2] " " side[1]
            if (side[1] < side[2] && back in count)
                printf "%s <-> %s  %d / %d\n", side[1], side[2], count[key], count[back]
        }
    }' | sort)
[ -n "$pairs" ] && echo "$pairs"
number=$(echo -n "$pairs" | grep -c '' || true)
echo "$number mutual pairs of folders (at most $limit)"
[ "$number" -le "$limit" ] || failed=1

upward=$(grep -rHE --include='*.h' --include='*.cpp' '^#include "game/[^/"]+/' src/game/core |
    grep -v ':#include "game/core/' | cut -d: -f1 | sort | uniq -c || true)
if [ -n "$upward" ]; then
    echo "$(echo "$upward" | grep -c '') files of the core layer include a layer above it:"
    echo "$upward"
    failed=1
fi
exit "$failed"
