# Installs the missing packages for ./play and ./check, which source this from the project's root.

fail() {
    echo "$*" >&2
    exit 1
}

# Prints the packages of packages.txt: all of them, or with "play" only those above the line that
# starts the developers' section.
listed_packages() {
    local last_line='$'
    [ "$1" = play ] && last_line='/^# For .\/check/'
    sed -n "1,${last_line}p" packages.txt | sed 's/#.*//' | xargs -n1
}

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

install_packages() {
    local package missing=() as_root=()
    if ! command -v apt-get >/dev/null; then
        if [ ! -f build/build.ninja ]; then
            echo "This is not a Debian system. If the build fails, install its equivalents of:" >&2
            listed_packages "$1" | xargs >&2
        fi
        return
    fi

    for package in $(listed_packages "$1"); do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "Run this as root first: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2 || echo "Carrying on with the old package lists." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >&2 || fail "Could not install: ${missing[*]}"
}
