# Shell helpers of the end-to-end tests that wait for X windows and the
# program; sourced by the scripts beside it. Each waits ten seconds at most.

# The visible window named exactly $1 other than $2, waited for.
find_window() {
    local id
    for _ in $(seq 1 100); do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            [ "$id" != "${2:-}" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

# Until no visible window is named exactly $1.
wait_hidden() {
    for _ in $(seq 1 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# Until the window $1 has the focus.
wait_active() {
    for _ in $(seq 1 100); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# Until a window manager has taken the screen.
wait_window_manager() {
    for _ in $(seq 1 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    return 1
}

# Starts openbox, logging to $1, and sets $openbox to its process; tries
# three times, and fails with the log when openbox never takes the screen.
start_window_manager() {
    local attempt
    for attempt in 1 2 3; do
        openbox --sm-disable >>"$1" 2>&1 &
        openbox=$!
        for _ in $(seq 1 100); do
            window_manager_running && return 0
            kill -0 "$openbox" 2>/dev/null || break
            sleep 0.1
        done
        echo "openbox did not take the screen (attempt $attempt); its log:"
        cat "$1"
        kill "$openbox" 2>/dev/null || true
        wait "$openbox" 2>/dev/null || true
    done
    return 1
}

# Whether the openbox started by start_window_manager still runs the screen.
window_manager_running() {
    kill -0 "$openbox" 2>/dev/null \
        && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Until the process $1 has ended.
wait_exit() {
    for _ in $(seq 1 100); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}
