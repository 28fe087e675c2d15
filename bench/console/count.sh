#!/bin/sh
# The ARM build's instruction counts, without the console: runs programs of
# the console build under qemu-arm with the insn_count plugin (built here
# with the host's C compiler) and prints
#   - ARM instructions per frame of each benchmark scene (tarvolin-bench
#     count), split into the program's own code, its software floating-point
#     and integer-division routines, and the shared libraries: the main
#     thread's counts for 100 and for 300 frames, the difference divided by
#     200, so start-up and loading drop out;
#   - the floating-point work of a ball's step (float_cost, built here with
#     the cross compiler): instructions per repetition, the loop's own taken
#     off;
#   - the music: instructions per second of sound when SDL_mixer plays each
#     shipped track (music_cost, built here with the cross compiler against
#     the sysroot), all threads counted, less a run that mixes the same
#     seconds without music; with libmikmod's standard mixer, which the
#     console's start-up chooses, and with the high-quality mixer SDL_mixer
#     sets (the desktop's).
#   usage: bench/console/count.sh [console build folder]   (make console-bench)
set -eu
BUILD=$(cd "${1:-build-console}" && pwd)
HERE=$(cd "$(dirname "$0")" && pwd)
SYSROOT=$BUILD/sysroot
BENCH=$BUILD/bench/tarvolin-bench
OUT=$BUILD/bench-console
mkdir -p "$OUT"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

[ -x "$BENCH" ] || { echo "no $BENCH: build the console build first" >&2; exit 1; }
cc -shared -fPIC -O2 -o "$OUT/insn_count.so" "$HERE/insn_count.c"
arm-linux-gnueabi-gcc -O2 -march=armv4t -mtune=arm920t -o "$OUT/float_cost" "$HERE/float_cost.c" -lm
arm-linux-gnueabi-gcc -O2 -march=armv4t -mtune=arm920t -D_GNU_SOURCE=1 -D_REENTRANT \
    -I"$SYSROOT/usr/include/SDL" -I"$SYSROOT/usr/include" -o "$OUT/music_cost" "$HERE/music_cost.c" \
    -L"$SYSROOT/usr/lib/arm-linux-gnueabi" \
    -Wl,-rpath-link,"$SYSROOT/lib/arm-linux-gnueabi:$SYSROOT/usr/lib/arm-linux-gnueabi:$SYSROOT/usr/lib/arm-linux-gnueabi/pulseaudio" \
    -lSDL_mixer -lSDL -lmikmod
MUSIC=$(cd "$HERE/../../data/music" && pwd)

# The plugin's lines of one run, in threads.txt.
run() {
    qemu-arm -L "$SYSROOT" -plugin "$OUT/insn_count.so" "$@" 2> threads.txt > output.txt
}

# The main thread's counts "all float divide libraries" of the last run. A
# program's short-lived children (the console layer's module commands) print
# copies of the counts taken when they split off: the program's own line has
# the largest count.
main_thread() {
    awk '/^insn_count pid [0-9]+ thread 0: / && $6 > max { max = $6; line = $6 " " $8 " " $10 " " $12 }
         END { print line }' threads.txt
}

cd "$OUT"
echo "| Scene | ARM instructions per frame | program's own code | floating-point routines | integer division | shared libraries |"
echo "|---|---:|---:|---:|---:|---:|"
for scene in floor menu options play; do
    run "$BENCH" count "$scene" 100
    short=$(main_thread)
    run "$BENCH" count "$scene" 300
    long=$(main_thread)
    echo "$short $long" | awk -v scene="$scene" '{
        all = ($5 - $1) / 200; fp = ($6 - $2) / 200; div = ($7 - $3) / 200; lib = ($8 - $4) / 200
        printf "| %s | %d | %d | %d | %d | %d |\n", scene, all, all - fp - div - lib, fp, div, lib }'
done

echo
echo "| Floating-point work | ARM instructions each |"
echo "|---|---:|"
per_repetition() {
    run ./float_cost "$1" 10000
    short=$(main_thread | cut -d' ' -f1)
    run ./float_cost "$1" 20000
    long=$(main_thread | cut -d' ' -f1)
    echo $(((long - short) / 10000))
}
loop=$(per_repetition loop)
for piece in move fmodf; do
    echo "| $piece | $(($(per_repetition "$piece") - loop)) |"
done

# Every thread's instructions of the last run, added up.
all_threads() {
    awk '/^insn_count pid [0-9]+ thread [0-9]+: / { sum += $6 } END { printf "%d\n", sum }' threads.txt
}

echo
echo "| Track | Size | ARM instructions per second of sound, as the console plays it (libmikmod's standard mixer; target: at most 20 M) | with SDL_mixer's high-quality mixer (the desktop's) |"
echo "|---|---:|---:|---:|"
for track in $(ls "$MUSIC" | sort); do
    figures=""
    for mode in play-console play; do
        run ./music_cost "$MUSIC/$track" "$mode"
        played=$(all_threads)
        seconds=$(cat output.txt)
        run ./music_cost "$MUSIC/$track" "$seconds"
        silent=$(all_threads)
        mixed=$(cat output.txt)
        figures="$figures $(echo "$played $seconds $silent $mixed" | awk '{ printf "%d", $1 / $2 - $3 / $4 }')"
    done
    echo "$track $(wc -c < "$MUSIC/$track") $figures" | awk '{
        printf "| %s | %d KB | %.1f M | %.1f M |\n", $1, $2 / 1024, $3 / 1e6, $4 / 1e6 }'
done
