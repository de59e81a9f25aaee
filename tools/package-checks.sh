# shellcheck shell=bash
# Shared by tools/check-deb.sh and tools/check-msi.sh, which set ROOT and CHECK (their name,
# which starts each line they write) and source it.  Besides what tools/setup.sh gives:
#     pass WHAT, fail WHAT        a check passed, or failed: the script goes on, and ends
#                                 with finish, which fails it if any check failed
#     compare_harmtail WHERE COMMAND...
#                                 COMMAND runs a packaged harmtail: it must answer as the
#                                 harmtail built here does (build/, else build-deb/)
source "$ROOT/tools/setup.sh"

failures=0
fail() { echo "$CHECK: FAILED: $*" >&2; failures=$((failures + 1)); }
pass() { echo "$CHECK: ok: $*"; }
finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$CHECK: $failures check(s) failed" >&2
        exit 1
    fi
    echo "$CHECK: every check passed"
}

reference=""
for candidate in "$ROOT/build/harmtail/harmtail" "$ROOT/build-deb/harmtail/harmtail"; do
    if [ -x "$candidate" ]; then reference=$candidate; break; fi
done
[ -n "$reference" ] || { echo "$CHECK: no harmtail built here to compare with (run ./test)" >&2; exit 1; }

# A tolerance typed, then Enter at the closing prompt: the same characters, byte for byte, as
# from the harmtail built here, whose lines end in CR LF as on Windows.
compare_harmtail() {
    local where=$1
    shift
    local input=$'0.001\n\n' expected actual
    expected=$(printf '%s' "$input" | "$reference" | od -An -c)
    actual=$(cd / && printf '%s' "$input" | "$@" 2>/dev/null | od -An -c) || true
    if [ "$expected" = "$actual" ] && grep -q '\\r  \\n' <<<"$actual"; then
        pass "harmtail $where answers as the build's own, with CR LF lines"
    else
        fail "harmtail $where answers otherwise than $reference"
        diff <(echo "$expected") <(echo "$actual") || true
    fi
}
