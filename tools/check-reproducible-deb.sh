#!/usr/bin/env bash
# Builds the Debian package of the last commit twice, from two clones in folders of
# different names and depths, and compares the two byte for byte.  Not part of CI: it makes
# two builds of its own (a few minutes each).
#     tools/check-reproducible-deb.sh
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
first=$work/a
second=$work/second/clone/of/exercises
for folder in "$first" "$second"; do
    git clone -q "$ROOT" "$folder"
    git -C "$folder" checkout -q "$(git -C "$ROOT" rev-parse HEAD)"
    echo "check-reproducible-deb: building in $folder"
    "$folder/package" deb >"$folder.log" 2>&1 || { cat "$folder.log"; exit 1; }
done
a=$(ls "$first"/dist/*.deb)
b=$(ls "$second"/dist/*.deb)
sha256sum "$a" "$b"
if cmp -s "$a" "$b"; then
    echo "check-reproducible-deb: the two packages are identical"
else
    echo "check-reproducible-deb: the two packages differ" >&2
    if command -v diffoscope >/dev/null; then diffoscope "$a" "$b" || true; fi
    exit 1
fi
