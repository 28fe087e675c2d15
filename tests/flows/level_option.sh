# With --level the game shows the named level at once, never the menu, and
# leaving the level starts it again.
. "$(dirname "$0")/lib.sh" "$1" "$2"
start_game --level=level1.txt
sleep 2.5
game_shot level.png
lit level.png 150 230 || fail "no paddle: not in play"
! lit level.png 20 63 || fail "the main menu's arrow shows"

press Return
sleep 2.5
game_shot again.png
same_below_hud level.png again.png || fail "leaving did not start the same level again"

press Escape
expect_exit 0
expect_clean_log
echo "ok"
