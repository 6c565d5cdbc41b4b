#!/usr/bin/env bash
# setup.sh SET...: installs the Debian packages (Debian 12 or 13) that these sets need, as root or
# through sudo; fast and silent when everything is there. The sets:
#   play      building and playing the game
#   tests     the whole suite built with g++, the desktop and screen-reader tests, packaging
#   clang     the sanitizer build and the fuzzer (clang and its run-time)
#   windows   the game built for Windows and its tests under Wine
# Before installing, it says in one line how many packages and how many megabytes, then shows
# apt's own progress.
set -euo pipefail

# Liberation Sans Narrow, the designed Arial Narrow's stand-in, left fonts-liberation for a
# package of its own after Debian 12.
. /etc/os-release
narrow=(fonts-liberation-sans-narrow)
[ "${VERSION_CODENAME:-}" = bookworm ] && narrow=()
# Fonts metric-compatible with the designed faces, and the fallback face: the game's and the
# Windows tests' font folder's.
fonts=(
    fonts-crosextra-carlito fonts-crosextra-caladea fonts-liberation fonts-wine fonts-dejavu-core
    "${narrow[@]}"
)

play=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libjpeg62-turbo-dev
    # the X protocol's event layouts and library, to notice a window destroyed by another
    # program and to ask the X server where the keyboard went after it
    libxcb1-dev
    # under Wayland, to ask the compositor whether it draws title bars
    libwayland-dev
    "${fonts[@]}"
)
tests=(
    libgtest-dev libbenchmark-dev xvfb xauth
    # the desktop themes the looks tests try the game on
    qt6-gtk-platformtheme adwaita-qt6
    # the accessibility tests switch on the offscreen platform's accessibility
    qt6-base-private-dev
    # the desktop tests: a window manager, synthetic keys and pointer (and closing a window as
    # another program would), X's window queries; for the screen reader, a private session
    # bus, the accessibility bus, Orca and the AT-SPI client library; espeak-ng for how the
    # spoken words sound
    openbox xdotool x11-utils dbus at-spi2-core orca python3-pyatspi espeak-ng
    # window managers that leave Alt+F4 to the game
    evilwm ratpoison
    # the game on native Wayland: Qt's Wayland plug-in, two compositors (and sway's X server),
    # xwd and grim for pictures of weston's and sway's screens, and the tests' own input
    # client's libraries and protocol generator
    qt6-wayland sway xwayland weston x11-apps grim libwayland-dev libxkbcommon-dev
    # the hardening checks
    binutils file
    # packaging and its checks
    dpkg-dev desktop-file-utils appstream
    # the rules cross-compiled for Windows (their resources too)
    binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64
)
# Each release's default clang, by the names that follow it from release to release.
clang=(clang libclang-rt-dev llvm)
windows=(
    # Qt and libjpeg from Debian's source packages, built with the POSIX-thread cross compilers
    # (apt-get source needs dpkg-dev, xz-utils and the mirror's certificates; flock from
    # util-linux guards the cache)
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    dpkg-dev xz-utils ca-certificates util-linux
    # the build's tests under Wine: Wine, pictures of its windows, the X libraries Wine's display
    # driver loads at run time, a virtual display with a window manager
    wine wine64 imagemagick xvfb xauth openbox xdotool x11-utils
    libxrender1 libxrandr2 libxi6 libxcursor1 libxcomposite1 libxinerama1 libxfixes3
    "${fonts[@]}"
)

if [ $# -eq 0 ]; then
    sed -n '2,9s/^# \{0,1\}//p' "$0" >&2
    exit 2
fi
wanted=()
for set in "$@"; do
    case $set in
    play | tests | clang | windows) declare -n list=$set; wanted+=("${list[@]}"); unset -n list ;;
    *) echo "setup: no set named $set (play, tests, clang, windows)" >&2; exit 2 ;;
    esac
done

missing=()
for p in $(printf '%s\n' "${wanted[@]}" | sort -u); do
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

export DEBIAN_FRONTEND=noninteractive
echo "setup: reading the package lists" >&2
"${as_root[@]}" apt-get update -qq
# What apt would do, in one line, before it does it.
plan=$("${as_root[@]}" env LC_ALL=C apt-get install --no-install-recommends --assume-no "${missing[@]}" 2>&1 || true)
count=$(sed -n 's/^.* \([0-9]\+\) newly installed.*$/\1/p' <<<"$plan")
download=$(sed -n 's/^Need to get \([0-9.,]\+ [kMG]\?B\).*$/\1/p' <<<"$plan")
disk=$(sed -n 's/^After this operation, \([0-9.,]\+ [kMG]\?B\) of additional.*$/\1/p' <<<"$plan")
echo "setup: installing ${#missing[@]} packages (${count:-?} with what they need," \
    "${download:-0 B} to download, ${disk:-0 B} on disk) for $*: ${missing[*]}" >&2
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
