# Helpers for driving the real game in a window under Xvfb, shared by the
# flow scripts. A flow runs in a scratch folder of its own that sees the run
# folder's data, so it never touches a player's log or settings, and on an X
# server of its own.
#   usage: . lib.sh <run folder> <scratch folder>
set -u
RUN_DIR=$1
WORK_DIR=$2
rm -rf "$WORK_DIR"
mkdir -p "$WORK_DIR"
[ -d "$RUN_DIR/data" ] && ln -s "$RUN_DIR/data" "$WORK_DIR/data"
cd "$WORK_DIR" || exit 1

# Xvfb picks a free display number itself and reports it when it is ready,
# so flows started side by side never race for one. A flow may ask for
# another screen size with FLOW_SCREEN before it sources this file. Without
# -noreset the server resets whenever its last client leaves, and a program
# that connects during the reset finds no display.
Xvfb -displayfd 3 -screen 0 "${FLOW_SCREEN:-1280x800x24}" -nolisten tcp -noreset 3>display.txt 2>xvfb.txt &
XVFB_PID=$!
trap 'kill "$XVFB_PID" 2>/dev/null' EXIT
for _ in $(seq 100); do
    [ -s display.txt ] && break
    sleep 0.05
done
[ -s display.txt ] || { echo "FAIL: Xvfb did not start" >&2; cat xvfb.txt >&2; exit 1; }
export DISPLAY=":$(cat display.txt)"
# The display number comes when the server is up; wait until it also answers.
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
# Real windows: the test run's headless settings do not apply here.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb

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
    window=$(window_of "$GAME_PID") || fail "no game window"
    xdotool mousemove 5 5
    xdotool windowfocus --sync "$window"
}

# Prints the visible window of a process once it has one (within 5 s).
window_of() {
    for _ in $(seq 50); do
        found=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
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

# The game's own 320 x 240 picture, read back from the screen: the window (or
# the full screen) shows it enlarged by a whole number and centred, so the
# enlarged picture is cut out and sampled back to one pixel per game pixel.
# The window of the game started last, or of the process given as $2.
game_shot() {
    target=$window
    [ $# -ge 2 ] && target=$(window_of "$2")
    geometry=$(xwininfo -id "$target" | awk '/Absolute upper-left X:/ {x=$4}
        /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    set -- "$1" $geometry
    f=$(( $4 / 320 ))
    [ $(( $5 / 240 )) -lt "$f" ] && f=$(( $5 / 240 ))
    [ "$f" -ge 1 ] || f=1
    import -window root miff:- | convert miff:- \
        -crop "$((320 * f))x$((240 * f))+$(( $2 + ($4 - 320 * f) / 2 ))+$(( $3 + ($5 - 240 * f) / 2 ))" \
        +repage -sample 320x240 "$1"
}

# The size of a window, as "WIDTHxHEIGHT".
window_size() {
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# The number of pixels that are not black in the rectangle (x, y, w, h) of a
# picture.
lit_count() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -threshold 0 -format "%[fx:round(mean*w*h)]" info:
}

# True when the pixel (x, y) of a picture is not black; with a width and a
# height, when some pixel of that rectangle is not.
lit() {
    [ "$(lit_count "$1" "$2" "$3" "${4:-1}" "${5:-1}")" -gt 0 ]
}

# The number of bright pixels, as texts and the menu arrow have them, in the
# rectangle (x, y, w, h) of a picture; the screens' backgrounds are dark.
bright_count() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace gray -threshold 60% \
        -format "%[fx:round(mean*w*h)]" info:
}

# A game left with points enters an empty table: its name entry (the bright
# mark under the name's first letter, 20 x 2 at (56, 118)) is confirmed with
# Return and the table left with Space.
pass_name_entry() {
    sleep 0.5
    game_shot left.png
    if [ "$(bright_count left.png 56 118 20 2)" -eq 40 ]; then
        press Return
        sleep 0.5
        press space
        sleep 0.5
    fi
}

# A ball waits for its serve: "Esc: menu" stands at x 80, where no other
# message begins.
shows_ready() {
    [ "$(bright_count "$1" 80 180 18 16)" -gt 10 ]
}

# "GAME OVER" and, two lines under it, "Level reached".
shows_game_over() {
    [ "$(bright_count "$1" 100 160 90 16)" -gt 100 ] &&
        [ "$(bright_count "$1" 100 200 100 16)" -gt 100 ]
}

# Loses the game in play without touching the paddle: each ball is served
# and left to fall until the game-over screen shows (now.png is the last
# look); $1 is the pause between looks.
lose_game() {
    for _ in $(seq 140); do
        game_shot now.png
        shows_game_over now.png && return 0
        shows_ready now.png && press space
        sleep "$1"
    done
    fail "no game over"
}

# Waits until the file $1 holds a line that grep's remaining arguments find;
# a busy machine may take a while to write it. False if it never does.
wait_for_line() {
    file=$1
    shift
    for _ in $(seq 40); do
        grep -q "$@" "$file" 2>/dev/null && return 0
        sleep 0.25
    done
    return 1
}

# True when the pixel (x, y) of a picture is bright.
bright() {
    [ "$(bright_count "$1" "$2" "$3" 1 1)" -gt 0 ]
}

# True when the two pictures are the same below the HUD line (y 20 on),
# which shows the frame rate.
same_below_hud() {
    n=$(compare -metric AE "$1[320x220+0+20]" "$2[320x220+0+20]" null: 2>&1)
    [ "$n" = "0" ]
}

# Fails unless log.txt begins and ends with the application's start and stop.
expect_clean_log() {
    [ "$(head -1 log.txt)" = "starting application" ] || fail "log.txt does not start cleanly"
    [ "$(tail -1 log.txt)" = "stopping application" ] || fail "log.txt does not stop cleanly"
}
