#!/usr/bin/env bash
# check_pe_hardening.sh PROGRAM.exe: reads a 64-bit Windows executable and names each exploit
# mitigation it lacks; ends with 0 only when it carries them all.
set -euo pipefail

[ $# -eq 1 ] || {
    echo "usage: check_pe_hardening.sh PROGRAM.exe" >&2
    exit 2
}
binary=$1
[ -f "$binary" ] || {
    echo "check_pe_hardening: no such file: $binary" >&2
    exit 2
}

headers=$(x86_64-w64-mingw32-objdump --private-headers --section-headers "$binary")
characteristics=$((16#$(sed -n 's/^DllCharacteristics[[:space:]]*\([0-9a-fA-F]*\).*/\1/p' <<<"$headers")))
# The loader can move only a program that keeps its relocations.
relocations=$(awk '$2 == ".reloc" { print $3 }' <<<"$headers")

has_bit() { [ $((characteristics & $1)) -ne 0 ]; }
# Randomised base (0x40) anywhere in the 64-bit space (0x20), with relocations to move by.
movable() { has_bit 0x40 && has_bit 0x20 && [ -n "$relocations" ] && [ $((16#$relocations)) -gt 0 ]; }

# shellcheck source=report.sh
source "$(dirname "$0")/report.sh"

found=$(printf 'DllCharacteristics 0x%04x, .reloc size %s' "$characteristics" "${relocations:-none}")
report aslr "$found" movable
report nx "$found" has_bit 0x100

[ $failures -eq 0 ] || {
    echo "check_pe_hardening: $binary lacks $failures of the mitigations"
    exit 1
}
echo "check_pe_hardening: $binary is hardened ($found)"
