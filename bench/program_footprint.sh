#!/usr/bin/env bash
# What the program costs while it idles on a machine without a graphics card: starts it below
# xvfb-run with a fresh data folder and SDL left to its own choices, lets it settle, measures
# the processor time it takes while idling for a few seconds, then reads its peak resident
# size (VmHWM) and thread count before telling it to end.
#
#   bench/program_footprint.sh [program] [seconds]
#
# The program defaults to the release build of play.sh (build-release/bin/dravo-cards).
set -euo pipefail
cd "$(dirname "$0")/.."

program=$(realpath "${1:-build-release/bin/dravo-cards}")
seconds=${2:-5}
[ -x "$program" ] || { echo "no program at $program (build it with ./play.sh first)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed" >&2; exit 1; }

data=$(mktemp -d)
runner=
pid=
cleanup() {
    [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null || true
    [ -n "$runner" ] && wait "$runner" 2>/dev/null || true
    rm -rf "$data"
}
trap cleanup EXIT

# No renderer or driver choice from the caller's environment: what a user's machine does.
env -u SDL_RENDER_DRIVER -u SDL_FRAMEBUFFER_ACCELERATION -u SDL_VIDEODRIVER -u LIBGL_ALWAYS_SOFTWARE \
    XDG_DATA_HOME="$data" xvfb-run -a -s "-screen 0 1024x768x24" "$program" >/dev/null 2>&1 &
runner=$!

# The program's process: our binary with our data folder.
for _ in $(seq 200); do
    for candidate in $(pgrep -f "$program" || true); do
        if [ "$(readlink "/proc/$candidate/exe" 2>/dev/null)" = "$program" ] &&
            tr '\0' '\n' <"/proc/$candidate/environ" 2>/dev/null | grep -qx "XDG_DATA_HOME=$data"; then
            pid=$candidate
        fi
    done
    [ -n "$pid" ] && break
    sleep 0.1
done
[ -n "$pid" ] || { echo "the program did not start" >&2; exit 1; }

# User plus system time in clock ticks (fields 14 and 15 of /proc/PID/stat, after the name).
cpu_ticks() { sed 's/^.*) //' "/proc/$pid/stat" | awk '{print $12 + $13}'; }

sleep 2
before=$(cpu_ticks)
sleep "$seconds"
kill -0 "$pid" 2>/dev/null || { echo "the program ended by itself" >&2; exit 1; }
after=$(cpu_ticks)
hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
threads=$(awk '/^Threads:/ {print $2}' "/proc/$pid/status")
printf 'peak memory %d MB (VmHWM %d kB), %d threads\n' $(((hwm + 1023) / 1024)) "$hwm" "$threads"
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "idle: %.2f processor seconds in %s s (%.1f%% of one core)\n", t / hz, s, 100 * t / hz / s }'
