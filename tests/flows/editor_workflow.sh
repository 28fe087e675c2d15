# The designer's round in the editor: a stroke painted, undone (Ctrl+Z),
# redone (Ctrl+Y) and saved; a click undone after the save; the level
# checked by the game (F8) with the result in the checker panel. The game
# is a stand-in for its check mode (see editor_lib.sh).
FLOWS=$(cd "$(dirname "$0")" && pwd)
. "$FLOWS/lib.sh" "$1" "$2"
. "$FLOWS/editor_lib.sh"

editor_folder
level=data/levels/level$(next_level).txt
start_editor
empty=$(printf '.%.0s' $(seq 40))
stroke="$(printf '1.%.0s' $(seq 5))$(printf '.%.0s' $(seq 30))"

first_brick
drag_row 6 0 4
shot stroke.png
keys ctrl+z
keys ctrl+s
[ "$(row_of "$level" 6)" = "$empty" ] || fail "the undone stroke was saved: $(row_of "$level" 6)"
keys ctrl+y
keys ctrl+s
[ "$(row_of "$level" 6)" = "$stroke" ] || fail "the redone stroke is not one step: $(row_of "$level" 6)"

cell 9 0
keys ctrl+s
[ "$(row_of "$level" 0)" = "$(printf '.%.0s' $(seq 18))1.$(printf '.%.0s' $(seq 20))" ] ||
    fail "the click was not saved: $(row_of "$level" 0)"
keys ctrl+z
keys ctrl+s
[ "$(row_of "$level" 0)" = "$empty" ] || fail "undo after a save did not reach the file"
# A new level starts with the first music track as its name line.
first_track=$(ls data/music | head -1)
[ "$(sed -n 12p "$level" | tr -d '\r')" = "$first_track" ] || fail "no track line $first_track"

shot before-check.png
keys F8
sleep 0.6
shot checking.png
for _ in $(seq 50); do
    [ "$(grep -c -- '--check-level=/.*/check.lvl' calls.txt 2>/dev/null)" = 1 ] && break
    sleep 0.1
done
grep -qx -- "--check-level=/.*/check.lvl --check-runs=5" calls.txt || fail "no check started"
sleep 3
shot checked.png
differs before-check.png checked.png 775 70 $((WIDTH - 780)) $((HEIGHT - 80)) ||
    fail "the checker panel shows no result"
cmp -s checked.lvl "$level" || fail "check.lvl is not the level in the grid"
[ -e data/levels/check.lvl ] && fail "check.lvl was written into the level set"
kill "$EDITOR_PID"
echo ok
