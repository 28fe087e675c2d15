#!/bin/sh
# Tarvolin side by side with a peer game, Debian's LBreakout2, in the same X
# server (Xvfb, 1280 x 800 at 24 bits, started here and stopped again), each
# at its default window size: a minute in the main menu and a minute in play
# each, one game at a time. Tarvolin plays with the computer player;
# LBreakout2 plays the first level of its original set with no one at the
# controls (its ball waits on the paddle or flies; the game draws its play
# screen either way). Prints the CPU seconds of each game's process and of
# the X server, read from /proc, as a table with the ratios, and leaves
# screenshots of each phase in <build>/peer-results/.
# Usage: bench/peer.sh BUILD_FOLDER   (make bench-peer runs it on build/)
# PEER_SECONDS in the environment changes the length of each phase.
set -eu

build=$(cd "$1" && pwd)
run=$build/run
seconds=${PEER_SECONDS:-60}
lbreakout2=/usr/games/lbreakout2
out=$build/peer-results
[ -x "$lbreakout2" ] || { echo "peer.sh: $lbreakout2 is missing (make bench-peer installs it)" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out/tarvolin" "$out/home"
cd "$out"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>display.txt 2>xvfb.txt &
xvfb=$!
game=
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; kill "$xvfb" 2>/dev/null' EXIT
for _ in $(seq 100); do
    [ -s display.txt ] && break
    sleep 0.1
done
export DISPLAY=":$(cat display.txt)" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# LBreakout2 keeps its settings and scores under the home folder.
export HOME="$out/home"
ticks=$(getconf CLK_TCK)

# CPU time of a process so far, in clock ticks: user plus system.
cpu() {
    sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'
}

# phase NAME: the game's and the X server's CPU ticks over the phase.
phase() {
    game0=$(cpu "$game")
    x0=$(cpu "$xvfb")
    sleep "$seconds"
    kill -0 "$game" 2>/dev/null || { echo "peer.sh: the game ended during $1" >&2; exit 1; }
    echo "$1 $(($(cpu "$game") - game0)) $(($(cpu "$xvfb") - x0))" >>cpu.txt
    import -window root "$1.png"
}

window_of() {
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

# Keys reach the window under the pointer; a key is held over a few frames.
press() {
    xdotool keydown "$1"
    sleep 0.1
    xdotool keyup "$1"
    sleep 1.5
}

stop_game() {
    kill "$game"
    wait "$game" 2>/dev/null || true
    game=
}

echo "Tarvolin: ${seconds} s in the main menu, ${seconds} s in play (computer player)..."
cd tarvolin
ln -s "$run/data" data
echo "ComputerPlayer=true" >tarvolin.cfg
"$run/tarvolin" >stdout.txt 2>stderr.txt &
game=$!
cd "$out"
window=$(window_of "$game")
xdotool mousemove 5 5
xdotool windowfocus --sync "$window"
sleep 3
phase tarvolin-menu
# "New Game", then the serve.
press space
press space
phase tarvolin-play
stop_game

echo "LBreakout2: ${seconds} s in the main menu, ${seconds} s in play..."
"$lbreakout2" >lbreakout2.txt 2>&1 &
game=$!
window_of "$game" >/dev/null
sleep 4
phase lbreakout2-menu
# "Local Game", then "Start Original Set", where its default 640 x 480
# window shows them.
xdotool mousemove 176 268 click 1
sleep 1.5
xdotool mousemove 182 279 click 1
sleep 3
phase lbreakout2-play
stop_game

echo
echo "CPU seconds over ${seconds} s in the same Xvfb (1280 x 800 x 24), one game at a time:"
echo
echo "| Phase | Tarvolin | LBreakout2 | Tarvolin / LBreakout2 | X server with Tarvolin | X server with LBreakout2 |"
echo "|---|---:|---:|---:|---:|---:|"
awk -v ticks="$ticks" '
    { game[$1] = $2 / ticks; x[$1] = $3 / ticks }
    function row(what, a, b) {
        printf "| %s | %.2f s | %.2f s | %s | %.2f s | %.2f s |\n", what, game[a], game[b],
            (game[b] > 0 ? sprintf("%.2f", game[a] / game[b]) : "-"), x[a], x[b]
    }
    END {
        row("Main menu", "tarvolin-menu", "lbreakout2-menu")
        row("Play", "tarvolin-play", "lbreakout2-play")
    }' cpu.txt
echo
echo "Target: Tarvolin / LBreakout2 at most 0.50 in both phases."
echo "Screenshots at the end of each phase, and the figures (clock ticks): $out"
