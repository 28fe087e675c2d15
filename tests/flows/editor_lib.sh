# Helpers for the editor's flows: a folder of the editor's own (it edits the
# levels of its data folder and starts the game from its program folder), a
# stand-in game for
# the modes the editor starts it in, and clicks at the places of the
# editor's fixed layout.
#   usage: . lib.sh <run folder> <scratch folder>; . editor_lib.sh

# The editor, the shipped media and levels; "tarvolin" is the stand-in, or
# with "real" the game program itself.
editor_folder() {
    rm -f data
    mkdir -p data/levels editor
    cp "$RUN_DIR/tarvedit" .
    for media in images fonts sounds music; do ln -s "$RUN_DIR/data/$media" data/$media; done
    cp "$RUN_DIR"/data/levels/level*.txt data/levels/
    ln -s "$RUN_DIR/editor/images" editor/images
    if [ "${1:-}" = real ]; then
        cp "$RUN_DIR/tarvolin" .
    else
        write_fake_game
    fi
}

# Stands in for the game's two editor modes: the test launch plays until
# the flow touches "end-game", then reports how it ended; the check prints
# five runs, a moment apart. Each start is recorded in calls.txt, the level
# it was given (by its full path) in played.lvl or checked.lvl.
write_fake_game() {
    cat >tarvolin <<'GAME'
#!/bin/sh
echo "$@" >>calls.txt
echo "Init SDL..."
case "$1" in
--test-level=*)
    cp "${1#--test-level=}" played.lvl
    while [ ! -e end-game ]; do sleep 0.1; done
    rm -f end-game
    echo "test-level result=cleared time=12.5 balls-lost=1 score=980" ;;
--check-level=*)
    cp "${1#--check-level=}" checked.lvl
    for run in 1 2 3 4 5; do
        sleep 0.4
        echo "check run=$run start=$((1000 + run)) result=cleared time=4$run.5 hits=20 untouched=0 since-hit=0.5"
    done ;;
esac
GAME
    chmod +x tarvolin
}

start_editor() {
    # The editor keeps its window's size between runs: here in the scratch
    # folder, so every flow starts from the same layout.
    XDG_CONFIG_HOME=$PWD/config ./tarvedit >editor-stdout.txt 2>&1 &
    EDITOR_PID=$!
    editor=$(window_of "$EDITOR_PID") || fail "no editor window"
    eval "$(xdotool getwindowgeometry --shell "$editor")"
    xdotool mousemove $((X + 5)) $((Y + 5))
    xdotool windowfocus --sync "$editor"
    sleep 0.5
}

# Window-relative places of the widgets.
click() {
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    sleep 0.3
}
cell_x() { echo $((154 + 31 * $1 + 15)); }
cell_y() { echo $((61 + 19 * $1 + 9)); }
cell() {
    click "$(cell_x "$1")" "$(cell_y "$2")"
}
# One stroke along a row: the button goes down on the first cell and up on
# the last.
drag_row() {
    xdotool mousemove $((X + $(cell_x "$2"))) $((Y + $(cell_y "$1"))) mousedown 1
    column=$2
    while [ "$column" -lt "$3" ]; do
        column=$((column + 1))
        sleep 0.05
        xdotool mousemove $((X + $(cell_x "$column"))) $((Y + $(cell_y "$1")))
    done
    sleep 0.05
    xdotool mouseup 1
    sleep 0.3
}
first_brick() { click 280 264; }
second_brick() { click 303 264; }
# One stroke from a cell to another (column, row each), through the cells
# between them on the way.
drag_cells() {
    xdotool mousemove $((X + $(cell_x "$1"))) $((Y + $(cell_y "$2"))) mousedown 1
    sleep 0.05
    xdotool mousemove $((X + $(cell_x "$3"))) $((Y + $(cell_y "$2")))
    sleep 0.05
    xdotool mousemove $((X + $(cell_x "$3"))) $((Y + $(cell_y "$4")))
    sleep 0.05
    xdotool mouseup 1
    sleep 0.3
}
keys() {
    xdotool key "$@"
    sleep 0.4
}

# The next level number the editor gives a new level.
next_level() {
    last=0
    for file in data/levels/level*.txt; do
        number=${file#data/levels/level}
        number=${number%.txt}
        [ "$number" -gt "$last" ] && last=$number
    done
    echo $((last + 1))
}

# The grid row of a level file, as its 40 characters.
row_of() {
    sed -n "$(($2 + 1))p" "$1" | tr -d '\r'
}

# True when two pictures differ in the rectangle (x, y, w, h) of the window.
differs() {
    n=$(compare -metric AE "$1[$5x$6+$((X + $3))+$((Y + $4))]" \
        "$2[$5x$6+$((X + $3))+$((Y + $4))]" null: 2>&1 || true)
    [ "$n" != "0" ]
}
