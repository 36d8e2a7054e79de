#!/usr/bin/env bash
# Prints the pairs of game folders that include each other, with the include lines each way, and fails
# when there are more pairs than the limit, when folders include each other round a longer ring, or when a
# file of the core layer includes a layer above it.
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

# Folders that lie on a ring of three or more: those left once every folder that includes none of the
# others left, or is included by none of them, has been taken away, over and over. The pairs above are
# left out here.
ring=$(echo "$includes" | sort -u | awk '
    NF == 2 { if (($2 " " $1) in edge) delete edge[$2 " " $1]; else edge[$1 " " $2]; folder[$1]; folder[$2] }
    END {
        do {
            taken = 0
            for (f in folder) {
                out = 0; in_ = 0
                for (key in edge) {
                    split(key, side, " ")
                    if (side[1] == f && side[2] in folder) out = 1
                    if (side[2] == f && side[1] in folder) in_ = 1
                }
                if (!out || !in_) { delete folder[f]; taken = 1 }
            }
        } while (taken)
        for (f in folder) print f
    }' | sort | tr '\n' ' ')
if [ -n "$ring" ]; then
    echo "folders that include each other round a ring: ${ring% }"
    failed=1
fi

upward=$(grep -rHE --include='*.h' --include='*.cpp' '^#include "game/[^/"]+/' src/game/core |
    grep -v ':#include "game/core/' | cut -d: -f1 | sort | uniq -c || true)
if [ -n "$upward" ]; then
    echo "$(echo "$upward" | grep -c '') files of the core layer include a layer above it:"
    echo "$upward"
    failed=1
fi
exit "$failed"
