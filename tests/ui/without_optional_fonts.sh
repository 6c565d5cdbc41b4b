#!/bin/sh
# without_optional_fonts.sh FONTCONF COMMAND...: runs COMMAND as on a desktop whose fontconfig
# knows only the fonts FONTCONF lists and where Wine's fonts, which the game registers itself,
# are not installed: a private mount namespace lays an empty folder over theirs. Exits 77, for
# skipped, where no mount namespace can be made (it takes root).
set -eu
conf=$1
shift
unshare --mount true 2>/dev/null || { echo "skipped: no mount namespace (needs root)"; exit 77; }
empty=$(mktemp -d)
cache=$(mktemp -d)
trap 'rm -rf "$empty" "$cache"' EXIT
export FONTCONFIG_FILE="$conf" XDG_CACHE_HOME="$cache"
wine_fonts=/usr/share/wine/fonts
unshare --mount sh -c '
    if [ -d "$1" ]; then mount --bind "$2" "$1"; fi
    shift 2
    exec "$@"' sh "$wine_fonts" "$empty" "$@"
