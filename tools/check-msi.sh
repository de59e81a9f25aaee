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
CHECK=check-msi
source "$ROOT/tools/package-checks.sh"

msis=("$ROOT"/dist/exercises-*-x64.msi)
msi=${1:-${msis[-1]}}
[ -f "$msi" ] || { echo "check-msi: no installer (run ./package first)" >&2; exit 1; }
msi=$(realpath "$msi")

install_missing_packages wine wine64 icoutils msitools unzip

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

product=$(msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductName" { print $2 }')
version=$(msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductVersion" { print $2 }')
upgrade_code=$(msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' '$1 == "UpgradeCode" { print $2 }')
folder="$WINEPREFIX/drive_c/Program Files/$product"
# ALLUSERS is 1, so Windows puts the shortcuts in every user's Start menu; wine's msiexec
# resolves ProgramMenuFolder to the user's own whatever ALLUSERS says.  Either will do here.
menus=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$product"
       "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$product")

silent_msiexec() {  # silent_msiexec /i|/x MSI: as an administrator deploys it, under wine
    "$wine" msiexec "$1" "$(winepath -w "$2" 2>/dev/null)" /qn </dev/null
    local status=$?
    wineserver -w
    return $status
}
# reg_values KEY: "subkey|name|value" for every value below the key.
reg_values() {
    "$wine" reg query "$1" /s 2>/dev/null </dev/null | tr -d '\r' | awk '
        /^HKEY/ { key = $0; next }
        NF >= 2 && $2 ~ /^REG_/ { value = $0; sub(/^ *[^ ]+ +REG_[A-Z_]+ */, "", value); print key "|" $1 "|" value }'
}
# The entries in Apps & features for this product, one "name version" line each.
apps_entries() {
    reg_values 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' | awk -F'|' -v product="$product" '
        $2 == "DisplayName" { name[$1] = $3 } $2 == "DisplayVersion" { version[$1] = $3 }
        END { for (key in name) if (name[key] == product) print name[key] " " version[key] }'
}
# The icon that Apps & features shows for this product (its entry's DisplayIcon), as a
# Windows path.
apps_icon() {
    reg_values 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' | awk -F'|' -v product="$product" '
        $2 == "DisplayName" { name[$1] = $3 } $2 == "DisplayIcon" { icon[$1] = $3 }
        END { for (key in name) if (name[key] == product) print icon[key] }'
}

# ---- size: the target is 12 MB ----------------------------------------------------------
size=$(stat -c %s "$msi")
if [ "$size" -le $((12 * 1024 * 1024)) ]; then
    pass "$(basename "$msi"): $size bytes, within 12 MB"
else
    fail "$(basename "$msi"): $size bytes, more than 12 MB"
fi

# ---- install -----------------------------------------------------------------------------
echo "check-msi: msiexec /i $(basename "$msi") /qn"
if silent_msiexec /i "$msi"; then
    pass "silent install"
else
    fail "msiexec /i ended with an error"
fi
failed_before=$failures
for program in "${PROGRAMS[@]}"; do
    exe="$folder/$program.exe"
    [ -f "$exe" ] || { fail "no $exe"; continue; }
    resources=$(wrestool --list "$exe")
    grep -q -- '--type=14' <<<"$resources" || fail "$program.exe carries no icon"
    version_strings=$(wrestool --extract --raw --type=16 "$exe" | strings -e l)
    for value in "$product" "$version" "$program.exe"; do
        grep -qx -- "$value" <<<"$version_strings" || fail "$program.exe: no \"$value\" in its version resource"
    done
done
[ "$failures" -eq "$failed_before" ] &&
    pass "the ${#PROGRAMS[@]} programs in Program Files\\$product, each with its icon and version resource"
# The read-me names every program; the licences of the DLLs shipped come with them.
notices=(README.txt licenses/README.txt licenses/Qt.txt licenses/GCC.txt licenses/mingw-w64.txt
         licenses/GPL-3.txt licenses/LGPL-3.txt)
failed_before=$failures
for notice in "${notices[@]}"; do
    [ -s "$folder/$notice" ] || fail "no $notice in Program Files\\$product"
done
for program in "${PROGRAMS[@]}"; do
    grep -q "^  $program\.exe " "$folder/README.txt" 2>/dev/null || fail "README.txt does not name $program.exe"
done
zip=${msi%-x64.msi}-windows-x64.zip
if [ -f "$zip" ]; then
    listing=$(unzip -Z1 "$zip")
    for notice in "${notices[@]}"; do
        grep -qx "$product/$notice" <<<"$listing" || fail "no $notice in $(basename "$zip")"
    done
fi
[ "$failures" -eq "$failed_before" ] &&
    pass "a read-me naming each program, and the licences of Qt, the GCC run-time and winpthreads, in Program Files and the zip"
menu=""
for candidate in "${menus[@]}"; do
    [ -d "$candidate" ] && menu=$candidate
done
shortcuts=("$menu"/*.lnk)
if [ -n "$menu" ] && [ -e "${shortcuts[0]}" ] && [ ${#shortcuts[@]} -eq ${#PROGRAMS[@]} ]; then
    failed_before=$failures
    for program in "${PROGRAMS[@]}"; do
        grep -lqa "$program.exe" "${shortcuts[@]}" || fail "no Start-menu shortcut to $program.exe"
    done
    [ "$failures" -eq "$failed_before" ] &&
        pass "a shortcut to each program in the Start-menu folder $product (${menu#"$WINEPREFIX/drive_c/"})"
else
    fail "not a shortcut to each program in a Start-menu folder $product: $(find "${menus[@]}" 2>&1 | tr '\n' ' ')"
fi
entries=$(apps_entries)
icon=$(apps_icon)
icon_path=${icon#[Cc]:\\}
icon_file=$WINEPREFIX/drive_c/${icon_path//\\//}
if [ "$entries" = "$product $version" ] && [ -n "$icon" ] && [ -f "$icon_file" ]; then
    pass "Apps & features: $entries, with the icon $icon"
else
    fail "Apps & features holds, for $product $version with its icon: ${entries:-nothing}, icon ${icon:-none}"
fi

# ---- harmtail from Program Files answers as the Linux build -----------------------------
compare_harmtail "from Program Files" "$wine" "C:\\Program Files\\$product\\harmtail.exe"

# ---- a newer version replaces this one ---------------------------------------------------
# The same installer made newer: another version, product code and package code, and the
# upgrade table made for that version, as the next build of the product has them.
newer=$work/newer.msi
cp "$msi" "$newer"
newer_version=${version%.*}.$((${version##*.} + 1))
new_guid() { printf '{%s}' "$(tr a-f A-F </proc/sys/kernel/random/uuid)"; }
msibuild "$newer" -q "UPDATE Property SET Value = '$newer_version' WHERE Property = 'ProductVersion'"
msibuild "$newer" -q "UPDATE Property SET Value = '$(new_guid)' WHERE Property = 'ProductCode'"
msibuild "$newer" -q "DELETE FROM Upgrade WHERE UpgradeCode = '$upgrade_code'"
msibuild "$newer" -q "INSERT INTO Upgrade (UpgradeCode, VersionMax, Attributes, ActionProperty)
                      VALUES ('$upgrade_code', '$newer_version', 1, 'WIX_UPGRADE_DETECTED')"
msibuild "$newer" -q "INSERT INTO Upgrade (UpgradeCode, VersionMin, Attributes, ActionProperty)
                      VALUES ('$upgrade_code', '$newer_version', 2, 'WIX_DOWNGRADE_DETECTED')"
summary=$(msiinfo suminfo "$msi")
msibuild "$newer" -s "$(sed -n 's/^Subject: //p' <<<"$summary")" "$(sed -n 's/^Author: //p' <<<"$summary")" \
    "$(sed -n 's/^Template: //p' <<<"$summary")" "$(new_guid)"
echo "check-msi: msiexec /i (the same made $newer_version) /qn"
if silent_msiexec /i "$newer" && entries=$(apps_entries) && [ "$entries" = "$product $newer_version" ] &&
        [ -f "$folder/harmtail.exe" ] && [ -n "$(find "$menu" -name '*.lnk' 2>/dev/null)" ]; then
    pass "version $newer_version replaces $version: one entry in Apps & features, the programs and shortcuts in place"
else
    fail "version $newer_version does not replace $version: ${entries:-no entry}"
fi

# ---- silent removal ----------------------------------------------------------------------
echo "check-msi: msiexec /x $(basename "$newer") /qn"
if silent_msiexec /x "$newer"; then
    pass "silent removal"
else
    fail "msiexec /x ended with an error"
fi
if [ ! -e "$folder" ]; then
    pass "Program Files\\$product is gone"
else
    fail "left in Program Files: $(find "$folder" | head -n 5 | tr '\n' ' ')"
fi
left_menus=$(for m in "${menus[@]}"; do if [ -e "$m" ]; then echo "$m"; fi; done)
if [ -z "$left_menus" ]; then
    pass "the Start-menu folder is gone"
else
    fail "left in the Start menu: $left_menus"
fi
left_entries=$(apps_entries)
if [ -z "$left_entries" ]; then
    pass "the entry in Apps & features is gone"
else
    fail "Apps & features still holds $left_entries"
fi

finish
