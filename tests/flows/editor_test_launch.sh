# The designer paints a new level, tests it in the game (F9), paints more
# and saves (Ctrl+S): the level's own file gets both strokes, the test file
# only the first. The test file is a copy in a private temporary folder,
# given to the game by its full path and gone when the game has ended. When
# the game ends, the editor shows how it went. The game is a stand-in for
# its test mode (see editor_lib.sh).
FLOW_SCREEN=1024x768x24
FLOWS=$(cd "$(dirname "$0")" && pwd)
. "$FLOWS/lib.sh" "$1" "$2"
. "$FLOWS/editor_lib.sh"

editor_folder
level=data/levels/level$(next_level).txt
start_editor
# The whole window, grid included, fits the 1024 x 768 screen.
[ $((X + WIDTH)) -le 1024 ] && [ $((Y + HEIGHT)) -le 768 ] ||
    fail "the window ($X,$Y ${WIDTH}x$HEIGHT) does not fit 1024 x 768"

keys ctrl+n
first_brick
for column in 0 1 2 3 4 5 6 7 8 9; do cell $column 8; done
shot painted.png

keys F9
for _ in $(seq 50); do
    [ -f played.lvl ] && break
    sleep 0.1
done
[ -f played.lvl ] || fail "the editor started no game"
test_file=$(sed -n 's/^--test-level=//p' calls.txt)
case "$test_file" in
/*/test.lvl) ;;
*) fail "the game was not started on the full path of a test.lvl: $(cat calls.txt)" ;;
esac
[ -e data/levels/test.lvl ] && fail "test.lvl was written into the level set"

cell 0 2
cell 1 2
keys ctrl+s
[ -f "$level" ] || fail "Ctrl+S wrote no $level"
[ "$(row_of "$level" 8)" = "$(printf '1.%.0s' $(seq 10))$(printf '.%.0s' $(seq 20))" ] ||
    fail "$level lacks the first stroke: $(row_of "$level" 8)"
[ "$(row_of "$level" 2)" = "1.1.$(printf '.%.0s' $(seq 36))" ] || fail "$level lacks the second stroke"
[ "$(row_of played.lvl 2)" = "$(printf '.%.0s' $(seq 40))" ] ||
    fail "test.lvl holds the strokes painted after the test"
[ "$(row_of played.lvl 8)" = "$(row_of "$level" 8)" ] || fail "test.lvl lacks the first stroke"

# The game ends: the editor comes back with the result in its panel.
shot before-end.png
touch end-game
sleep 1.5
shot came-back.png
differs before-end.png came-back.png 775 70 $((WIDTH - 780)) $((HEIGHT - 80)) ||
    fail "the editor showed nothing when the game ended"
[ -e "$test_file" ] && fail "$test_file stayed behind"
[ -e "$(dirname "$test_file")" ] && fail "the test file's folder stayed behind"
kill -0 "$EDITOR_PID" 2>/dev/null || fail "the editor is gone"
kill "$EDITOR_PID"
echo ok
