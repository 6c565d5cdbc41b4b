#!/bin/sh
# without_optional_fonts.sh FONTCONF COMMAND...: runs COMMAND as on a desktop whose fontconfig
# knows only the fonts FONTCONF lists and where Wine's fonts, which the game registers itself,
# are not installed: a private mount namespace lays an empty folder over theirs. Exits 77, for
# skipped, where no private mount namespace can be made, saying why.
set -eu
conf=$1
shift
# It takes root, and a root folder that is a mount point: unshare makes the namespace's mounts
# private from "/" down, which cannot be done in a chroot of a plain folder.
if ! why=$(unshare --mount true 2>&1); then
    echo "skipped: no private mount namespace here (it takes root, and a root folder that is" \
        "a mount point, which a plain chroot's is not): $why"
    exit 77
fi
empty=$(mktemp -d)
cache=$(mktemp -d)
trap 'rm -rf "$empty" "$cache"' EXIT
export FONTCONFIG_FILE="$conf" XDG_CACHE_HOME="$cache"
wine_fonts=/usr/share/wine/fonts
unshare --mount sh -c '
    if [ -d "$1" ]; then mount --bind "$2" "$1"; fi
    shift 2
    exec "$@"' sh "$wine_fonts" "$empty" "$@"
