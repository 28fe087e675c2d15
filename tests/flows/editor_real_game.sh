# The editor with the game program itself, not a stand-in: a small level is
# painted and checked (F8), the game playing it headless, and the checker
# panel shows what came of the runs; then it is tested (F9), the game opens
# its window on the level, Escape leaves it, and the editor shows how the
# run ended.

# The screen is wide enough for the game's window beside the editor's, so
# that the editor's panel stays in sight while the game plays.
FLOW_SCREEN=2400x800x24
FLOWS=$(cd "$(dirname "$0")" && pwd)
. "$FLOWS/lib.sh" "$1" "$2"
. "$FLOWS/editor_lib.sh"

editor_folder real
start_editor
# Shoots the screen once the editor's panel has stopped changing.
settled_shot() {
    shot "$1"
    for _ in $(seq 20); do
        sleep 0.3
        shot settled.png
        # shellcheck disable=SC2086
        differs "$1" settled.png $panel || return 0
        mv settled.png "$1"
    done
    fail "the editor's panel does not settle"
}
panel="775 70 $((WIDTH - 780)) $((HEIGHT - 80))"

keys ctrl+n
first_brick
for column in 4 5 6 7 8; do cell $column 3; done
# Saved, so that the game can check the same level from here afterwards.
level=data/levels/level$(next_level).txt
keys ctrl+s
[ -f "$level" ] || fail "Ctrl+S wrote no $level"
shot painted.png

# The check: the game plays a copy headless and ends; its log shows a
# clean start and stop, and the panel a result in place of the painted
# state.
keys F8
for _ in $(seq 600); do
    [ "$(tail -1 log.txt 2>/dev/null)" = "stopping application" ] &&
        ! pgrep -P "$EDITOR_PID" >/dev/null && break
    sleep 0.1
done
pgrep -P "$EDITOR_PID" >/dev/null && fail "the check did not end within 60 s"
expect_clean_log
settled_shot checked.png
# shellcheck disable=SC2086
differs painted.png checked.png $panel || fail "the checker panel shows no result"
# The same level checked from here gives five runs, so the panel's text is
# the runs' summary and not an error.
[ "$(./tarvolin --check-level="$level" --check-runs=5 | grep -c '^check run=[1-5] .* result=cleared ')" = 5 ] ||
    fail "the painted level does not check as five cleared runs"

# The test: the game's window comes up on a copy, test.lvl; Escape leaves the run,
# and the game stops cleanly.
rm -f log.txt
keys F9
for _ in $(seq 100); do
    GAME_PID=$(pgrep -P "$EDITOR_PID" -f -- '--test-level=/.*/test.lvl')
    [ -n "$GAME_PID" ] && break
    sleep 0.1
done
[ -n "$GAME_PID" ] || fail "the editor started no game on test.lvl"
window=$(window_of "$GAME_PID") || fail "no game window"
xdotool windowmove --sync "$window" $((X + WIDTH + 20)) 0
eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/GAME_/')"
[ "$GAME_X" -ge $((X + WIDTH)) ] || fail "the game's window stays over the editor's"
# The game comes up on the painted row: five red bricks (columns 4 to 8 of
# row 3, 16 x 8 game pixels each) between empty cells.
row_shown() {
    for column in 3 4 5 6 7 8 9; do
        red=$(convert "$1" -crop "1x1+$((9 + 16 * column))+55" -format '%[fx:r > 0.6 && g < 0.4]' info:)
        case $column in
        3 | 9) [ "$red" = 0 ] || return 1 ;;
        *) [ "$red" = 1 ] || return 1 ;;
        esac
    done
}
for _ in $(seq 50); do
    game_shot game.png "$GAME_PID"
    row_shown game.png && break
    sleep 0.2
done
row_shown game.png || fail "the game does not show the painted level"
settled_shot playing.png
# shellcheck disable=SC2086
differs checked.png playing.png $panel || fail "the panel does not show the game playing"
xdotool mousemove $((GAME_X + 5)) $((GAME_Y + 5))
xdotool windowfocus --sync "$window"
press Escape
for _ in $(seq 100); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end on Escape"
GAME_PID=""
expect_clean_log
settled_shot came-back.png
# shellcheck disable=SC2086
differs playing.png came-back.png $panel || fail "the editor showed nothing when the game ended"
kill -0 "$EDITOR_PID" 2>/dev/null || fail "the editor is gone"
kill "$EDITOR_PID"
echo ok
