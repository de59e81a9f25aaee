#!/usr/bin/env bash
# Tries the Debian package as a user and an administrator would, on this machine (as root, or
# as a user who may sudo): lintian, what it depends on, apt install without recommends, the
# menu entries, the icon and the AppStream metadata as installed, harmtail from the PATH, a
# form program started from the PATH, then apt purge, which must leave no file behind.
#     tools/check-deb.sh [dist/exercises_<version>_<arch>.deb]
# harmtail must answer exactly as the build's own (build/, else build-deb/) does.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/tools/setup.sh"

deb=${1:-$(ls "$ROOT"/dist/exercises_*.deb 2>/dev/null | tail -n 1)}
[ -f "$deb" ] || { echo "check-deb: no package (run ./package deb first)" >&2; exit 1; }
deb=$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")
programs=(flatmatrix matrixpeak arraypeak arraytools gradebook branchcalc gcdlcm dayname
          productform harmtail nestroot gcdconsole)
deb_package=$(dpkg-deb --field "$deb" Package)
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
failures=0
fail() { echo "check-deb: FAILED: $*" >&2; failures=$((failures + 1)); }
pass() { echo "check-deb: ok: $*"; }

reference=""
for candidate in "$ROOT/build/harmtail/harmtail" "$ROOT/build-deb/harmtail/harmtail"; do
    if [ -x "$candidate" ]; then reference=$candidate; break; fi
done
[ -n "$reference" ] || { echo "check-deb: no built harmtail to compare with (run ./test)" >&2; exit 1; }

install_missing_packages lintian desktop-file-utils appstream

# ---- lintian: no error; the warnings are listed ------------------------------------------
echo "check-deb: lintian $(basename "$deb")"
if lintian_output=$(lintian --allow-root --fail-on error --display-info "$deb" 2>&1); then
    pass "lintian reports no error"
else
    fail "lintian reports errors"
fi
[ -n "$lintian_output" ] && echo "$lintian_output" | sed 's/^/    /'

# ---- what it brings ----------------------------------------------------------------------
# The forms' captions fit only in their own font or Liberation Sans; the console programs'
# menu entries need a terminal.
grep -qw fonts-liberation <<<"$(dpkg-deb --field "$deb" Depends)" &&
    pass "depends on the forms' font" || fail "does not depend on fonts-liberation"
grep -qw x-terminal-emulator <<<"$(dpkg-deb --field "$deb" Recommends)" &&
    pass "recommends a terminal" || fail "recommends no x-terminal-emulator"

# ---- install ---------------------------------------------------------------------------
# What is on the machine before, but for the caches that the desktop's triggers keep.
snapshot() {
    find /usr /etc /opt /var/lib -xdev \
        \( -path /var/lib/dpkg -o -path /var/lib/apt -o -path /var/lib/ucf -o -path /var/cache \
           -o -path /var/lib/systemd -o -path /var/lib/man-db \) -prune -o -print 2>/dev/null |
        grep -vE '/(icon-theme\.cache|mimeinfo\.cache|gschemas\.compiled|ld\.so\.cache)$' | sort
}
if dpkg-query -W -f='${Status}' "$deb_package" 2>/dev/null | grep -q "installed"; then
    echo "check-deb: $deb_package is installed already; purging it first"
    "${sudo[@]}" apt-get purge -y -qq "$deb_package" >/dev/null
fi
before=$(mktemp)
after=$(mktemp)
snapshot >"$before"
# Without what it only recommends: what it depends on must do.
echo "check-deb: apt-get install --no-install-recommends $deb"
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "$deb" >/dev/null 2>&1 || {
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "$deb"
}
dpkg-query -W -f='${Status}' "$deb_package" | grep -q "install ok installed" &&
    pass "$deb_package installed" || fail "$deb_package did not install"
installed_files=$(dpkg-query -L "$deb_package")

# ---- the programs on the PATH ------------------------------------------------------------
failed_before=$failures
for program in "${programs[@]}"; do
    [ "$(command -v "$program")" = "/usr/bin/$program" ] || fail "$program is not /usr/bin/$program on the PATH"
done
[ $failures -eq $failed_before ] && pass "the twelve programs are on the PATH"
input=$'0.001\n\n'
expected=$(printf '%s' "$input" | "$reference" | od -An -c)
actual=$(cd / && printf '%s' "$input" | harmtail | od -An -c)
if [ "$expected" = "$actual" ]; then
    pass "harmtail from the PATH answers as the build's own"
else
    fail "harmtail from the PATH answers otherwise than $reference"
    diff <(echo "$expected") <(echo "$actual") || true
fi
# A form program finds its libraries and Qt's platform plugin, and stays up until ended.
if (cd / && QT_QPA_PLATFORM=offscreen timeout 3 flatmatrix >/dev/null 2>&1); [ $? -eq 124 ]; then
    pass "flatmatrix from the PATH starts and runs"
else
    fail "flatmatrix from the PATH does not start"
fi

# ---- the menu entries, the icon, the metadata ---------------------------------------------
entries=(/usr/share/applications/local.exercises.*.desktop)
[ ${#entries[@]} -eq 12 ] && pass "twelve menu entries" || fail "${#entries[@]} menu entries, not twelve"
desktop-file-validate "${entries[@]}" && pass "desktop-file-validate: no error" ||
    fail "desktop-file-validate reports errors"
failed_before=$failures
for program in "${programs[@]}"; do
    entry=/usr/share/applications/local.exercises.$program.desktop
    grep -qx "Exec=$program" "$entry" || fail "$entry does not start $program"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    for size in 16 32 48 256; do
        [ -f "/usr/share/icons/hicolor/${size}x$size/apps/$icon.png" ] ||
            fail "$entry: no icon $icon at $size px"
    done
    grep -q '^Categories=Education;' "$entry" || fail "$entry is not in the Education menu"
    case $program in
        harmtail | nestroot | gcdconsole) grep -qx 'Terminal=true' "$entry" || fail "$entry: no terminal" ;;
        *) grep -qx 'Terminal=false' "$entry" || fail "$entry: a terminal" ;;
    esac
    grep -q "^Name\[ru\]=" "$entry" && grep -q "^Comment\[ru\]=" "$entry" ||
        fail "$entry: no Russian name or comment"
    man -w "$program" >/dev/null 2>&1 || fail "no manual page for $program"
done
[ $failures -eq $failed_before ] &&
    pass "each entry starts its program, in the Education menu, with the icon of the set; manual pages"
[ -f /usr/share/icons/hicolor/scalable/apps/local.exercises.svg ] || fail "no scalable icon"
metainfo=(/usr/share/metainfo/*.metainfo.xml)
metainfo=$(grep -l "local.exercises" "${metainfo[@]}")
appstreamcli validate --no-net "$metainfo" && pass "appstreamcli validate: no error" ||
    fail "appstreamcli reports errors in $metainfo"

# ---- purge: nothing left -----------------------------------------------------------------
echo "check-deb: apt-get purge $deb_package"
"${sudo[@]}" apt-get purge -y -qq "$deb_package" >/dev/null
left=""
while IFS= read -r file; do
    [ -f "$file" ] || [ -L "$file" ] && left+="$file"$'\n'
done <<<"$installed_files"
snapshot >"$after"
new=$(comm -13 "$before" "$after")
if [ -z "$left" ] && [ -z "$new" ]; then
    pass "apt purge leaves no file behind"
else
    fail "left behind after apt purge:"
    printf '%s' "$left" | sed 's/^/    /'
    [ -n "$new" ] && echo "$new" | sed 's/^/    /'
fi
rm -f "$before" "$after"

if [ $failures -ne 0 ]; then
    echo "check-deb: $failures check(s) failed" >&2
    exit 1
fi
echo "check-deb: every check passed"
