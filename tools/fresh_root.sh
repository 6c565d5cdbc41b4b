#!/usr/bin/env bash
# fresh_root.sh [--as-user] [--keep DIR] RELEASE COMMAND: runs COMMAND as a newcomer would on a
# fresh machine: in a minimal Debian root of RELEASE (bookworm, trixie, ...; made once with
# debootstrap and cached), with a clone of this checkout's HEAD in /root/quorvale (or
# /home/player/quorvale) as the current folder.
#
#   bash tools/fresh_root.sh bookworm 'bash tools/test.sh'
#   bash tools/fresh_root.sh --as-user trixie 'bash tools/play.sh'
#
# As root by default; --as-user runs it as a user "player" who has sudo, as on a desktop.
# --keep DIR keeps the root in DIR afterwards (and reuses DIR if it is there) to look into.
# DISPLAY is passed on, so that the game can open its window on this machine's X server.
# Needs root on this machine (debootstrap, chroot, mounts). The cache folder
# (QUORVALE_CACHE_DIR, else XDG_CACHE_HOME/quorvale, else ~/.cache/quorvale) is shared with the
# root when the command runs as root: it keeps the pristine roots and the Windows build's Qt,
# which are safe to share.
# /tmp is shared too: X servers' sockets live in the network namespace, which the root shares
# with this machine, so their lock files must be seen from both sides to pick free displays.
set -euo pipefail

as_user=0
keep=
while [ $# -gt 0 ]; do
    case $1 in
    --as-user) as_user=1; shift ;;
    --keep) keep=$2; shift 2 ;;
    *) break ;;
    esac
done
if [ $# -ne 2 ]; then
    sed -n '2,16s/^# \{0,1\}//p' "$0" >&2
    exit 2
fi
release=$1 command=$2
repo=$(cd "$(dirname "$0")/.." && pwd)

if [ "$(id -u)" -ne 0 ]; then
    echo "fresh_root: needs root (debootstrap, chroot and mounts)" >&2
    exit 1
fi
for tool in debootstrap git; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "fresh_root: installing $tool" >&2
        apt-get update -qq && apt-get install -y -qq --no-install-recommends "$tool" >/dev/null
    fi
done

cache=${QUORVALE_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvale}
mirror=${QUORVALE_DEBIAN_MIRROR:-http://deb.debian.org/debian}
pristine="$cache/roots/$release"
mkdir -p "$cache/roots"

# The pristine root, made once per release under a lock and marked complete by a stamp.
exec 9>"$cache/roots/.$release.lock"
flock 9
if [ ! -f "$pristine/.complete" ]; then
    echo "fresh_root: making a minimal $release root (debootstrap --variant=minbase)" >&2
    rm -rf "$pristine"
    debootstrap --variant=minbase "$release" "$pristine" "$mirror" >"$cache/roots/$release.log" 2>&1 ||
        { tail -n 20 "$cache/roots/$release.log" >&2; exit 1; }
    touch "$pristine/.complete"
fi
flock -u 9

if [ -n "$keep" ]; then
    root=$keep
else
    root=$(mktemp -d "${TMPDIR:-/var/tmp}/quorvale-$release-XXXXXX")
fi
if [ ! -f "$root/.complete" ]; then
    echo "fresh_root: copying the $release root to $root" >&2
    cp -a "$pristine/." "$root/"
fi

# A kept root whose last run was killed still has its mounts: take them off first.
mount | awk -v r="$root" '$3 == r || index($3, r "/") == 1 { print $3 }' | sort -r |
    xargs -r -n 1 umount -l

mounted=()
mount_into() { # target inside the root, then mount's options and source
    local target=$root$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounted=("$target" "${mounted[@]}")
}
cleanup() {
    # End what the command left running in the root, so that its mounts can go.
    local pid link
    for pid in /proc/[0-9]*; do
        link=$(readlink "$pid/root" 2>/dev/null) || continue
        [ "$link" = "$root" ] && kill -9 "${pid#/proc/}" 2>/dev/null
    done
    sleep 0.5
    local target
    for target in "${mounted[@]}"; do
        umount -R "$target" 2>/dev/null || umount -lR "$target" 2>/dev/null || true
    done
    # rm's --one-file-system does not stop at a bind mount of the same file system (the cache,
    # /tmp): delete nothing while anything is still mounted in the root.
    if mount | awk -v r="$root" '$3 == r || index($3, r "/") == 1 { found = 1 } END { exit !found }'; then
        echo "fresh_root: $root still has mounts; left as it is" >&2
    elif [ -z "$keep" ]; then
        rm -rf --one-file-system "$root"
    fi
    return 0
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The root folder a private mount point of its own, as a machine's or a container's root is:
# tests that make a private mount namespace need one (unshare cannot make the mounts private
# from "/" down in a chroot of a plain folder), and the mounts below do not spread to other
# mount namespaces of this machine.
mount_into / --bind "$root"
mount --make-private "$root"
mount_into /proc -t proc proc
mount_into /sys --rbind /sys
mount_into /dev --rbind /dev
mount_into /tmp --bind /tmp
mkdir -p "$cache"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
# The machine's own name resolves, as on any installed system (sudo asks for it).
grep -qw "$(hostname)" "$root/etc/hosts" 2>/dev/null ||
    printf '127.0.0.1 localhost\n127.0.1.1 %s\n' "$(hostname)" >>"$root/etc/hosts"

if [ "$as_user" -eq 1 ]; then
    home=/home/player
    if ! chroot "$root" id player >/dev/null 2>&1; then
        echo "fresh_root: adding the user player, with sudo" >&2
        chroot "$root" apt-get update -qq
        chroot "$root" apt-get install -y -qq --no-install-recommends sudo >/dev/null
        chroot "$root" useradd -m -s /bin/bash player
        echo 'player ALL=(ALL) NOPASSWD:ALL' >"$root/etc/sudoers.d/player"
        chmod 0440 "$root/etc/sudoers.d/player"
    fi
    run_as=(chroot --userspec=player:player "$root")
else
    home=/root
    run_as=(chroot "$root")
fi
# The user's own cache starts empty: the shared one belongs to this machine's root.
[ "$as_user" -eq 0 ] && mount_into "$home/.cache/quorvale" --bind "$cache"

if [ ! -d "$root$home/quorvale" ]; then
    git clone -q --no-hardlinks "$repo" "$root$home/quorvale"
    [ "$as_user" -eq 1 ] && chroot "$root" chown -R player:player "$home/quorvale"
fi
touch "$root/.complete"

echo "fresh_root: $release${keep:+ in $root}: $command" >&2
"${run_as[@]}" /usr/bin/env -i HOME="$home" USER="$(basename "$home")" LANG=C.UTF-8 \
    TERM="${TERM:-dumb}" PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    ${CI:+CI="$CI"} ${DISPLAY:+DISPLAY="$DISPLAY"} /bin/bash -c "cd ~/quorvale && $command"
