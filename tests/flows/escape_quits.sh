# The game opens its window, three times 320 x 240 on a 1280 x 800 desktop,
# and Escape in the main menu ends it with status 0.
. "$(dirname "$0")/lib.sh" "$1" "$2"
start_game
size=$(window_size "$window")
[ "$size" = "960x720" ] || fail "window is $size"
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
