#!/usr/bin/env bash
# Tries the Windows installer as an administrator deploys it, under wine in a fresh prefix:
# a silent install; the twelve programs in Program Files, each with its icon and version
# resource, and a shortcut to each in the Start menu; the entry to uninstall it; harmtail
# from Program Files answering as the Linux build does, with CR LF lines; a newer version
# replacing this one; then a silent removal, after which the folder, the shortcuts and the
# entry are gone.
#     tools/check-msi.sh [dist/exercises-<version>-x64.msi]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/tools/setup.sh"

msi=${1:-$(ls "$ROOT"/dist/exercises-*-x64.msi 2>/dev/null | tail -n 1)}
[ -f "$msi" ] || { echo "check-msi: no installer (run ./package first)" >&2; exit 1; }
msi=$(cd "$(dirname "$msi")" && pwd)/$(basename "$msi")
programs=(flatmatrix matrixpeak arraypeak arraytools gradebook branchcalc gcdlcm dayname
          productform harmtail nestroot gcdconsole)
failures=0
fail() { echo "check-msi: FAILED: $*" >&2; failures=$((failures + 1)); }
pass() { echo "check-msi: ok: $*"; }

reference=""
for candidate in "$ROOT/build/harmtail/harmtail" "$ROOT/build-deb/harmtail/harmtail"; do
    if [ -x "$candidate" ]; then reference=$candidate; break; fi
done
[ -n "$reference" ] || { echo "check-msi: no Linux harmtail to compare with (run ./test)" >&2; exit 1; }

install_missing_packages wine wine64 icoutils msitools

work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
export WINEPREFIX=$work/prefix
export WINEDEBUG=-all
# No dialog offering wine's Mono or Gecko, and no menu entries of wine's on this machine.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=$(command -v wine || command -v wine64)
echo "check-msi: a fresh wine prefix"
"$wine" wineboot --init >/dev/null 2>&1 </dev/null
wineserver -w

product=$(msiinfo export "$msi" Property | awk -F'\t' '$1 == "ProductName" { print $2 }')
version=$(msiinfo export "$msi" Property | awk -F'\t' '$1 == "ProductVersion" { print $2 }')
folder="$WINEPREFIX/drive_c/Program Files/$product"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$product"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

msiexec() {  # msiexec /i|/x MSI: silently, as an administrator deploys it
    "$wine" msiexec "$1" "$(winepath -w "$2" 2>/dev/null)" /qn </dev/null
    local status=$?
    wineserver -w
    return $status
}
# The entry in Apps & features: "DisplayName|DisplayVersion|DisplayIcon" of each product.
apps_entries() {
    "$wine" reg query "$uninstall_key" /s 2>/dev/null </dev/null | tr -d '\r' |
        awk -v product="$product" '
            /^HKEY/ { if (name == product) print name "|" ver "|" icon; name = ver = icon = "" }
            $1 == "DisplayName" { name = substr($0, index($0, "REG_SZ") + 10) }
            $1 == "DisplayVersion" { ver = substr($0, index($0, "REG_SZ") + 10) }
            $1 == "DisplayIcon" { icon = substr($0, index($0, "REG_SZ") + 10) }
            END { if (name == product) print name "|" ver "|" icon }'
}

# ---- install -----------------------------------------------------------------------------
echo "check-msi: msiexec /i $(basename "$msi") /qn"
msiexec /i "$msi" && pass "silent install" || fail "msiexec /i ended with an error"
failed_before=$failures
for program in "${programs[@]}"; do
    exe="$folder/$program.exe"
    [ -f "$exe" ] || { fail "no $exe"; continue; }
    resources=$(wrestool --list "$exe")
    grep -q -- '--type=14' <<<"$resources" || fail "$program.exe carries no icon"
    version_strings=$(wrestool --extract --type=16 "$exe" | strings -e l)
    for value in "$product" "$version" "$program.exe"; do
        grep -qx -- "$value" <<<"$version_strings" || fail "$program.exe: no \"$value\" in its version resource"
    done
done
[ $failures -eq $failed_before ] &&
    pass "the twelve programs in Program Files\\$product, each with its icon and version resource"
shortcuts=("$menu"/*.lnk)
if [ -e "${shortcuts[0]}" ] && [ ${#shortcuts[@]} -eq 12 ]; then
    failed_before=$failures
    for program in "${programs[@]}"; do
        grep -lqa "$program.exe" "${shortcuts[@]}" || fail "no Start-menu shortcut to $program.exe"
    done
    [ $failures -eq $failed_before ] && pass "twelve shortcuts in the Start menu folder $product"
else
    fail "not twelve shortcuts in $menu: $(ls "$menu" 2>&1 | tr '\n' ' ')"
fi
entries=$(apps_entries)
if [ "$(wc -l <<<"$entries")" -eq 1 ] && [[ $entries == "$product|$version|"?* ]]; then
    pass "Apps & features: $entries"
else
    fail "Apps & features holds, for $product $version with its icon: ${entries:-nothing}"
fi

# ---- harmtail from Program Files answers as the Linux build -----------------------------
input=$'0.001\n\n'
expected=$(printf '%s' "$input" | "$reference" | od -An -c)
actual=$(printf '%s' "$input" | "$wine" "C:\\Program Files\\$product\\harmtail.exe" 2>/dev/null | od -An -c)
if [ "$expected" = "$actual" ] && grep -q '\\r  \\n' <<<"$actual"; then
    pass "harmtail.exe from Program Files answers as the Linux build, with CR LF lines"
else
    fail "harmtail.exe from Program Files answers otherwise than $reference"
    diff <(echo "$expected") <(echo "$actual") || true
fi

# ---- a newer version replaces this one ---------------------------------------------------
# The same installer made newer: another version, product code and package code.
newer=$work/newer.msi
cp "$msi" "$newer"
newer_version=${version%.*}.$((${version##*.} + 1))
new_guid() { printf '{%s}' "$(cat /proc/sys/kernel/random/uuid | tr a-f A-F)"; }
msibuild "$newer" -q "UPDATE Property SET Value = '$newer_version' WHERE Property = 'ProductVersion'"
msibuild "$newer" -q "UPDATE Property SET Value = '$(new_guid)' WHERE Property = 'ProductCode'"
summary=$(msiinfo suminfo "$msi")
msibuild "$newer" -s "$(sed -n 's/^Subject: //p' <<<"$summary")" "$(sed -n 's/^Author: //p' <<<"$summary")" \
    "$(sed -n 's/^Template: //p' <<<"$summary")" "$(new_guid)"
if msiexec /i "$newer" && entries=$(apps_entries) && [ "$(wc -l <<<"$entries")" -eq 1 ] &&
        [[ $entries == "$product|$newer_version|"* ]] && [ -f "$folder/harmtail.exe" ]; then
    pass "version $newer_version replaces $version: one entry in Apps & features"
else
    fail "version $newer_version does not replace $version: ${entries:-no entry}"
fi

# ---- silent removal ----------------------------------------------------------------------
echo "check-msi: msiexec /x $(basename "$newer") /qn"
msiexec /x "$newer" && pass "silent removal" || fail "msiexec /x ended with an error"
[ ! -e "$folder" ] && pass "Program Files\\$product is gone" ||
    fail "left in Program Files: $(find "$folder" | head -n 5 | tr '\n' ' ')"
[ ! -e "$menu" ] && pass "the Start-menu folder is gone" ||
    fail "left in the Start menu: $(find "$menu" | head -n 5 | tr '\n' ' ')"
[ -z "$(apps_entries)" ] && pass "the entry in Apps & features is gone" ||
    fail "Apps & features still holds $(apps_entries)"

if [ $failures -ne 0 ]; then
    echo "check-msi: $failures check(s) failed" >&2
    exit 1
fi
echo "check-msi: every check passed"
