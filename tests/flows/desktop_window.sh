# The desktop edition on a 1280 x 800 screen: a 960 x 720 window by default,
# 640 x 480 with --scale=2, the full screen with the picture centred, F11 back
# and forth in play without losing the game, a game without a sound device,
# and a game started from another folder.
. "$(dirname "$0")/lib.sh" "$1" "$2"

# The main menu as the game draws it: the arrow before "New Game", the first
# row, or the second below "Continue Level N" once a game left is kept.
at_main_menu() {
    { bright "$1" 20 43 && ! bright "$1" 20 73; } || { bright "$1" 20 56 && ! bright "$1" 20 84; }
}

start_game
sleep 1.5
[ "$(window_size "$window")" = "960x720" ] || fail "default window is $(window_size "$window")"
import -window "$window" window.png
game_shot menu.png
at_main_menu menu.png || fail "no main menu in the window"
# Every game pixel is a 3 x 3 square: the window sampled down and up again is
# the same picture.
convert window.png -sample 320x240 -sample 960x720 resampled.png
[ "$(compare -metric AE window.png resampled.png null: 2>&1)" = "0" ] || fail "not whole 3 x 3 pixels"

# F11 in play: full screen, then back to the window, the game going on.
press space
sleep 1.5
press space
sleep 0.3
press F11
sleep 0.5
[ "$(window_size "$window")" = "1280x800" ] || fail "F11 gave $(window_size "$window")"
import -window root full.png
lit_count full.png 0 0 160 800 | grep -qx 0 || fail "not black left of the picture"
lit_count full.png 1120 0 160 800 | grep -qx 0 || fail "not black right of the picture"
lit full.png 160 40 960 720 || fail "no picture in the middle"
press F11
sleep 0.5
[ "$(window_size "$window")" = "960x720" ] || fail "second F11 gave $(window_size "$window")"
game_shot back.png
lit back.png 0 226 320 6 || fail "no paddle: the game was lost"
# Escape asks before the game is left; Y leaves.
press Escape
press y
pass_name_entry
game_shot menu-again.png
at_main_menu menu-again.png || fail "Escape in play did not return to the main menu"
press Escape
expect_exit 0

start_game --scale=2
sleep 1
[ "$(window_size "$window")" = "640x480" ] || fail "--scale=2 gave $(window_size "$window")"
press Escape
expect_exit 0

start_game --fullscreen
sleep 1.5
[ "$(window_size "$window")" = "1280x800" ] || fail "--fullscreen gave $(window_size "$window")"
game_shot full-menu.png
at_main_menu full-menu.png || fail "no main menu on the full screen"
press Escape
expect_exit 0

"$RUN_DIR/tarvolin" --scale=4 >stdout.txt 2>stderr.txt && fail "--scale=4 was taken"
grep -q "largest that fits is 3" stderr.txt || fail "--scale=4 refused without a reason: $(cat stderr.txt)"

export SDL_AUDIODRIVER=nonexistent
start_game
sleep 1.5
game_shot silent.png
at_main_menu silent.png || fail "no main menu without a sound device"
press space
sleep 1.5
press space
sleep 0.5
game_shot silent-play.png
lit silent-play.png 0 226 320 6 || fail "no play without a sound device"
press Escape
press y
pass_name_entry
press Escape
expect_exit 0
grep -q "playing without sound" stderr.txt || fail "no word of the silence on standard error"
expect_log "  SDLApp::InitSDL: No sound device: playing silently"
export SDL_AUDIODRIVER=dummy

# From /tmp, by its full path: the data is found beside the game (a copy of
# the run folder's game, so that its log lands here).
mkdir game
cp "$RUN_DIR/tarvolin" game/
ln -s "$RUN_DIR/data" game/data
(cd /tmp && exec "$WORK_DIR/game/tarvolin" >"$WORK_DIR/stdout.txt" 2>"$WORK_DIR/stderr.txt") &
GAME_PID=$!
window=$(window_of "$GAME_PID") || fail "no window when started from /tmp"
sleep 1.5
game_shot from-tmp.png
at_main_menu from-tmp.png || fail "no main menu when started from /tmp"
xdotool mousemove 5 5
xdotool windowfocus --sync "$window"
press Escape
expect_exit 0
[ -f game/log.txt ] || fail "no log beside the game"
[ -f /tmp/log.txt ] && [ /tmp/log.txt -nt game/tarvolin ] && fail "a log in /tmp"
echo "ok"
