#!/usr/bin/env bash
# wine_prefix.sh DIR: makes the 64-bit Wine prefix DIR that the Windows tests run in, once.
# The first start of Wine in a new prefix takes about ten seconds, longer than a test program
# may take to list its cases; done here, before the tests, every later start is quick.
set -euo pipefail

prefix=${1:?usage: wine_prefix.sh DIR}
wine=/usr/lib/wine/wine64
if [ ! -x "$wine" ]; then
    echo "wine_prefix: needs $wine (Debian package wine64)" >&2
    exit 1
fi
[ -f "$prefix/.made" ] && exit 0

rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX
WINEPREFIX=$(cd "$prefix" && pwd)
export WINEDEBUG=-all
# No Mono or Gecko: nothing here runs .NET or HTML, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Only the 64-bit Wine is installed: its note about the missing 32-bit half is expected.
DISPLAY= "$wine" wineboot --init >"$prefix/wineboot.log" 2>&1 ||
    { cat "$prefix/wineboot.log" >&2; exit 1; }
# A crashing test must fail at once, not wait behind Wine's crash dialog.
"$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >>"$prefix/wineboot.log" 2>&1
/usr/lib/wine/wineserver64 --wait

# Qt's offscreen platform reads its fonts from one folder (QT_QPA_FONTDIR): the faces the game
# is designed for, or their metric twins, as a Windows machine has them.
mkdir -p "$prefix/qt-fonts"
# Tahoma is left out: this Wine has none of its own, and the game brings Wine's (fonts.cpp).
for font in /usr/share/fonts/truetype/liberation/LiberationSans-{Regular,Bold}.ttf \
    /usr/share/fonts/truetype/liberation/LiberationSansNarrow-{Regular,Bold}.ttf \
    /usr/share/fonts/truetype/crosextra/{Carlito,Caladea}-{Regular,Bold}.ttf \
    /usr/share/fonts/truetype/dejavu/DejaVuSans{,-Bold}.ttf; do
    if [ ! -f "$font" ]; then
        echo "wine_prefix: $font is missing (tools/setup.sh installs it)" >&2
        exit 1
    fi
    ln -sf "$font" "$prefix/qt-fonts/"
done
touch "$prefix/.made"
