#!/usr/bin/env bash
# setup.sh: installs the Debian 12 packages that building, playing and testing need.
# Fast and silent when everything is there; runs apt-get only for what is missing.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libjpeg62-turbo-dev
    # the X protocol's event layouts, to notice a window destroyed by another program
    libxcb1-dev
    # tests and benchmarks
    libgtest-dev libbenchmark-dev xvfb xauth
    # the desktop themes the looks tests try the game on
    qt6-gtk-platformtheme adwaita-qt6
    # the accessibility tests switch on the offscreen platform's accessibility
    qt6-base-private-dev
    # the desktop tests: a window manager, synthetic keys and pointer (and closing a window as
    # another program would), X's window queries; for the screen reader, a private session
    # bus, the accessibility bus, Orca and the AT-SPI client library
    openbox xdotool x11-utils dbus at-spi2-core orca python3-pyatspi
    # fuzzing and sanitizers (clang's runtime), hardening checks
    clang-14 libclang-rt-14-dev binutils file
    # llvm-symbolizer, which the sanitizers call to name the functions in their reports
    llvm
    # packaging and its checks
    dpkg-dev desktop-file-utils appstream
    # the Windows resources and the cross-compiled rules
    binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64
    # the whole game for Windows: Qt and libjpeg from Debian's source packages, built with the
    # POSIX-thread cross compilers (apt-get source needs dpkg-dev, xz-utils and the mirror's
    # certificates; flock from util-linux guards the cache)
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix xz-utils ca-certificates util-linux
    # the Windows build under test: Wine, pictures of its windows, and the X libraries Wine's
    # display driver loads at run time
    wine wine64 imagemagick
    libxrender1 libxrandr2 libxi6 libxcursor1 libxcomposite1 libxinerama1 libxfixes3
    # fonts metric-compatible with the designed faces
    fonts-crosextra-carlito fonts-crosextra-caladea fonts-liberation fonts-wine
    # the fallback face, and the one the Windows tests' font folder falls back to
    fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "setup: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi

echo "setup: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
