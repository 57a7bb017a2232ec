#!/usr/bin/env bash
# Starts the real program in a Wayland session: weston on its headless
# backend with Xwayland. By default Brivane runs through Xwayland: its window
# is an X window named exactly "Brivane". A platform the user names wins:
# with QT_QPA_PLATFORM=wayland it is a native Wayland window. Without an X
# server (no DISPLAY) it opens natively too, rather than failing. The native
# window is read from the client's own Wayland messages (WAYLAND_DEBUG): its
# title and a first picture attached to its surface.
# Exits 77 (skipped) where weston is missing or cannot start.
set -euo pipefail
binary=${1:?usage: wayland_session.sh BRIVANE_BINARY}
command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 77; }
command -v xdotool >/dev/null || { echo "SKIP: xdotool is not installed"; exit 77; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
socket=brivane-test
weston --backend=headless-backend.so --socket="$socket" --xwayland --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston=$!
trap 'kill "$weston" 2>/dev/null || true; wait "$weston" 2>/dev/null || true; rm -rf "$runtime"' EXIT

display=
for _ in $(seq 1 100); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log")
    [ -S "$runtime/$socket" ] && [ -n "$display" ] && break
    kill -0 "$weston" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ] || [ -z "$display" ]; then
    echo "SKIP: weston with Xwayland did not start"; cat "$runtime/weston.log"; exit 77
fi
echo "weston on $socket, Xwayland on $display"

folder=$(mktemp -d)
cd "$folder"
status=0
fail() { echo "FAIL: $*"; status=1; }
start() { # environment assignments for the program
    env -u QT_QPA_PLATFORM -u DISPLAY WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland \
        LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 "$@" "$binary" 2>"$folder/stderr" &
    pid=$!
}
stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }

# Through Xwayland, by default.
start DISPLAY="$display"
window=$(DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name '^Brivane$' \
    | head -n 1) || true
if [ -n "$window" ]; then
    name=$(DISPLAY=$display xprop -id "$window" _NET_WM_NAME | sed -n 's/.* = //p')
    [ "$name" = '"Brivane"' ] || fail "through Xwayland the window is named $name"
    echo "Xwayland: window $window named $name"
else
    fail "no X window appeared on Xwayland"; cat "$folder/stderr"
fi
stop

# Natively: asked for by the user, and without an X server. The program must
# be alive, its window titled and given a picture.
native() { # case name, then environment assignments
    local name=$1
    shift
    start WAYLAND_DEBUG=client "$@"
    local shown=
    for _ in $(seq 1 300); do
        grep -q 'xdg_toplevel@[0-9]*\.set_title("Brivane")' "$folder/stderr" \
            && grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$folder/stderr" && shown=yes && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -n "$shown" ] && kill -0 "$pid" 2>/dev/null; then
        echo "$name: a native window titled \"Brivane\" is shown"
    else
        fail "$name: no native window titled \"Brivane\" was shown"
        grep -v '^\[' "$folder/stderr" | head -n 20
    fi
    if DISPLAY=$display xdotool search --onlyvisible --name '^Brivane$' >/dev/null 2>&1; then
        fail "$name: an X window appeared as well"
    fi
    stop
}
native "QT_QPA_PLATFORM=wayland" DISPLAY="$display" QT_QPA_PLATFORM=wayland
native "no X server"
rm -rf "$folder"
exit $status
