#!/bin/sh
# Runs the benchmark program (tarvolin-bench) in every way it knows and prints
# the tables of figures that docs/performance.md keeps:
#   - instructions of each frame of each scene, counted by callgrind inside
#     MeasuredFrame only, so the figures repeat on a busy machine: mean,
#     median, 99th percentile and worst frame of the steady frames, the worst
#     of a cold start (the scene's first 30 frames included), and their
#     ratios to the floor;
#   - the real desktop frame: the menu and busy play in a real X window
#     (Xvfb, started here and stopped again) at 24 and at 16 bits a pixel,
#     three times enlarged;
#   - instructions of the audio thread (music decoding and mixing) per 16 ms
#     of busy play, with each shipped track and with sound effects only;
#   - peak heap (massif) and peak resident memory (GNU time) of a paced play
#     session with music, and its time to the first main-menu frame;
#   - wall time per frame (Google Benchmark), an indication only.
# Usage: bench/run.sh BUILD_FOLDER   (make bench runs it on build/)
# FRAMES, AUDIO_SECONDS and SESSION_SECONDS in the environment change the
# run's length.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
bench=$build/bench/tarvolin-bench
out=$build/bench-results
frames=${FRAMES:-1000}
audio_seconds=${AUDIO_SECONDS:-10}
seconds=${SESSION_SECONDS:-60}
# The first frames of a scene, counted apart as its cold start.
cold=30
# The console: 200 MHz, one frame every 16 ms.
budget=3200000

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
rm -rf "$out"
mkdir -p "$out"
# The program's log.txt lands here too.
cd "$out"

# count NAME SCENE [SCALE]: the frames of one scene, each counted on its own,
# into frames.NAME, and its figures into instructions.txt. The command before
# it (a display to run under) comes from $run_under.
run_under=
count() {
    name=$1
    shift
    # One dump after each measured frame, all in one file: each dump's
    # totals are one frame's instructions.
    $run_under valgrind --tool=callgrind --callgrind-out-file="callgrind.$name" \
        --toggle-collect='MeasuredFrame(*' --dump-after='MeasuredFrame(BenchApp&)' \
        --combine-dumps=yes "$bench" count "$1" $((frames + cold)) ${2:-} >"count.$name.log" 2>&1
    awk '/^desc: Trigger: --dump-after/ {frame = 1} /^totals:/ {if (frame) print $2; frame = 0}' \
        "callgrind.$name" >"frames.$name"
    cold_worst=$(sort -n "frames.$name" | tail -1)
    tail -n +$((cold + 1)) "frames.$name" | sort -n | awk -v scene="$name" -v cold="$cold_worst" '
        {count[NR] = $1; sum += $1}
        END {
            p99 = int(NR * 0.99); if (p99 < NR * 0.99) p99++
            printf "%s %d %d %d %d %d %d\n", scene, NR, sum / NR, count[int((NR + 1) / 2)], count[p99], count[NR], cold
        }' >>instructions.txt
}

echo "Counting instructions of each frame ($cold cold and $frames steady frames a scene)..."
for scene in floor floor-noclear scaled menu options play menu-picture options-picture play-picture; do
    count "$scene" "$scene"
done

echo "Counting the real desktop frame in an X window (Xvfb, 1280 x 800, x3)..."
# xvfb-run starts a server of that depth for the one command and stops it.
in_xvfb() { xvfb-run -a -s "-screen 0 1280x800x$depth -nolisten tcp" "$@"; }
export SDL_VIDEODRIVER=x11
run_under=in_xvfb
for depth in 24 16; do
    count "window$depth-menu" menu-picture 3
    count "window$depth-play" play-picture 3
done
run_under=
export SDL_VIDEODRIVER=dummy

# callgrind_annotate does not add up combined dumps right: the profile of the
# busy play frame comes from a run of its own.
valgrind --tool=callgrind --callgrind-out-file=callgrind.play-profile \
    --toggle-collect='MeasuredFrame(*' "$bench" count play-picture "$frames" >count.play-profile.log 2>&1
callgrind_annotate --inclusive=no callgrind.play-profile >play-self.txt 2>/dev/null
callgrind_annotate --inclusive=yes callgrind.play-profile >play-inclusive.txt 2>/dev/null

echo "Counting the audio thread's instructions ($audio_seconds s of busy play a track)..."
tracks=$(ls "$here/../data/music" | sort)
for track in none $tracks; do
    # The program zeroes and dumps the counts from the audio thread itself,
    # so the dump that holds its post-mix hook is that thread's.
    valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="audio.$track" \
        "$bench" audio "$track" "$audio_seconds" >"audio.$track.log" 2>&1
    dump=$(grep -l 'MeasureMixing' "audio.$track".*-* | head -1)
    total=$(sed -n 's/^totals: //p' "$dump")
    mixed=$(sed -n 's/^mixed_ms //p' "audio.$track.log")
    frame=$(sed -n 's/^frame_ms //p' "audio.$track.log")
    echo "$track $total $mixed $frame" >>audio.txt
done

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

grouped='function grouped(n,   s) {
    s = sprintf("%d", n)
    while (s ~ /[0-9][0-9][0-9][0-9]/) sub(/[0-9][0-9][0-9]($|,)/, ",&", s)
    return s
}'

echo
echo "Instructions per frame ($frames steady frames a scene after $cold cold ones):"
echo
echo "| Scene | Mean | Median | 99th percentile | Worst | Cold worst | Mean / floor | Worst / floor | Cold worst / floor | Share of the console's frame budget (mean, worst) | Wall time per frame (this machine) |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
awk -v budget="$budget" "$grouped"'
    FNR == NR { if ($1 ~ /^"Frame\//) { split($1, part, "[/\"]"); wall[part[3]] = $3 } ; next }
    { mean[$1] = $3; median[$1] = $4; p99[$1] = $5; worst[$1] = $6; cold[$1] = $7; order[++n] = $1 }
    END {
        names["floor"] = "floor (SDL clear and flip)"
        names["floor-noclear"] = "floor without the clear (flip only)"
        names["scaled"] = "floor, window x3 (clear and enlarged flip, 16-bit dummy display)"
        names["menu"] = "main menu, no picture (cleared)"
        names["options"] = "options menu, no picture (cleared)"
        names["play"] = "busy play frame, no picture (cleared)"
        names["menu-picture"] = "main menu over its menu.png (as shipped)"
        names["options-picture"] = "options menu over its menu.png (as shipped)"
        names["play-picture"] = "busy play frame over its background.png (as shipped)"
        names["window24-menu"] = "real window, 24-bit X display, x3: main menu"
        names["window24-play"] = "real window, 24-bit X display, x3: busy play frame"
        names["window16-menu"] = "real window, 16-bit X display, x3: main menu"
        names["window16-play"] = "real window, 16-bit X display, x3: busy play frame"
        floor_ = mean["floor"]
        for (i = 1; i <= n; ++i) {
            s = order[i]
            desktop = s ~ /^(window|scaled)/
            printf "| %s | %s | %s | %s | %s | %s | %.2f | %.2f | %.2f | %s | %s |\n", names[s],
                grouped(mean[s]), grouped(median[s]), grouped(p99[s]), grouped(worst[s]),
                grouped(cold[s]), mean[s] / floor_, worst[s] / floor_, cold[s] / floor_,
                desktop ? "(desktop only)" : sprintf("%.1f %%, %.1f %%", 100 * mean[s] / budget, 100 * worst[s] / budget),
                (s in wall) ? sprintf("%.0f µs", wall[s]) : "not timed"
        }
    }' FS=, wall.csv FS=' ' instructions.txt
echo
echo "The share takes one x86 instruction as one cycle of the console's 200 MHz ARM"
echo "(3.2 M cycles a 16 ms frame): only a proxy. The ARM has no FPU, so float-heavy"
echo "code costs far more there. The scenes without a picture are a game started"
echo "with a skin that has no background pictures: its screens are drawn on a"
echo "cleared screen."
echo
echo "| Target | Limit | Measured | |"
echo "|---|---:|---:|---|"
awk -v budget="$budget" "$grouped"'
    { mean[$1] = $3; worst[$1] = $6; cold[$1] = $7 }
    function row(what, limit, met, shown) {
        printf "| %s | at most %s | %s | %s |\n", what, limit, shown, met ? "met" : "not met"
    }
    function ratio(what, limit, value) { row(what, limit, value / f <= limit + 0, sprintf("%.2f", value / f)) }
    function count(what, limit, value) { row(what, grouped(limit), value <= limit, grouped(value)) }
    END {
        f = mean["floor"]
        ratio("Main menu, mean / floor", "1.5", mean["menu"])
        ratio("Main menu over its picture, mean / floor", "1.5", mean["menu-picture"])
        ratio("Options menu, mean / floor", "1.5", mean["options"])
        ratio("Options menu over its picture, mean / floor", "1.5", mean["options-picture"])
        ratio("Busy play frame, mean / floor", "2.0", mean["play"])
        ratio("Busy play frame over its picture, mean / floor", "2.0", mean["play-picture"])
        ratio("Busy play frame, worst / floor", "2.5", worst["play"])
        ratio("Busy play frame over its picture, worst / floor", "2.5", worst["play-picture"])
        ratio("Busy play frame, cold worst / floor", "3.0", cold["play"])
        ratio("Busy play frame over its picture, cold worst / floor", "3.0", cold["play-picture"])
        ratio("Main menu, cold worst / floor", "3.0", cold["menu"])
        ratio("Main menu over its picture, cold worst / floor", "3.0", cold["menu-picture"])
        ratio("Options menu, cold worst / floor", "3.0", cold["options"])
        ratio("Options menu over its picture, cold worst / floor", "3.0", cold["options-picture"])
        row("Busy play frame, mean share of the frame budget", "10 %", 100 * mean["play"] / budget <= 10,
            sprintf("%.1f %%", 100 * mean["play"] / budget))
        count("Real window, 24-bit display, x3: busy play frame, mean", 1500000, mean["window24-play"])
        count("Real window, 24-bit display, x3: main menu, mean", 1200000, mean["window24-menu"])
    }' instructions.txt
echo
echo "Audio thread (SDL_mixer: music decoding and mixing) during busy play paced at 16 ms a frame,"
echo "$audio_seconds s a track:"
echo
echo "| Sound | Instructions per 16 ms of play | Share of the console's frame budget | Sound mixed | Frame period kept |"
echo "|---|---:|---:|---:|---:|"
awk -v budget="$budget" "$grouped"'
    {
        per = $2 * 16 / $3
        name = $1 == "none" ? "sound effects only (no music)" : "music " $1 " and sound effects"
        printf "| %s | %s | %.1f %% | %.0f ms | %.1f ms |\n", name, grouped(per), 100 * per / budget, $3, $4
    }' audio.txt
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
