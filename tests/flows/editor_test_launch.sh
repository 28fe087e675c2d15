# The designer paints a level in the editor and tests it: the editor writes
# data/levels/test.lvl beside itself and starts the game there, which plays
# that level at once.
. "$(dirname "$0")/lib.sh" "$1" "$2"

# The editor writes levels and starts the game under its own folder: give it
# a folder of its own with writable levels and the shipped media.
rm -f data
mkdir -p data/levels editor
cp "$RUN_DIR/tarvedit" "$RUN_DIR/tarvolin" .
for media in images fonts sounds music; do ln -s "$RUN_DIR/data/$media" data/$media; done
cp "$RUN_DIR"/data/levels/level*.txt data/levels/
ln -s "$RUN_DIR/editor/images" editor/images

./tarvedit >editor-stdout.txt 2>&1 &
EDITOR_PID=$!
editor=$(window_of "$EDITOR_PID") || fail "no editor window"
eval "$(xdotool getwindowgeometry --shell "$editor")"
xdotool mousemove $((X + 5)) $((Y + 5))
xdotool windowfocus --sync "$editor"

# Window-relative places of the widgets, from the editor's fixed layout.
click() {
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    sleep 0.3
}
cell() {
    click $((150 + 31 * $1 + 15)) $((61 + 19 * $2 + 9))
}
click 25 54                  # level1.txt in the list
click 226 264                # the first brick of the palette
for column in 0 1 2 3 4 5 6 7 8 9; do cell $column 8; done
shot editor.png

xdotool key F9
GAME_PID=""
for _ in $(seq 50); do
    GAME_PID=$(pgrep -n -f "tarvolin --level=test.lvl" || true)
    [ -n "$GAME_PID" ] && break
    sleep 0.1
done
[ -n "$GAME_PID" ] || fail "the editor started no game"
[ -f data/levels/test.lvl ] || fail "no test.lvl written"
grep -q '^1\.1\.1\.1\.1\.1\.1\.1\.1\.1\.' data/levels/test.lvl || fail "test.lvl lacks the painted row"
sleep 3
shot game.png
grep -qxF "starting application" log.txt || fail "the game did not start in the editor's folder"
grep -q "Unknown level file" log.txt && fail "the game did not find test.lvl"
# The game is not our child (the editor does not wait for it): SDL turns the
# TERM signal into a quit event, and the log shows a clean stop.
kill -TERM "$GAME_PID"
for _ in $(seq 50); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end"
GAME_PID=""
expect_log "stopping application"
kill "$EDITOR_PID"
echo ok
