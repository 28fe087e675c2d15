# With --level the game shows the named level at once, never the menu, and
# leaving the level starts it again.
. "$(dirname "$0")/lib.sh" "$1" "$2"

# The play field lies over the skin's dark background (no pixel of it above a
# quarter of white): the paddle, the ball and the messages are brighter.
above_play_background() {
    [ "$(convert "$1" -crop "1x1+$2+$3" +repage -colorspace gray -threshold 35% \
        -format "%[fx:round(mean*w*h)]" info:)" -gt 0 ]
}
start_game --level=level1.txt
sleep 2.5
game_shot level.png
above_play_background level.png 150 230 || fail "no paddle: not in play"
! bright level.png 20 43 || fail "the main menu's arrow shows"

press Return
sleep 2.5
game_shot again.png
same_below_hud level.png again.png || fail "leaving did not start the same level again"

press Escape
expect_exit 0
expect_clean_log
echo "ok"
