# "make install" into a temporary prefix: the installed game, started from
# another folder with a home of its own, reaches the main menu and keeps its
# settings and log in the user's folder; the desktop entries are valid.
#   usage: install_prefix.sh <run folder> <scratch folder> <build folder>
BUILD_DIR=$3
. "$(dirname "$0")/lib.sh" "$1" "$2"
cmake --install "$BUILD_DIR" --prefix "$WORK_DIR/prefix" >install.txt 2>&1 ||
    fail "install failed: $(cat install.txt)"
for file in bin/tarvolin share/tarvolin/data/images/arrow.png share/tarvolin/data/levels/level1.txt \
    share/applications/tarvolin.desktop share/doc/tarvolin/LICENSE share/doc/tarvolin/README.md; do
    [ -e "prefix/$file" ] || fail "prefix/$file was not installed"
done
if [ -e "$BUILD_DIR/run/tarvedit" ]; then
    [ -e prefix/bin/tarvedit ] || fail "no tarvedit"
    desktop-file-validate prefix/share/applications/tarvedit.desktop || fail "tarvedit.desktop"
fi
desktop-file-validate prefix/share/applications/tarvolin.desktop || fail "tarvolin.desktop"

mkdir home elsewhere
export HOME="$WORK_DIR/home" XDG_CONFIG_HOME="$WORK_DIR/home/config"
cd elsewhere
"$WORK_DIR/prefix/bin/tarvolin" >../stdout.txt 2>../stderr.txt &
GAME_PID=$!
cd ..
window=$(window_of "$GAME_PID") || fail "no window for the installed game"
xdotool mousemove 5 5
xdotool windowfocus --sync "$window"
sleep 1.5
game_shot menu.png
lit menu.png 20 63 || fail "the installed game shows no main menu"
# Options, then their "Exit" row: the settings are saved.
press Down
press space
sleep 0.3
press Up
press space
sleep 0.3
press Escape
expect_exit 0
[ -f home/config/tarvolin/tarvolin.cfg ] || fail "no settings in the user's folder"
grep -qxF "starting application" home/config/tarvolin/log.txt || fail "no log in the user's folder"
[ -z "$(ls elsewhere)" ] || fail "files written where the game was started: $(ls elsewhere)"
[ -e prefix/share/tarvolin/tarvolin.cfg ] && fail "settings written into the installed data"
echo "ok"
