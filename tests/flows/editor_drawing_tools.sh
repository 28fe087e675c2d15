# A designer paints a symmetric level with the tools: a rectangle of one
# brick (R), its inside filled with another (F), a pair of bricks in mirror
# mode (M), and the rectangle selected (S), copied, flipped (H) and pasted
# on the other side; then saves it, checks it (F8, the stand-in game of
# editor_lib.sh), and the saved file is compared byte for byte with the
# level expected.
FLOWS=$(cd "$(dirname "$0")" && pwd)
. "$FLOWS/lib.sh" "$1" "$2"
. "$FLOWS/editor_lib.sh"

editor_folder
level=data/levels/level$(next_level).txt
start_editor

first_brick
keys r
drag_cells 1 1 4 3
second_brick
keys f
cell 2 2
first_brick
keys m
keys p
cell 0 6
keys m
keys s
drag_cells 1 1 4 3
keys ctrl+c
keys ctrl+v
keys h
xdotool mousemove $((X + $(cell_x 15))) $((Y + $(cell_y 1)))
sleep 0.3
shot pasting.png
cell 15 1
keys ctrl+s
[ -f "$level" ] || fail "the level was not saved as $level"

# Rows of 20 cells, two characters each: the rectangle and its mirror image.
empty=$(printf '..%.0s' $(seq 20))
edge=$(printf '..1.1.1.1.%s1.1.1.1...' "$(printf '..%.0s' $(seq 10))")
inside=$(printf '..1.2.2.1.%s1.2.2.1...' "$(printf '..%.0s' $(seq 10))")
pair=$(printf '1.%s1.' "$(printf '..%.0s' $(seq 18))")
track=$(ls data/music | head -1)
printf '%s\r\n' "$empty" "$edge" "$inside" "$edge" "$empty" "$empty" "$pair" "$empty" \
    "$empty" "$empty" ":" "$track" >expected.lvl
cmp "$level" expected.lvl || { diff "$level" expected.lvl >&2; fail "the saved level differs"; }

keys F8
for _ in $(seq 80); do
    grep -q -- '--check-level=/.*/check.lvl' calls.txt 2>/dev/null && [ -f checked.lvl ] && break
    sleep 0.1
done
grep -qx -- "--check-level=/.*/check.lvl --check-runs=5" calls.txt || fail "no check started"
sleep 3
shot checked.png
cmp -s checked.lvl "$level" || fail "check.lvl is not the level in the grid"
import -window "$editor" editor.png
kill "$EDITOR_PID"
echo ok
