#!/bin/sh
# The run folder follows the shipped data: a file shipped anew is copied, a
# file that no longer ships goes, and a file a designer changed or made there
# stays in both cases.
#   usage: sync_run_folder_test.sh <sync script> <scratch folder>
set -u
SYNC=$1
WORK=$2
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
sync() {
    cmake -DSOURCE_DIR="$WORK/source" -DRUN_DIR="$WORK/run" -DSTAMP_DIR="$WORK/shipped" \
        -P "$SYNC" || fail "the sync failed"
}

rm -rf "$WORK"
mkdir -p "$WORK/source/data/music" "$WORK/source/editor/images"
cd "$WORK" || exit 1
echo old > source/data/music/calm.ogg
echo old > source/data/music/drive.ogg
echo level > source/data/level1.txt
echo brick > source/editor/images/brick001.bmp
sync
[ "$(cat run/data/music/calm.ogg)" = old ] || fail "a shipped file was not copied"

# The tracks change their kind; a designer changed one of the old ones.
echo mine > run/data/music/drive.ogg
echo designed > run/data/level2.txt
rm source/data/music/calm.ogg source/data/music/drive.ogg source/editor/images/brick001.bmp
echo new > source/data/music/calm.xm
echo level-changed > source/data/level1.txt
sync
[ -e run/data/music/calm.ogg ] && fail "a file that no longer ships stayed"
[ -e run/editor/images/brick001.bmp ] && fail "a picture that no longer ships stayed"
[ "$(cat run/data/music/drive.ogg 2>/dev/null)" = mine ] || fail "a changed file that no longer ships went"
[ "$(cat run/data/music/calm.xm)" = new ] || fail "a new file was not copied"
[ "$(cat run/data/level1.txt)" = level-changed ] || fail "a shipped file was not brought up to date"
[ "$(cat run/data/level2.txt)" = designed ] || fail "a designer's own file was touched"

# Shipped again later, the changed file is the designer's and stays.
echo again > source/data/music/drive.ogg
sync
[ "$(cat run/data/music/drive.ogg)" = mine ] || fail "a designer's file was overwritten"
echo ok
