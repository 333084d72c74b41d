#!/usr/bin/env bash
# Start-up: the time from starting the program to its first drawn frame on the screen (the
# sign-in screen of a new player; not the black fill the window shows as it opens), as a multiple
# of the same time for bench/startup_reference (a window drawn in software and nothing else),
# each the best of several runs on one xvfb server with a fresh data folder; then the file
# calls the program makes before its first frame, counted with strace; and a screenshot of the
# program's window taken when its clock stops (build-release/startup_first_frame.xwd, or the
# folder STARTUP_SHOT_DIR names), to show what the clock timed.
#
#   bench/program_startup.sh [program] [reference] [runs]
#
# Both default to the release build of play.sh (build-release/bin/dravo-cards and
# build-release/bench/startup_reference). Each program reports its first drawn frame when
# DRAVO_FIRST_FRAME_REPORT holds the nanosecond it was started at, and the game then ends.
set -euo pipefail
cd "$(dirname "$0")/.."

program=$(realpath "${1:-build-release/bin/dravo-cards}")
reference=$(realpath "${2:-build-release/bench/startup_reference}")
runs=${3:-7}
for p in "$program" "$reference"; do
    [ -x "$p" ] || { echo "no program at $p (build it with ./play.sh first)" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs inside one xvfb server: each program $runs times, alternating, each start in a fresh
# data folder; prints "<which> <milliseconds>" per run.
cat >"$work/runs.sh" <<'INNER'
set -u
program=$1 reference=$2 runs=$3 work=$4
first_frame() {
    local data; data=$(mktemp -d "$work/data.XXXXXX")
    XDG_DATA_HOME="$data" DRAVO_FIRST_FRAME_REPORT=$(date +%s%N) timeout 300 "$@" 2>&1 >/dev/null |
        sed -n 's/^first frame after \([0-9.]*\) ms$/\1/p' | head -1
    rm -rf "$data"
}
for _ in $(seq "$runs"); do
    echo "reference $(first_frame "$reference")"
    echo "program $(first_frame "$program")"
done
INNER
env -u SDL_RENDER_DRIVER -u SDL_FRAMEBUFFER_ACCELERATION -u SDL_VIDEODRIVER -u LIBGL_ALWAYS_SOFTWARE \
    xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$work/runs.sh" "$program" "$reference" "$runs" "$work" \
    >"$work/times"

best() { awk -v w="$1" '$1 == w && $2 != "" { if (b == "" || $2 < b) b = $2 } END { print b }' "$work/times"; }
program_ms=$(best program)
reference_ms=$(best reference)
[ -n "$program_ms" ] || { echo "the program showed no frame" >&2; exit 1; }
[ -n "$reference_ms" ] || { echo "the reference program showed no frame" >&2; exit 1; }
awk -v p="$program_ms" -v r="$reference_ms" 'BEGIN {
    printf "start to first frame: program %.1f ms, software reference %.1f ms: %.2fx (goal at most 1.2x: %s)\n",
        p, r, p / r, p / r <= 1.2 ? "met" : "NOT MET" }'

# The frame the clock stopped at: the program stops on it while xwd reads the screen.
shot_dir=${STARTUP_SHOT_DIR:-$(dirname "$(dirname "$program")")}
if command -v xwd >/dev/null; then
    cat >"$work/shot.sh" <<'INNER'
set -u
program=$1 work=$2 shot=$3
data=$(mktemp -d "$work/data.XXXXXX")
XDG_DATA_HOME="$data" DRAVO_FIRST_FRAME_REPORT=$(date +%s%N) DRAVO_FIRST_FRAME_HOLD=1 "$program" \
    >/dev/null 2>"$work/shot.err" &
pid=$!
# The program stops itself on the frame it reports.
for _ in $(seq 600); do
    grep -q "first frame after" "$work/shot.err" && [ "$(ps -o stat= -p "$pid" | cut -c1)" = T ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
xwd -root -silent >"$shot" 2>/dev/null
kill -CONT "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
INNER
    env -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 800x600x24 -noreset" bash "$work/shot.sh" "$program" "$work" \
        "$shot_dir/startup_first_frame.xwd" && echo "the first frame: $shot_dir/startup_first_frame.xwd"
fi

# File calls before the first frame: everything strace lists up to the report's write.
if command -v strace >/dev/null; then
    data=$(mktemp -d "$work/data.XXXXXX")
    env -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 1024x768x24 -noreset" env XDG_DATA_HOME="$data" \
        DRAVO_FIRST_FRAME_REPORT=$(date +%s%N) strace -f -qq -o "$work/trace" \
        -e trace=%file,getdents64,write timeout 300 "$program" >/dev/null 2>&1 || true
    awk '
        /write\(2, "first frame after/ { done = 1 }
        done { next }
        / (stat|lstat|fstatat|newfstatat|statx|access|faccessat|faccessat2)\(/ { stats++ }
        / (open|openat|openat2|creat)\(/ { opens++ }
        / getdents64\(/ { reads++ }
        / (stat|lstat|fstatat|newfstatat|statx|access|faccessat|faccessat2|open|openat|openat2|creat|getdents64|readlink|readlinkat|mkdir|mkdirat|unlink|unlinkat|rename|renameat|renameat2|chdir|getcwd)\(/ { all++ }
        END { printf "file calls before the first frame: %d (%d stat, %d open, %d folder reads)\n", all, stats, opens, reads }
    ' "$work/trace"
else
    echo "strace is not installed: file calls not counted"
fi
