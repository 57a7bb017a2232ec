#!/usr/bin/env bash
# Starts the real program under Xvfb in start folders it cannot reach by a
# plain path: one deeper than PATH_MAX, one removed while the shell was in it,
# and, as nobody, a deep folder behind one that nobody may search; then with
# a folder handed in on its command line, good or not. Where it
# can show the start folder, its window comes first and stands there; where
# it cannot, the error box comes first (answered with Return), then the
# window on the nearest folder above. Each time the program's current
# directory (where its tree stands) is checked, and Alt+F ends it normally.
set -euo pipefail
binary=${1:?usage: start_folders.sh BRIVANE_BINARY}

if [ -z "${INSIDE_XVFB:-}" ]; then
    export INSIDE_XVFB=1
    # -ac: the unprivileged run cannot read root's authority file.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -ac" "$0" "$@"
fi

work=$(mktemp -d)
chmod 755 "$work"
trap 'cd /; rm -rf "$work"' EXIT
export PWD

status=0
fail() { echo "FAIL: $*"; status=1; }

level=$(printf 'd%.0s' $(seq 200))
# Goes $1 levels of 200-byte names down from the current directory, one cd at
# a time: no single path call takes PATH_MAX bytes or more.
descend() {
    for _ in $(seq "$1"); do
        mkdir -p "$level"
        cd "$level"
    done
}
here() { stat -c %d:%i .; }

# The visible windows named Brivane of size 456 x 346 (the main window) when
# $1 is "main", of any other size (the error box) when $1 is "box".
windows() {
    local kind=$1 id
    for id in $(xdotool search --onlyvisible --name '^Brivane$' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
        if [ "$WIDTH" = 456 ] && [ "$HEIGHT" = 346 ]; then
            [ "$kind" = main ] && echo "$id"
        else
            [ "$kind" = box ] && echo "$id"
        fi
    done
    return 0
}
wait_for() {
    local found
    for _ in $(seq 1 200); do
        found=$(windows "$1" | head -n 1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

# The arguments the program is started with, and the line its standard error
# must hold (none when empty).
arguments=()
note=

# check_start WHAT BOX EXPECTED [PREFIX...]: starts the program from the
# current directory (through PREFIX, if any) with $arguments; BOX is "box"
# when the error box must come first; EXPECTED is the device:inode where the
# tree must stand.
check_start() {
    local what=$1 box=$2 expected=$3
    shift 3
    LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb "$@" "$binary" "${arguments[@]}" \
        2>"$work/stderr" &
    local pid=$! first main
    first=$(timeout 30 xdotool search --sync --onlyvisible --name '^Brivane$' | head -n 1) || true
    if [ -z "$first" ]; then
        fail "$what: nothing appeared"; cat "$work/stderr"
        kill "$pid" 2>/dev/null || true; wait "$pid" || true
        return
    fi
    sleep 0.3
    if [ "$box" = box ]; then
        local shown
        shown=$(wait_for box) || true
        if [ -z "$shown" ] || [ -n "$(windows main)" ]; then
            fail "$what: no error box before the window"
        else
            xdotool windowfocus --sync "$shown" || true
            sleep 0.3
            xdotool key --clearmodifiers Return
        fi
    elif [ -n "$(windows box)" ]; then
        fail "$what: an unexpected box"
    fi
    main=$(wait_for main) || true
    if [ -z "$main" ]; then
        fail "$what: the window did not appear"; kill "$pid" 2>/dev/null || true; wait "$pid" || true
        return
    fi
    local stands
    stands=$(stat -L -c %d:%i "/proc/$pid/cwd" || true)
    [ "$stands" = "$expected" ] || fail "$what: the tree stands at $stands, not $expected"
    xdotool windowfocus --sync "$main" || true
    sleep 0.3
    xdotool key --clearmodifiers alt+f
    local code=0
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "$what: Alt+F did not close the window"; kill "$pid"
    fi
    wait "$pid" || code=$?
    [ "$code" = 0 ] || { fail "$what: exit status $code"; cat "$work/stderr"; }
    if [ -n "$note" ] && ! grep -qxF -- "$note" "$work/stderr"; then
        fail "$what: standard error lacks \"$note\""; cat "$work/stderr"
    fi
    echo "$what: done"
}

# A folder deeper than PATH_MAX: shown as it is.
cd "$work"
descend 22
touch unit.~pa
check_start "deep folder" window "$(here)"

# A folder removed while the shell was in it: the message, then its parent.
mkdir "$work/parent"
cd "$work/parent"
parent=$(here)
mkdir gone
cd gone
rmdir "$work/parent/gone"
check_start "removed folder" box "$parent"

# A folder handed in opens; a link to one opens the folder it leads to; one
# that is missing or a file leaves the program on the current directory, with
# a line on standard error saying why.
instead="; opening the current folder instead"
mkdir "$work/handed" "$work/start"
touch "$work/handed/h.~pa" "$work/file"
ln -s handed "$work/link"
cd "$work/start"
start=$(here)
handed=$(stat -c %d:%i "$work/handed")
arguments=("$work/handed"); check_start "folder handed in" window "$handed"
arguments=("../link"); check_start "link handed in" window "$handed"
arguments=("$work/missing"); note="brivane: $work/missing: No such file or directory$instead"
check_start "missing folder handed in" window "$start"
arguments=("$work/file"); note="brivane: $work/file: Not a directory$instead"
check_start "file handed in" window "$start"
arguments=(); note=

# As nobody, deep behind a folder nobody may search: the message, then the
# deep folder above the locked one. Root goes in for it.
if [ "$(id -u)" != 0 ]; then
    echo "not root: the run as nobody is left out"
    exit $status
fi
# As nobody, a folder handed in that may be searched but not read.
mkdir "$work/unreadable"
chmod 311 "$work/unreadable"
cd "$work/start"
arguments=("$work/unreadable"); note="brivane: $work/unreadable: Permission denied$instead"
check_start "unreadable folder handed in" window "$start" \
    env -u XDG_RUNTIME_DIR -u XAUTHORITY setpriv --reuid=65534 --regid=65534 --clear-groups
arguments=(); note=

cd "$work"
mkdir outer
cd outer
descend 21
outer=$(here)
mkdir gate
chmod 700 gate
cd gate
descend 21
check_start "deep folder out of reach" box "$outer" \
    env -u XDG_RUNTIME_DIR -u XAUTHORITY setpriv --reuid=65534 --regid=65534 --clear-groups

exit $status
