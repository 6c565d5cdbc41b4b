#!/usr/bin/env bash
# check_deb.sh: builds the game's .deb, unpacks it into a fresh root and starts the binary from it.
# Usage: check_deb.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2

fail() {
    echo "check_deb: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" ||
    fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/cpack/quorvale_1.0.0.0_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "expected one quorvale_1.0.0.0_*.deb, found: ${debs[*]}"
fi
deb=${debs[0]}

# The control fields; dpkg-shlibdeps must have found the libraries the game really links.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quorvale ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = 1.0.0.0 ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
depends=$(field Depends)
for library in libqt6widgets6 libjpeg62-turbo libc6; do
    grep -Eq "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# The faces the layout was designed around come recommended: the game survives without them;
# so does Qt's Wayland plug-in, without which a Wayland desktop runs the game through Xwayland.
recommends=$(field Recommends)
for package in fonts-wine fonts-crosextra-carlito fonts-crosextra-caladea fonts-liberation \
    fonts-liberation-sans-narrow qt6-wayland; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$recommends" ||
        fail "Recommends lacks $package: $recommends"
    ! grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends names $package: $depends"
done

# Exactly these files, at these places; nothing from the build or the test framework.
root="$work/root"
dpkg-deb --extract "$deb" "$root"
expected=$(printf '%s\n' \
    usr/bin/quorvale \
    usr/share/applications/quorvale.desktop \
    usr/share/doc/quorvale/copyright \
    usr/share/icons/hicolor/256x256/apps/quorvale.png \
    usr/share/icons/hicolor/32x32/apps/quorvale.png \
    usr/share/metainfo/io.quorvale.Quorvale.metainfo.xml)
actual=$(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$actual") || true)"

for size in 32 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/quorvale.png"
    file --brief "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
        fail "${size}x${size} icon is: $(file --brief "$icon")"
done

# The game's licence, in full, in the copyright file: the text of LICENSE, as the
# machine-readable format writes it (each line indented by one space, an empty one as " .").
copyright="$root/usr/share/doc/quorvale/copyright"
grep -qx "License: CC0-1.0" "$copyright" || fail "the copyright file names no CC0-1.0 licence"
licence=$(sed -n '/^License: CC0-1.0$/,$p' "$copyright" | sed '1d; s/^ //; s/^\.$//')
[ "$licence" = "$(cat "$(dirname "$0")/../../LICENSE")" ] ||
    fail "the copyright file does not carry LICENSE's text:
$(diff <(echo "$licence") "$(dirname "$0")/../../LICENSE" | head -n 10 || true)"

# The metainfo, its desktop entry and its icon, as a software centre sees them installed; as
# strictly as the metainfo alone: only pedantic hints may remain.
appstreamcli validate-tree --no-net --strict "$root" >"$work/validate-tree.log" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$work/validate-tree.log")"

# Start the unpacked binary: a game that keeps running until it is killed has started.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/quorvale" >"$work/run.log" 2>&1 || status=$?
case $status in
124) echo "check_deb: $(basename "$deb") installs and starts (exit $status)" ;;
*) fail "the installed binary ended with $status: $(cat "$work/run.log")" ;;
esac
