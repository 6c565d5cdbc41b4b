#!/usr/bin/env bash
# check_hardening.sh [--optimised|--unoptimised] BINARY: reads an ELF executable and names each
# exploit mitigation it lacks; ends with 0 only when it carries them all. --unoptimised: the
# build has no optimisation, so glibc's fortified functions are not expected.
set -euo pipefail

expect_fortify=yes
case ${1:-} in
--optimised) shift ;;
--unoptimised)
    expect_fortify=no
    shift
    ;;
esac
[ $# -eq 1 ] || {
    echo "usage: check_hardening.sh [--optimised|--unoptimised] BINARY" >&2
    exit 2
}
binary=$1
[ -f "$binary" ] || {
    echo "check_hardening: no such file: $binary" >&2
    exit 2
}

kind=$(file --brief "$binary")
elf_type=$(readelf --file-header --wide "$binary" | sed -n 's/^ *Type: *//p')
dynamic=$(readelf --dynamic --wide "$binary")
flags=$(sed -n 's/.*(FLAGS) *//p' <<<"$dynamic")
flags_1=$(sed -n 's/.*(FLAGS_1) *Flags: *//p' <<<"$dynamic")
segments=$(readelf --program-headers --wide "$binary" | awk '/^ *[A-Z_]+ +0x/ { print $1 }')
# The functions the binary takes from its libraries.
imports=$(readelf --dyn-syms --wide "$binary" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')

has_word() { grep -Eqw -- "$2" <<<"$1"; }
is_pie() { [[ $elf_type == DYN* ]] && has_word "$flags_1" PIE && [[ $kind == *"pie executable"* ]]; }
has_relro() { has_word "$segments" GNU_RELRO; }
binds_now() { has_word "$flags" BIND_NOW || has_word "$flags_1" NOW; }
has_stack_protector() { grep -qx __stack_chk_fail <<<"$imports"; }
# __stack_chk_fail ends in _fail, so only the checked library functions match.
fortified_functions() { grep -E '^__[a-z0-9_]+_chk$' <<<"$imports" | tr '\n' ' '; }

# shellcheck source=report.sh
source "$(dirname "$0")/report.sh"

report pie "type '$elf_type', FLAGS_1 '$flags_1', file says '$kind'" is_pie
report relro "segments: $(tr '\n' ' ' <<<"$segments")" has_relro
report bind_now "FLAGS '$flags', FLAGS_1 '$flags_1'" binds_now
report stack_protector "no __stack_chk_fail among the imports" has_stack_protector
if [ $expect_fortify = yes ]; then
    report fortify "no __*_chk function among the imports" test -n "$(fortified_functions)"
else
    echo "not expected: fortify (unoptimised build)"
fi

[ $failures -eq 0 ] || {
    echo "check_hardening: $binary lacks $failures of the mitigations"
    exit 1
}
echo "check_hardening: $binary is hardened; fortified functions: $(fortified_functions)"
