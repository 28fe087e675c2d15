# The game opens a 320 x 240 picture and Escape ends it with status 0.
. "$(dirname "$0")/lib.sh" "$1" "$2"
start_game
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = "320x240" ] || fail "window is $size"
shot started.png
# The loading screen holds the first frame; a key pressed and let go while it
# runs is gone before the next frame reads the key states.
sleep 1.5
press Escape
expect_exit 0
expect_log "starting application"
expect_log "  SDLApp::InitSDL: Done"
expect_log "stopping application"
echo "ok"
