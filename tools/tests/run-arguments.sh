#!/usr/bin/env bash
# ./run starts a program of the set only when it is named exactly: anything else is refused
# with the usage (exit status 2) before anything is installed or built.  The cases run a copy
# of ./run, beside which there is nothing to build, so that one it wrongly accepts only fails.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir "$copy/tools"
cp "$ROOT/run" "$ROOT/programs.txt" "$copy/"
cp "$ROOT/tools/setup.sh" "$copy/tools/"

failures=0
# run_status ARGUMENT...: the exit status of the copy of ./run.
run_status() {
    local status=0
    "$copy/run" "$@" >/dev/null 2>&1 </dev/null || status=$?
    echo "$status"
}
for argument in '.*' '' flat FLATMATRIX ' flatmatrix' 'flatmatrix ' 'flatmatrix harmtail' \
                $'flatmatrix\nharmtail' 'flatmatrix|harmtail' '*' ../run; do
    if [ "$(run_status "$argument")" -ne 2 ]; then
        echo "./run accepts \"$argument\"" >&2
        failures=$((failures + 1))
    fi
done
if [ "$(run_status)" -ne 2 ] || [ "$(run_status flatmatrix harmtail)" -ne 2 ]; then
    echo "./run accepts no program, or two" >&2
    failures=$((failures + 1))
fi
# The first and the last of the set pass the check; the copy then fails to build.
if [ "$(run_status flatmatrix)" -eq 2 ] || [ "$(run_status gcdconsole)" -eq 2 ]; then
    echo "./run refuses a program of the set" >&2
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
