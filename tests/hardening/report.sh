# report.sh: sourced by the hardening checks. report NAME WHAT-WAS-FOUND CHECK...: runs CHECK,
# says "ok: NAME" or "missing: NAME (found: ...)", and counts what is missing in $failures.
failures=0
report() {
    local name=$1 found=$2
    shift 2
    if "$@"; then
        echo "ok: $name"
    else
        echo "missing: $name (found: $found)"
        failures=$((failures + 1))
    fi
}
