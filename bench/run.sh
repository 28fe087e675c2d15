#!/bin/sh
# Runs the benchmark program (tarvolin-bench) in every way it knows and prints
# the table of figures that docs/performance.md keeps:
#   - instructions per frame of each scene, counted by callgrind inside
#     MeasuredFrame only, so the figure repeats on a busy machine;
#   - peak heap (massif) and peak resident memory (GNU time) of a paced play
#     session with music, and its time to the first main-menu frame;
#   - wall time per frame (Google Benchmark), an indication only.
# Usage: bench/run.sh BUILD_FOLDER   (make bench runs it on build/)
# FRAMES and SESSION_SECONDS in the environment change the run's length.
set -eu

build=$(cd "$1" && pwd)
bench=$build/bench/tarvolin-bench
out=$build/bench-results
frames=${FRAMES:-200}
seconds=${SESSION_SECONDS:-60}
# The console: 200 MHz, one frame every 16 ms.
budget=3200000

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
rm -rf "$out"
mkdir -p "$out"
# The program's log.txt lands here too.
cd "$out"

echo "Counting instructions per frame ($frames frames a scene)..."
for scene in floor scaled menu options play; do
    valgrind --tool=callgrind --callgrind-out-file="callgrind.$scene" \
        --toggle-collect='MeasuredFrame(*' "$bench" count "$scene" "$frames" >"count.$scene.log" 2>&1
    total=$(sed -n 's/^totals: //p' "callgrind.$scene")
    echo "$scene $((total / frames))" >>instructions.txt
done
callgrind_annotate --inclusive=no callgrind.play >play-self.txt 2>/dev/null
callgrind_annotate --inclusive=yes callgrind.play >play-inclusive.txt 2>/dev/null

echo "Peak heap of a ${seconds} s play session (massif)..."
valgrind --tool=massif --massif-out-file=massif.out "$bench" session "$seconds" >session-massif.log 2>&1
heap=$(awk -F= '/^mem_heap_B=/ {b = $2} /^mem_heap_extra_B=/ {t = b + $2; if (t > peak) peak = t}
                END {print peak + 0}' massif.out)

echo "Peak resident memory and start-up time of a ${seconds} s play session..."
/usr/bin/time -v "$bench" session "$seconds" >session.log 2>time.log
rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' time.log)
startup=$(sed -n 's/^startup_ms //p' session.log)
loading=$(sed -n 's/^loading_ms //p' session.log)
played=$(sed -n 's/^played_frames //p' session.log)
level=$(sed -n 's/^highest_level //p' session.log)

echo "Wall time per frame (Google Benchmark)..."
"$bench" --benchmark_format=csv --benchmark_min_time=1 >wall.csv 2>wall.log

echo
echo "| Scene | Instructions per frame | Ratio to the floor frame | Share of the console's frame budget | Wall time per frame (this machine) |"
echo "|---|---:|---:|---:|---:|"
awk -v budget="$budget" '
    function grouped(n,   s) {
        s = sprintf("%d", n)
        while (s ~ /[0-9][0-9][0-9][0-9]/) sub(/[0-9][0-9][0-9]($|,)/, ",&", s)
        return s
    }
    FNR == NR { if ($1 ~ /^"Frame\//) { split($1, part, "[/\"]"); wall[part[3]] = $3 } ; next }
    { count[$1] = $2; order[++n] = $1 }
    END {
        names["floor"] = "floor (clear and flip)"; names["menu"] = "main menu"
        names["scaled"] = "floor, window x3 (clear and enlarged flip)"
        names["options"] = "options menu"; names["play"] = "busy play frame"
        for (i = 1; i <= n; ++i) {
            s = order[i]
            printf "| %s | %s | %.2f | %.1f %% | %s |\n", names[s], grouped(count[s]),
                count[s] / count["floor"], 100 * count[s] / budget,
                (s in wall) ? sprintf("%.0f µs", wall[s]) : "not timed"
        }
    }' FS=, wall.csv FS=' ' instructions.txt
echo
echo "The share takes one x86 instruction as one cycle of the console's 200 MHz ARM"
echo "(3.2 M cycles a 16 ms frame): only a proxy. The ARM has no FPU, so float-heavy"
echo "code costs far more there. Target: the busy play frame at most 10 % (320 k)."
echo
echo "| Play session (${seconds} s of play, music on, computer player) | Figure | Target or limit |"
echo "|---|---:|---|"
awk -v heap="$heap" -v rss="$rss" -v startup="$startup" -v loading="$loading" \
    -v played="$played" -v level="$level" 'BEGIN {
    printf "| Peak heap (massif: requested plus allocator overhead) | %.2f MB | under 8 MB |\n",
        heap / 1048576
    printf "| Peak resident memory (GNU time, desktop libraries) | %.1f MB | the console leaves about 23 MB |\n",
        rss / 1024
    printf "| Start to the first main-menu frame | %d ms | |\n", startup
    printf "| of which the loading screen (six 100 ms waits by design) | %d ms (%.0f %%) | |\n",
        loading, 100 * loading / startup
    printf "| Frames played, highest level reached | %d, level %d | |\n", played, level
}'
echo
echo "Where the busy play frame's instructions go ($frames frames; self cost of the top functions):"
grep -E '^ *[0-9,]+ \(' play-self.txt | sed -n '2,16p' | cut -c1-160
echo
echo "Wall times on: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1), $(nproc) cores"
echo
echo "Results and callgrind files: $out"
