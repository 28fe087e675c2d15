#!/bin/sh
# Runs every fuzz target for the given number of seconds, one after another
# (they would only compete for the cores), each from its seed corpora.
#   fuzz/run.sh <fuzz build folder> <seconds per target>
# Inputs that reach new code are kept in <build>/fuzzrun/<target>/corpus, so
# a later run goes on from there; the seeds in the source tree stay as they
# are. A crash, a sanitizer report, a leak, a failed check or a hang is a
# finding: its input lands in <build>/fuzzrun/<target>/findings/, and the
# script exits 1 after running the remaining targets.
set -u

build=$(cd "$1" && pwd)
seconds=$2
fuzz=$(cd "$(dirname "$0")" && pwd)
corpus=$fuzz/corpus
failed=""
# The editor's level writer syncs every save to disk; its round trips run
# several times faster on a RAM disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

run() {
    target=$1
    shift
    binary=$build/fuzz/$target
    if [ ! -x "$binary" ]; then
        echo "fuzz: $binary is missing" >&2
        failed="$failed $target"
        return
    fi
    work=$build/fuzzrun/$target
    mkdir -p "$work/corpus" "$work/findings"
    # The libraries write log.txt in the working folder; here it is only noise.
    ln -sf /dev/null "$work/log.txt"
    if (cd "$work" &&
        ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$binary" -max_total_time="$seconds" -timeout=10 -max_len=4096 \
                  -artifact_prefix=findings/ -print_final_stats=1 corpus "$@" > fuzz.log 2>&1); then
        echo "fuzz: $target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/fuzz.log" | grep -o '[0-9]*$') runs, no finding"
    else
        tail -n 60 "$work/fuzz.log"
        echo "fuzz: $target: FINDING, see $work/fuzz.log and $work/findings/" >&2
        failed="$failed $target"
    fi
}

run LevelDataFuzzer "$fuzz/../data/levels" "$corpus/levels"
run EditorLevelFuzzer "$fuzz/../data/levels" "$corpus/levels"
run ConfigFileFuzzer "$corpus/config"
run OptionCommandLineFuzzer "$corpus/options/command-line"
run OptionResourceFileFuzzer "$corpus/options/resource-file"

if [ -n "$failed" ]; then
    echo "fuzz: findings in:$failed" >&2
    exit 1
fi
