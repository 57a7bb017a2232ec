#!/usr/bin/env bash
# Checks an installed tree <root> of the program known to the desktop as
# <app_id>: the program and its two help files in
# lib/brivane, bin/brivane a relative link to it, the desktop entry, the
# metainfo and the icons where the desktop looks for them, the manual page in
# English and French, the bash completion, the copyright file and the changelog.
set -euo pipefail
root=${1:?usage: check_layout.sh ROOT APP_ID}
app_id=${2:?usage: check_layout.sh ROOT APP_ID}
status=0
for file in lib/brivane/Brivane lib/brivane/Brivane.HLP lib/brivane/Tolvise.HLP \
            share/applications/${app_id}.desktop share/metainfo/${app_id}.metainfo.xml \
            share/icons/hicolor/scalable/apps/brivane.svg \
            share/icons/hicolor/48x48/apps/brivane.png \
            share/man/man1/brivane.1.gz share/man/fr/man1/brivane.1.gz \
            share/bash-completion/completions/brivane \
            share/doc/brivane/copyright share/doc/brivane/changelog.gz; do
    [ -f "$root/$file" ] || { echo "FAIL: $file is missing"; status=1; }
done
[ -x "$root/lib/brivane/Brivane" ] || { echo "FAIL: the program is not executable"; status=1; }
target=$(readlink "$root/bin/brivane" || true)
if [ "$target" != ../lib/brivane/Brivane ]; then
    echo "FAIL: bin/brivane links to '$target', not ../lib/brivane/Brivane"; status=1
fi
size=$(file -b "$root/share/icons/hicolor/48x48/apps/brivane.png" | grep -o '[0-9]* x [0-9]*' || true)
[ "$size" = "48 x 48" ] || { echo "FAIL: the PNG icon is '$size', not 48 x 48"; status=1; }
for page in share/man/man1/brivane.1.gz share/man/fr/man1/brivane.1.gz; do
    [ -f "$root/$page" ] || continue
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "FAIL: $page: $warnings"; status=1; }
done
exit $status
