# The desktop played with the mouse: a click on "High Scores" opens the
# table, a click on "New Game" starts a game, the paddle follows the pointer
# to the right edge at once, Escape asks before leaving and N plays on,
# another window taking the focus pauses the game, and a window closed
# during the game leaves it to continue: the next start offers "Continue
# Level 1" above "New Game".
FLOW_DIR=$(cd "$(dirname "$0")" && pwd)
. "$FLOW_DIR/lib.sh" "$1" "$2"

# The window's top left corner on the screen, and its factor.
place_window() {
    geometry=$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {x=$4}
        /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} END {print x, y, w}')
    set -- $geometry
    X=$1 Y=$2 F=$(( $3 / 320 ))
}

# Clicks the game's picture point (x, y).
click_at() {
    xdotool mousemove $(( X + $1 * F + F / 2 )) $(( Y + $2 * F + F / 2 ))
    sleep 0.1
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.5
}

# A row of the main menu, a point in its label: rows stand 30 apart from
# y = 30 ("New Game"), as the game draws them without a kept game.
menu_row_y() {
    echo $(( 30 + 30 * $1 + 10 ))
}

start_game
place_window
sleep 1.5

# The arrow stays on "New Game"; the click on "High Scores" still opens the
# table ("High Scores" at the top, where the menu shows nothing).
game_shot menu.png
[ "$(bright_count menu.png 40 2 200 20)" -lt 20 ] || fail "the menu has a title at the top"
click_at 60 "$(menu_row_y 2)"
game_shot table.png
[ "$(bright_count table.png 40 2 200 20)" -gt 100 ] || fail "no high-score table after the click"
press space
sleep 0.3
click_at 60 "$(menu_row_y 0)"
sleep 1

# The pointer at the right edge: the paddle is there at once.
game_shot ready.png
xdotool mousemove $(( X + 320 * F - 1 )) $(( Y + 200 * F ))
sleep 0.04
game_shot right.png
[ "$(compare -metric AE 'ready.png[50x8+270+224]' 'right.png[50x8+270+224]' null: 2>&1)" -gt 50 ] ||
    fail "no paddle at the right edge"
[ "$(compare -metric AE 'ready.png[50x8+135+224]' 'right.png[50x8+135+224]' null: 2>&1)" -gt 50 ] ||
    fail "the paddle stayed in the middle"

# Served; Escape asks "Leave this game? Y / N" (at 80, 160); N plays on.
press space
sleep 0.3
game_shot running.png
press Escape
game_shot asking.png
asked=$(bright_count asking.png 80 160 200 14)
[ "$asked" -gt "$(( $(bright_count running.png 80 160 200 14) + 100 ))" ] || fail "no question"
press n
sleep 0.2
game_shot resumed.png
# The question is gone and the game is still there (its HUD at the top).
[ "$(compare -metric AE 'asking.png[200x14+80+160]' 'resumed.png[200x14+80+160]' null: 2>&1)" \
    -gt 100 ] || fail "the question stayed after N"
[ "$(bright_count resumed.png 0 0 320 14)" -gt 100 ] || fail "N left the game"

# Another window takes the focus while the ball is in play: "Paused" (at
# 100, 160), not the serve's hint (from 80). The other window opens first,
# so the game loses the focus right after its serve; a ball that was lost
# meanwhile anyway (a busy machine) shows the hint, and the flow serves
# again.
xmessage -geometry +1000+700 "another window" &
OTHER_PID=$!
# xmessage names no process on its window; its class finds it.
other=""
for _ in $(seq 50); do
    other=$(xdotool search --onlyvisible --classname xmessage 2>/dev/null | head -1)
    [ -n "$other" ] && break
    sleep 0.1
done
[ -n "$other" ] || fail "no other window"
shows_paused() {
    [ "$(bright_count "$1" 100 160 60 14)" -gt 50 ] &&
        [ "$(bright_count "$1" 80 160 18 14)" -lt 5 ]
}
for _ in 1 2 3; do
    xdotool mousemove $(( X + 160 * F )) $(( Y + 200 * F ))
    xdotool windowfocus --sync "$window"
    press space
    xdotool mousemove 1100 750
    xdotool windowfocus --sync "$other"
    # A busy machine may take a while to hand the game the focus event.
    for _ in $(seq 40); do
        sleep 0.25
        game_shot paused.png
        shows_paused paused.png && break
        [ "$(bright_count paused.png 80 160 18 14)" -lt 5 ] || break
    done
    shows_paused paused.png && break
done
shows_paused paused.png || fail "not paused when the focus went"
kill "$OTHER_PID"

# The window closed during the game: the game ends and keeps it.
/usr/bin/python3 "$FLOW_DIR/close_window.py" "$window" || fail "could not close the window"
expect_exit 0
grep -qx "Level=1" continue.cfg || fail "the game was not kept: $(cat continue.cfg 2>&1)"

# The next start offers it above "New Game", where nothing stood before.
start_game
place_window
sleep 1.5
game_shot continue.png
[ "$(bright_count continue.png 40 14 200 14)" -gt 100 ] || fail "no \"Continue Level 1\" row"
press Escape
expect_exit 0
echo "ok"
