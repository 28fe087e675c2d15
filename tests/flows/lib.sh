# Helpers for driving the real game in a window under Xvfb, shared by the
# flow scripts. A flow runs in a scratch folder of its own that sees the run
# folder's data, so it never touches a player's log or settings.
#   usage: . lib.sh <run folder> <scratch folder>
set -u
RUN_DIR=$1
WORK_DIR=$2
rm -rf "$WORK_DIR"
mkdir -p "$WORK_DIR"
[ -d "$RUN_DIR/data" ] && ln -s "$RUN_DIR/data" "$WORK_DIR/data"
cd "$WORK_DIR" || exit 1
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

fail() {
    echo "FAIL: $*" >&2
    [ -f log.txt ] && { echo "--- log.txt" >&2; cat log.txt >&2; }
    [ -n "${GAME_PID:-}" ] && kill "$GAME_PID" 2>/dev/null
    exit 1
}

# Starts the game with the given arguments and focuses its window: without a
# window manager, keys go to the window under the pointer.
start_game() {
    "$RUN_DIR/tarvolin" "$@" >stdout.txt 2>stderr.txt &
    GAME_PID=$!
    window=""
    for _ in $(seq 50); do
        window=$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | head -1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no game window"
    xdotool mousemove 5 5
    xdotool windowfocus --sync "$window"
}

# Holds a key across a few frames: a key-state read can miss a quick tap.
press() {
    xdotool keydown "$1"
    sleep "${2:-0.1}"
    xdotool keyup "$1"
    sleep 0.3
}

shot() {
    import -window root "$1"
}

# Waits for the game to end and checks its exit status.
expect_exit() {
    for _ in $(seq 100); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end"
    wait "$GAME_PID"
    status=$?
    [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
    GAME_PID=""
}

expect_log() {
    grep -qxF -- "$1" log.txt || fail "log.txt lacks the line '$1'"
}
