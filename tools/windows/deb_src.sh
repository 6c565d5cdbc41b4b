#!/usr/bin/env bash
# deb_src.sh PACKAGE=VERSION...: makes sure apt can fetch these source packages, adding a
# deb-src entry for the mirror and suite that serve the machine's own packages when none is there.
set -euo pipefail

# True when apt knows every named source package at exactly its pinned version. The record is
# read whole first: piped into grep -q, which leaves at the first match, apt-cache could still
# be writing the rest and die of the closed pipe, which pipefail takes for a miss (seen on
# trixie, now and then).
all_known() {
    local pinned record
    for pinned in "$@"; do
        record=$(apt-cache showsrc --only-source "${pinned%%=*}" 2>/dev/null) || return 1
        grep -qx "Version: ${pinned#*=}" <<<"$record" || return 1
    done
}

all_known "$@" && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "deb_src: apt has no deb-src entry for $*, and neither root nor sudo is there to add one" >&2
    exit 1
fi

# The source packages live beside the binary ones: copy each entry apt installs Qt and libjpeg
# from (madison prints e.g. "http://deb.debian.org/debian bookworm/main amd64 Packages") as a
# deb-src entry, with the same options, Signed-By above all: apt refuses two entries for one
# mirror that trust different keys.
uris=$(apt-cache madison qt6-base-dev libjpeg62-turbo-dev |
    awk -F' *[|] *' '$3 ~ / Packages$/ { split($3, f, " "); sub("/$", "", f[1]); print f[1] }' |
    sort -u | tr '\n' ' ')
if [ -z "$uris" ]; then
    echo "deb_src: apt knows no mirror for qt6-base-dev or libjpeg62-turbo-dev" >&2
    exit 1
fi

shopt -s nullglob
# deb822 stanzas (*.sources): each enabled "Types: deb" stanza naming one of those mirrors.
stanzas=$(awk -v uris="$uris" '
    BEGIN { RS = ""; n = split(uris, u, " "); for (i = 1; i <= n; i++) want[u[i]] = 1 }
    /(^|\n)Enabled: *no/ { next }
    {
        if (!match($0, /(^|\n)Types:[^\n]*/) || substr($0, RSTART, RLENGTH) !~ /[ :]deb( |$)/) next
        if (!match($0, /(^|\n)URIs:[^\n]*/)) next
        split(substr($0, RSTART, RLENGTH), found, /[ \t\n]+/)
        hit = 0
        for (i in found) { uri = found[i]; sub("/$", "", uri); if (uri in want) hit = 1 }
        if (!hit) next
        stanza = $0
        sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src", stanza)
        sub(/^\n/, "", stanza)
        printf "%s\n\n", stanza
    }' /etc/apt/sources.list.d/*.sources)
# One-line entries (sources.list, *.list): "deb [options] URI suite components".
lines=$(awk -v uris="$uris" '
    BEGIN { n = split(uris, u, " "); for (i = 1; i <= n; i++) want[u[i]] = 1 }
    $1 == "deb" {
        i = 2
        if ($2 ~ /^\[/) while ($i !~ /\]$/) i++
        if ($2 ~ /^\[/) i++
        uri = $i; sub("/$", "", uri)
        if (uri in want) { sub(/^deb/, "deb-src"); print }
    }' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true)
if [ -z "$stanzas$lines" ]; then
    echo "deb_src: found no entry for $uris to copy as deb-src" >&2
    exit 1
fi

heading="# Source packages of the libraries Quorvale's Windows build compiles (tools/windows)."
added=()
if [ -n "$stanzas" ]; then
    printf '%s\n\n%s\n' "$heading" "$stanzas" |
        "${as_root[@]}" tee /etc/apt/sources.list.d/quorvale-deb-src.sources >/dev/null
    added+=(/etc/apt/sources.list.d/quorvale-deb-src.sources)
fi
if [ -n "$lines" ]; then
    printf '%s\n%s\n' "$heading" "$lines" |
        "${as_root[@]}" tee /etc/apt/sources.list.d/quorvale-deb-src.list >/dev/null
    added+=(/etc/apt/sources.list.d/quorvale-deb-src.list)
fi
# Never leave apt unable to read its lists, which would stop every other apt user too.
if ! apt-cache policy >/dev/null 2>&1; then
    apt-cache policy >/dev/null || true
    "${as_root[@]}" rm -f "${added[@]}"
    echo "deb_src: apt refused the entries made from $uris; removed them again" >&2
    exit 1
fi
echo "deb_src: added ${added[*]}" >&2

"${as_root[@]}" apt-get update -qq
if ! all_known "$@"; then
    echo "deb_src: the mirror does not carry $*; pinned versions can only be fetched while" \
        "it does" >&2
    exit 1
fi
