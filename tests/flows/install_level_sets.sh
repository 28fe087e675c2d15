# A new player after "make install" into a temporary prefix, with a home of
# their own: the installed editor, started from an empty folder as the
# desktop entry starts it, shows no error and offers a level set of the
# player's own; "My levels" is made, a level painted and saved into it,
# checked and tested with the installed game. The installed game then offers
# the set in its options; New Game plays it (the painted bricks show) and a
# lost game enters the set's own high-score table.
#   usage: install_level_sets.sh <run folder> <scratch folder> <build folder>
FLOW_SCREEN=2400x800x24
BUILD_DIR=$3
FLOWS=$(cd "$(dirname "$0")" && pwd)
. "$FLOWS/lib.sh" "$1" "$2"
. "$FLOWS/editor_lib.sh"
rm -f data
cmake --install "$BUILD_DIR" --prefix "$WORK_DIR/prefix" >install.txt 2>&1 ||
    fail "install failed: $(cat install.txt)"
[ -e prefix/bin/tarvedit ] || { echo "ok (no editor in this build)"; exit 0; }
desktop-file-validate prefix/share/applications/tarvedit.desktop || fail "tarvedit.desktop"

mkdir -p home empty
export HOME="$WORK_DIR/home" XDG_CONFIG_HOME="$WORK_DIR/home/config" \
    XDG_DATA_HOME="$WORK_DIR/home/data"
sets="$WORK_DIR/home/data/tarvolin/sets"
# As the desktop entry starts it: its Exec line, with the installed programs
# on the path.
exec_line=$(sed -n 's/^Exec=//p' prefix/share/applications/tarvedit.desktop)
[ -n "$exec_line" ] || fail "tarvedit.desktop has no Exec line"
cd empty
# shellcheck disable=SC2086
PATH="$WORK_DIR/prefix/bin:$PATH" $exec_line >../editor-stdout.txt 2>&1 &
EDITOR_PID=$!
cd ..

# The offer comes up over the window, and nothing else does (an error box
# would be titled after the program).
window_named() {
    for w in $(xdotool search --onlyvisible --pid "$EDITOR_PID" 2>/dev/null); do
        xdotool getwindowname "$w" | grep -q -- "$1" && { echo "$w"; return 0; }
    done
    return 1
}
offer=""
for _ in $(seq 50); do
    offer=$(window_named '^Level Set$') && break
    sleep 0.1
done
[ -n "$offer" ] || fail "the installed editor offers no level set of the player's own"
window_named '^tarvedit$' >/dev/null && fail "the installed editor shows an error"
shot offer.png
xdotool windowfocus --sync "$offer"
keys Return
[ -d "$sets/My levels" ] || fail "no set \"My levels\" in $sets"

editor=$(window_named '^Tarvolin Level Editor') || fail "no editor window"
xdotool getwindowname "$editor" | grep -q ' - My levels - ' || fail "the title names no set: $(xdotool getwindowname "$editor")"
eval "$(xdotool getwindowgeometry --shell "$editor")"
xdotool mousemove $((X + 5)) $((Y + 5))
xdotool windowfocus --sync "$editor"
sleep 0.5
panel="775 70 $((WIDTH - 780)) $((HEIGHT - 80))"

# A row of five bricks, saved as the set's first level, with a full row
# below them that every served ball hits: the game lost later has points.
first_brick
for column in 4 5 6 7 8; do cell $column 3; done
drag_row 8 0 19
keys ctrl+s
level="$sets/My levels/level1.txt"
[ -f "$level" ] || fail "Ctrl+S wrote no $level"
[ "$(row_of "$level" 3)" = "........1.1.1.1.1.$(printf '.%.0s' $(seq 22))" ] ||
    fail "$level lacks the painted row: $(row_of "$level" 3)"
[ "$(row_of "$level" 8)" = "$(printf '1.%.0s' $(seq 20))" ] ||
    fail "$level lacks the full row: $(row_of "$level" 8)"
shot painted.png

# Check Level: the installed game checks the level headless; the panel
# shows the runs' summary.
keys F8
for _ in $(seq 600); do
    pgrep -P "$EDITOR_PID" >/dev/null || break
    sleep 0.1
done
pgrep -P "$EDITOR_PID" >/dev/null && fail "the check did not end within 60 s"
sleep 0.5
shot checked.png
# shellcheck disable=SC2086
differs painted.png checked.png $panel || fail "the checker panel shows no result"

# Test Level: the installed game opens its window on the level; Escape
# leaves the run and the editor shows how it ended.
keys F9
GAME_PID=""
for _ in $(seq 100); do
    GAME_PID=$(pgrep -P "$EDITOR_PID" -f -- '--test-level=/.*/test.lvl')
    [ -n "$GAME_PID" ] && break
    sleep 0.1
done
[ -n "$GAME_PID" ] || fail "the editor started no game"
window=$(window_of "$GAME_PID") || fail "no game window"
xdotool windowmove --sync "$window" $((X + WIDTH + 20)) 0
# The painted row: five red bricks (columns 4 to 8 of row 3, 16 x 10 game
# pixels each) between empty cells.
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
    game_shot tested.png "$GAME_PID"
    row_shown tested.png && break
    sleep 0.2
done
row_shown tested.png || fail "the tested game does not show the painted level"
xdotool mousemove $((X + WIDTH + 25)) 5
xdotool windowfocus --sync "$window"
press Escape
for _ in $(seq 100); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$GAME_PID" 2>/dev/null && fail "the tested game did not end on Escape"
GAME_PID=""
sleep 1
shot came-back.png
# shellcheck disable=SC2086
differs checked.png came-back.png $panel || fail "the editor showed nothing when the game ended"
[ -z "$(ls empty)" ] || fail "files written where the editor was started: $(ls empty)"
[ -z "$(ls "$sets/My levels" | grep -v '^level1.txt$')" ] ||
    fail "more than the level in the set: $(ls "$sets/My levels")"
kill "$EDITOR_PID"

# The installed game, started from the empty folder, offers the set in its
# options: Up from "Play Music" goes round to "Exit", then to "Level Set".
cd empty
"$WORK_DIR/prefix/bin/tarvolin" >../game-stdout.txt 2>&1 &
GAME_PID=$!
cd ..
window=$(window_of "$GAME_PID") || fail "no window for the installed game"
xdotool mousemove 5 5
xdotool windowfocus --sync "$window"
sleep 1.5
press Down
press space
press Up
press Up
sleep 0.3
game_shot options-shipped.png
press Right
sleep 0.3
game_shot options-set.png
# The value column of the "Level Set" row (row 9, 20 pixels a row from y 10).
changed=$(compare -metric AE "options-shipped.png[150x20+170+190]" \
    "options-set.png[150x20+170+190]" null: 2>&1 || true)
[ "$changed" != "0" ] || fail "the options show no other level set"
[ "$(bright_count options-set.png 170 190 150 20)" -gt 20 ] || fail "no level set shown"
press Down
press space
config="$WORK_DIR/home/config/tarvolin"
# Leaving the options saves them; a busy machine may take a moment.
wait_for_line "$config/tarvolin.cfg" -xF 'LevelSet="My levels"' ||
    fail "the chosen set is not kept: $(cat "$config/tarvolin.cfg")"

# New Game (the row above Options) plays the set's first level.
press Up
press space
for _ in $(seq 50); do
    game_shot played.png
    row_shown played.png && break
    sleep 0.2
done
row_shown played.png || fail "New Game does not play the set's first level"

# A game lost without touching the paddle enters the set's own table; the
# shipped set's stays unwritten.
xdotool mousemove 5 5
lose_game 0.5
press space
table="$config/scores-My%20levels.cfg"
wait_for_line "$table" '^1\.Score=[1-9]' || fail "no game in the set's table"
grep -q '^2\.' "$table" && fail "more than the one game in the set's table: $(cat "$table")"
grep -qxF '1.Level=1' "$table" || fail "the set's table lacks the level: $(cat "$table")"
press Return
sleep 0.5
game_shot table.png
press space
[ -e "$config/scores.cfg" ] && fail "the shipped set's table was written"
press Escape
press Escape
expect_exit 0
[ -z "$(ls empty)" ] || fail "files written where the game was started: $(ls empty)"
echo ok
