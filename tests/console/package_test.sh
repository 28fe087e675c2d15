#!/bin/sh
# Unpacks the console's SD-card package and checks what the card gets: the
# folder layout, the data beside the game, the README and licences, and that
# tarvolin.gpe is a 32-bit ARM soft-float program that needs only the SDL 1.2
# family and the C library, as the README says; the README says too that no
# GP2X can run this build.
#   usage: package_test.sh <zip> <source folder> <readelf> <scratch folder>
set -u
ZIP=$1
SOURCE_DIR=$2
READELF=$3
WORK_DIR=$4

# The libraries the README lists: the SDL 1.2 family and the C library (libc,
# libm, libpthread and the dynamic loader, which the C++ runtime's
# thread-local storage calls). The C++ runtime is linked into the program.
LISTED="libSDL-1.2.so.0 libSDL_image-1.2.so.0 libSDL_ttf-2.0.so.0 libSDL_mixer-1.2.so.0
libSDL_gfx.so.15 libc.so.6 libm.so.6 libpthread.so.0 ld-linux.so.3"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

rm -rf "$WORK_DIR"
mkdir -p "$WORK_DIR"
cd "$WORK_DIR" || exit 1
[ -f "$ZIP" ] || { echo "FAIL: no package $ZIP" >&2; exit 1; }
cmake -E tar xf "$ZIP" || { echo "FAIL: $ZIP does not unpack" >&2; exit 1; }

# One folder to copy to the card, nothing beside it.
[ "$(ls -A)" = "tarvolin" ] || fail "the package holds $(ls -A | tr '\n' ' ')instead of one folder tarvolin"
game=tarvolin/tarvolin.gpe
[ -f "$game" ] && [ -x "$game" ] || fail "$game missing or not executable"
[ -s tarvolin/README.txt ] || fail "README.txt missing"
for topic in "Copying" "Controls" "tarvolin.cfg" "log.txt" "mmuhack.o" "ARM EABI" "glibc 2.34" \
    "SDL 1.2" "original firmware cannot start it" "No GP2X can run this build"; do
    grep -q "$topic" tarvolin/README.txt || fail "README.txt says nothing of $topic"
done

# Everything the game reads, as shipped.
diff -r "$SOURCE_DIR/data" tarvolin/data > data.diff || fail "data/ differs from the shipped data: $(head -5 data.diff)"
for licence in "$SOURCE_DIR"/data/fonts/*-LICENSE.txt "$SOURCE_DIR/LICENSE"; do
    [ -e "$licence" ] || continue
    case "$licence" in
    */LICENSE) [ -f tarvolin/LICENSE ] || fail "LICENSE missing" ;;
    *) [ -f "tarvolin/data/fonts/$(basename "$licence")" ] || fail "$(basename "$licence") missing" ;;
    esac
done
unexpected=$(ls -A tarvolin | grep -v -x -e tarvolin.gpe -e data -e README.txt -e LICENSE)
[ -z "$unexpected" ] || fail "unexpected files in the folder: $unexpected"

# A 32-bit ARM EABI program with soft floating point.
"$READELF" -h "$game" > header.txt || fail "$game is no ELF file"
grep -q "Class:.*ELF32" header.txt || fail "$game is not 32-bit: $(grep Class: header.txt)"
grep -q "Machine:.*ARM" header.txt || fail "$game is not for ARM: $(grep Machine: header.txt)"
grep -q "Type:.*EXEC\|Type:.*DYN" header.txt || fail "$game is not a program: $(grep Type: header.txt)"
grep -q "Flags:.*soft-float" header.txt || fail "$game does not use soft floating point: $(grep Flags: header.txt)"

# Only the shared libraries the README lists.
"$READELF" -d "$game" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' > needed.txt
[ -s needed.txt ] || fail "$game lists no shared libraries"
while read -r library; do
    echo "$LISTED" | tr ' ' '\n' | grep -q -x "$library" || fail "$game needs $library, which the README does not list"
done < needed.txt

if [ "$failures" -gt 0 ]; then
    echo "$failures failed" >&2
    exit 1
fi
echo "package checked: $(tr '\n' ' ' < needed.txt)"
