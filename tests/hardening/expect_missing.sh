#!/usr/bin/env bash
# expect_missing.sh MITIGATION BINARY [CHECK]: the check (check_hardening.sh, or the script
# CHECK) must reject BINARY for lacking MITIGATION, and for nothing else.
set -uo pipefail
expected=$1
binary=$2
check=${3:-$(dirname "$0")/check_hardening.sh}

output=$(bash "$check" "$binary")
status=$?
missing=$(sed -n 's/^missing: \([a-z_]*\).*/\1/p' <<<"$output" | tr '\n' ' ')
echo "$output"
if [ $status -eq 1 ] && [ "$missing" = "$expected " ]; then
    echo "ok: the check rejects a binary without $expected, and only for that"
else
    echo "FAIL: a binary without $expected: exit $status, reported missing: '${missing}'"
    exit 1
fi
