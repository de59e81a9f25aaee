#!/usr/bin/env bash
# Tries the Debian package as a user and an administrator would, on this machine (as root, or
# as a user who may sudo): lintian, what it depends on, apt install without recommends, the
# menu entries, the icon and the AppStream metadata as installed, harmtail from the PATH, a
# form program started from the PATH, then apt purge, which must leave no file behind.  The
# package is purged however the script ends.  (The menu entries and the metadata themselves
# are validated by ./test, where they are written.)
#     tools/check-deb.sh [dist/exercises_<version>_<arch>.deb]
# harmtail must answer exactly as the build's own (build/, else build-deb/) does.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CHECK=check-deb
source "$ROOT/tools/package-checks.sh"

debs=("$ROOT"/dist/exercises_*.deb)
deb=${1:-${debs[-1]}}
[ -f "$deb" ] || { echo "check-deb: no package (run ./package deb first)" >&2; exit 1; }
deb=$(realpath "$deb")
deb_package=$(dpkg-deb --field "$deb" Package)
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive

install_missing_packages lintian file
indent() { sed 's/^/    /'; }

# ---- lintian: no error; the warnings are listed ------------------------------------------
echo "check-deb: lintian $(basename "$deb")"
if lintian_output=$(lintian --allow-root --fail-on error --display-info "$deb" 2>&1); then
    pass "lintian reports no error"
else
    fail "lintian reports errors"
fi
[ -n "$lintian_output" ] && indent <<<"$lintian_output"

# ---- what it brings ----------------------------------------------------------------------
# The forms' captions fit only in their own font or Liberation Sans; the console programs'
# menu entries need a terminal.
if grep -qw fonts-liberation <<<"$(dpkg-deb --field "$deb" Depends)"; then
    pass "depends on the forms' font"
else
    fail "does not depend on fonts-liberation"
fi
if grep -qw x-terminal-emulator <<<"$(dpkg-deb --field "$deb" Recommends)"; then
    pass "recommends a terminal"
else
    fail "recommends no x-terminal-emulator"
fi

# ---- install ---------------------------------------------------------------------------
# What is on the machine before, but for the caches that the desktop's triggers keep.
snapshot() {
    find /usr /etc /opt /var/lib -xdev \
        \( -path /var/lib/dpkg -o -path /var/lib/apt -o -path /var/lib/ucf -o -path /var/cache \
           -o -path /var/lib/systemd -o -path /var/lib/man-db \) -prune -o -print 2>/dev/null |
        grep -vE '/(icon-theme\.cache|mimeinfo\.cache|gschemas\.compiled|ld\.so\.cache)$' | sort
}
# Whether dpkg holds the package in any state but purged.
installed() {
    local status
    status=$(dpkg-query -W -f='${db:Status-Status}' "$deb_package" 2>/dev/null) || return 1
    [ -n "$status" ] && [ "$status" != not-installed ]
}
if installed; then
    echo "check-deb: $deb_package is installed already; purging it first"
    "${sudo[@]}" apt-get purge -y -qq "$deb_package" >/dev/null
fi
before=$(mktemp)
after=$(mktemp)
# From here on the package is this script's: whatever ends the script purges it.
cleanup() {
    if installed; then
        echo "check-deb: apt-get purge $deb_package, as the script ends"
        "${sudo[@]}" apt-get purge -y -qq "$deb_package" >/dev/null || true
    fi
    rm -f "$before" "$after"
}
trap cleanup EXIT
snapshot >"$before"
# Without what it only recommends: what it depends on must do.
echo "check-deb: apt-get install --no-install-recommends $deb"
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "$deb" >/dev/null 2>&1 || {
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "$deb"
}
if dpkg-query -W -f='${Status}' "$deb_package" | grep -q "install ok installed"; then
    pass "$deb_package installed"
else
    fail "$deb_package did not install"
fi
installed_files=$(dpkg-query -L "$deb_package")

# ---- the programs on the PATH ------------------------------------------------------------
failed_before=$failures
for program in "${PROGRAMS[@]}"; do
    [ "$(command -v "$program")" = "/usr/bin/$program" ] || fail "$program is not /usr/bin/$program on the PATH"
done
[ "$failures" -eq "$failed_before" ] && pass "the ${#PROGRAMS[@]} programs are on the PATH"
compare_harmtail "from the PATH" harmtail
# A form program finds its libraries and Qt's platform plugin, and stays up until ended.
if (cd / && QT_QPA_PLATFORM=offscreen timeout 3 flatmatrix >/dev/null 2>&1); [ $? -eq 124 ]; then
    pass "flatmatrix from the PATH starts and runs"
else
    fail "flatmatrix from the PATH does not start"
fi

# ---- the menu entries, the icon, the metadata ---------------------------------------------
entries=(/usr/share/applications/local.exercises.*.desktop)
if [ ${#entries[@]} -eq ${#PROGRAMS[@]} ]; then
    pass "a menu entry per program"
else
    fail "${#entries[@]} menu entries for ${#PROGRAMS[@]} programs"
fi
failed_before=$failures
for program in "${PROGRAMS[@]}"; do
    entry=/usr/share/applications/local.exercises.$program.desktop
    [ -f "$entry" ] || { fail "no menu entry $entry"; continue; }
    grep -qx "Exec=$program" "$entry" || fail "$entry does not start $program"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -f "/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$entry: no scalable icon $icon"
    grep -q '^Categories=Education;' "$entry" || fail "$entry is not in the Education menu"
    case " ${CONSOLE_PROGRAMS[*]} " in
        *" $program "*) grep -qx 'Terminal=true' "$entry" || fail "$entry: no terminal" ;;
        *) grep -qx 'Terminal=false' "$entry" || fail "$entry: a terminal" ;;
    esac
    grep -q "^Name\[ru\]=" "$entry" || fail "$entry: no Russian name"
    grep -q "^Comment\[ru\]=" "$entry" || fail "$entry: no Russian comment"
    man -w "$program" >/dev/null 2>&1 || fail "no manual page for $program"
done
[ "$failures" -eq "$failed_before" ] &&
    pass "each entry starts its program, in the Education menu, with the icon of the set; manual pages"
# The icon's drawings in the sizes the package brings, each as large as its folder says.
failed_before=$failures
pngs=$(grep -E '^/usr/share/icons/hicolor/[0-9]+x[0-9]+/apps/[^/]+\.png$' <<<"$installed_files" || true)
[ -n "$pngs" ] || fail "no PNG icon in /usr/share/icons/hicolor"
while IFS= read -r png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    file "$png" | grep -q "PNG image data, ${size/x/ x }," || fail "$png is not $size pixels"
done <<<"$pngs"
[ "$failures" -eq "$failed_before" ] && pass "the icon as PNGs of $(wc -l <<<"$pngs") sizes, each of its folder's size"
if grep -qx "/usr/share/metainfo/local.exercises.Exercises.metainfo.xml" <<<"$installed_files"; then
    pass "the AppStream metadata where the software centres look"
else
    fail "no AppStream metadata in /usr/share/metainfo"
fi

# ---- purge: nothing left -----------------------------------------------------------------
echo "check-deb: apt-get purge $deb_package"
"${sudo[@]}" apt-get purge -y -qq "$deb_package" >/dev/null
left=""
while IFS= read -r file; do
    if [ -f "$file" ] || [ -L "$file" ]; then left+="$file"$'\n'; fi
done <<<"$installed_files"
snapshot >"$after"
new=$(comm -13 "$before" "$after")
if [ -z "$left" ] && [ -z "$new" ]; then
    pass "apt purge leaves no file behind"
else
    fail "left behind after apt purge:"
    printf '%s' "$left" | indent
    [ -n "$new" ] && indent <<<"$new"
fi

finish
