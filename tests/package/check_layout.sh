#!/usr/bin/env bash
# Checks an installed tree <root> of the program known to the desktop as
# <app_id>: the program and its two help files in
# lib/brivane, bin/brivane a relative link to it, the desktop entry, the
# metainfo and the icons where the desktop looks for them.
set -euo pipefail
root=${1:?usage: check_layout.sh ROOT APP_ID}
app_id=${2:?usage: check_layout.sh ROOT APP_ID}
status=0
for file in lib/brivane/Brivane lib/brivane/Brivane.HLP lib/brivane/Tolvise.HLP \
            share/applications/${app_id}.desktop share/metainfo/${app_id}.metainfo.xml \
            share/icons/hicolor/scalable/apps/brivane.svg \
            share/icons/hicolor/48x48/apps/brivane.png; do
    [ -f "$root/$file" ] || { echo "FAIL: $file is missing"; status=1; }
done
[ -x "$root/lib/brivane/Brivane" ] || { echo "FAIL: the program is not executable"; status=1; }
target=$(readlink "$root/bin/brivane" || true)
if [ "$target" != ../lib/brivane/Brivane ]; then
    echo "FAIL: bin/brivane links to '$target', not ../lib/brivane/Brivane"; status=1
fi
size=$(file -b "$root/share/icons/hicolor/48x48/apps/brivane.png" | grep -o '[0-9]* x [0-9]*' || true)
[ "$size" = "48 x 48" ] || { echo "FAIL: the PNG icon is '$size', not 48 x 48"; status=1; }
exit $status
