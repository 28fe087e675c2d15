# A player holds A+B for a quarter of a second in play: the game goes back to
# its main menu and keeps running (the chord, still held there, must not quit).
. "$(dirname "$0")/lib.sh" "$1" "$2"
start_game
sleep 1.5
game_shot menu.png
press space
sleep 0.5
press space
sleep 0.5
game_shot play.png
cmp -s menu.png play.png && fail "the game did not start"

xdotool keydown a keydown b
sleep 0.25
xdotool keyup b keyup a
sleep 0.5
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
game_shot back.png
n=$(compare -metric AE menu.png back.png null: 2>&1)
[ "$n" = "0" ] || fail "not back at the main menu ($n pixels differ)"

press Escape
expect_exit 0
expect_clean_log
echo "ok"
