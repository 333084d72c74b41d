#!/usr/bin/env bash
# What the program costs while it idles on a machine without a graphics card. Below one xvfb server
# it first measures the yardstick, bench/startup_reference --loop (a trivial SDL loop waking 60
# times a second with nothing to draw), then starts the program with a fresh data folder and SDL
# left to its own choices and measures the processor time it takes while idling for a few seconds,
# in all (in clock ticks, and finer by the scheduler's count of each thread's nanoseconds on a
# processor) and per busy thread (the sound mixer's among them), with how often the main thread went
# to sleep (its wake-ups and the X server's round trips), at the sign-in of a new player, the main
# menu and the Hearts table waiting for the player to pass, with the peak resident size (sampled
# every 20 ms, and VmHWM) and thread count at the main menu and after the Hearts table; then, in
# three more runs, at the Bridge table waiting for South's call, at a Klondike table waiting for the
# first move and at the Go Fish table waiting for the player to ask, its fish swimming; last, in one
# more run, the peak at the main menu and after a walk through every table of the Games menu (each
# opened, its Getting Started answered with Play, then the next), back at the main menu. Without a
# sound device (no /dev/snd and no sound server) OpenAL mixes to its null output, as the report
# says; DRAVO_SOUND=0 starts the program with sound switched off. DRAVO_BENCH_SMOKE=1 walks only the
# first two tables; DRAVO_FOOTPRINT_GOFISH=1 measures the yardstick, the Hearts table and the Go
# Fish table only. DRAVO_FOOTPRINT_SHOTS=folder saves the screen as a PNG at the end of each idle
# measurement, to see that the program waited where it was meant to. DRAVO_FOOTPRINT_PROFILE=command
# runs the command with the program's process id and the seconds as its arguments while each idle
# measurement runs (a `perf record -p`, or `callgrind_control -i on` and off for a program started
# under DRAVO_FOOTPRINT_WRAP, a command put before the program: valgrind with its options).
#
#   bench/program_footprint.sh [program] [seconds] [reference]
#
# The program defaults to the release build of play.sh (build-release/bin/dravo-cards), the
# reference to the one beside it (build-release/bench/startup_reference).
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."

if [ -z "${DRAVO_FOOTPRINT_INNER:-}" ]; then
    program=$(realpath "${1:-build-release/bin/dravo-cards}")
    seconds=${2:-5}
    reference=$(realpath "${3:-$(dirname "$program")/../bench/startup_reference}")
    [ -x "$program" ] || { echo "no program at $program (build it with ./play.sh first)" >&2; exit 1; }
    for tool in xvfb-run xdotool; do
        command -v $tool >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
    done
    if [ "${DRAVO_SOUND:-1}" = 0 ]; then
        echo "sound: switched off (Sound=0)"
    elif [ ! -d /dev/snd ] && ! { command -v pactl >/dev/null && pactl info >/dev/null 2>&1; }; then
        export ALSOFT_DRIVERS=null
        echo "sound: no sound device here, so OpenAL mixes to its null output"
    fi
    # No renderer or driver choice from the caller's environment: what a user's machine does.
    # -noreset: a server that resets whenever its last client leaves (the reference, a stopped
    # program, a finished xdotool) can turn away the next program connecting during the reset.
    exec env -u SDL_RENDER_DRIVER -u SDL_FRAMEBUFFER_ACCELERATION -u SDL_VIDEODRIVER -u LIBGL_ALWAYS_SOFTWARE \
        DRAVO_FOOTPRINT_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$self" "$program" "$seconds" "$reference"
fi

# Below xvfb from here on.
program=$1 seconds=$2 reference=$3
data=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    rm -rf "$data"
}
trap cleanup EXIT

# User plus system time in clock ticks (fields 14 and 15 of /proc/PID/stat, after the name).
cpu_ticks() { sed 's/^.*) //' "/proc/$pid/stat" | awk '{print $12 + $13}'; }
# Each thread's name and processor ticks.
thread_ticks() {
    local task
    for task in /proc/"$pid"/task/*; do
        printf '%s %s\n' "$(tr ' ' '_' <"$task/comm" 2>/dev/null)" \
            "$(sed 's/^.*) //' "$task/stat" 2>/dev/null | awk '{print $12 + $13}')"
    done
}
# Nanoseconds on a processor of all the threads alive (the first field of each thread's
# schedstat): the scheduler's own count, much finer than the clock ticks above.
run_nanoseconds() { cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { printf "%d\n", t }'; }
# Times the main thread has gone to sleep (its voluntary context switches): each wake-up of an
# idle loop ends in one, as does each round trip to the X server.
main_sleeps() { awk '/^voluntary_ctxt_switches:/ {print $2}' "/proc/$pid/task/$pid/status"; }
# Idle processor time over $seconds, with the busy threads and the main thread's sleeps.
measure() {
    local what=$1 before after sleeps ran
    kill -0 "$pid" 2>/dev/null || { echo "the program ended by itself" >&2; exit 1; }
    before=$(cpu_ticks)
    ran=$(run_nanoseconds)
    sleeps=$(main_sleeps)
    thread_ticks >"$data/threads.before"
    if [ -n "${DRAVO_FOOTPRINT_PROFILE:-}" ]; then
        $DRAVO_FOOTPRINT_PROFILE "$pid" "$seconds" || true
    else
        sleep "$seconds"
    fi
    kill -0 "$pid" 2>/dev/null || { echo "the program ended by itself" >&2; exit 1; }
    after=$(cpu_ticks)
    ran=$(($(run_nanoseconds) - ran))
    sleeps=$(($(main_sleeps) - sleeps))
    thread_ticks >"$data/threads.after"
    if [ -n "${DRAVO_FOOTPRINT_SHOTS:-}" ]; then
        shots=$((${shots:-0} + 1))
        mkdir -p "$DRAVO_FOOTPRINT_SHOTS"
        xwd -root -silent | convert xwd:- "$DRAVO_FOOTPRINT_SHOTS/idle$shots.png" || true
    fi
    awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v w="$what" -v z="$sleeps" -v n="$ran" \
        'BEGIN { printf "idle %s: %.2f processor seconds in %s s (%.2f%% of one core; %.3f%% by the scheduler), the main thread asleep %.1f times a second\n", w, t / hz, s, 100 * t / hz / s, 100 * n / 1e9 / s, z / s }'
    awk -v hz="$(getconf CLK_TCK)" -v s="$seconds" '
        NR == FNR { before[$1 " " FNR] = $2; next }
        { t = $2 - before[$1 " " FNR]; if (t > 0) printf "    thread %-16s %.2f%% of one core\n", $1, 100 * t / hz / s }
    ' "$data/threads.before" "$data/threads.after"
}

# The yardstick.
if [ -x "$reference" ]; then
    "$reference" --loop 2>/dev/null &
    pid=$!
    sleep 2
    measure "reference: a trivial 60 Hz SDL loop with nothing to draw"
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
else
    echo "no reference program at $reference: measuring the program alone"
fi

# Starts the program with a fresh data folder and signs a new player in; the setup wizard's
# Done, then Enter, reach the main menu.
run=0
start_program() {
    run=$((run + 1))
    local home="$data/run$run"
    folder="$home/Dravo Card Games Vol. 2"
    mkdir -p "$folder"
    settings="[Settings]\nFullScreen=0\n"
    [ "${DRAVO_SOUND:-1}" = 0 ] && settings="${settings}Sound=0\n"
    printf "$settings" >"$folder/Zazoruvo.ini"
    XDG_DATA_HOME="$home" ${DRAVO_FOOTPRINT_WRAP:-} "$program" >"$home/program.log" 2>&1 &
    pid=$!
    sample_resident &
    window=
    # Up to three minutes: a sanitized build beside a busy test run can take long to start.
    for _ in $(seq 1800); do
        window=$(xdotool search --name "^$title\$" 2>/dev/null | head -1 || true)
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        if kill -0 "$pid" 2>/dev/null; then
            echo "the program showed no window in three minutes; what it printed:" >&2
        else
            wait "$pid" && status=0 || status=$?
            pid=
            echo "the program ended (status $status) before it showed a window; what it printed:" >&2
        fi
        tail -30 "$home/program.log" >&2
        exit 1
    fi
    sleep 3
}
sign_in() {
    xdotool mousemove --window "$window" 400 300 sleep 0.3 type --delay 60 Sam
    xdotool key Return
    sleep 2
    click 585 485
    sleep 1
    xdotool key Return
    sleep 4
}
stop_program() {
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}
# The game `turns` places right of Hearts on the main menu's wheel; Getting Started's box
# cleared and Play; the table waiting for the player (Hearts: the pass; Bridge: South's call;
# Klondike, through the solitaire chooser: the first move).
open_table() {
    local turns=$1
    for _ in $(seq "$turns"); do
        click 600 320
        sleep 0.8
    done
    click 399 330
    sleep 4
    [ -n "${2:-}" ] && { click $2; sleep 5; }
    click $(((800 - 440) / 2 + 58)) $(((600 - 388) / 2 + 315))
    sleep 0.5
    click $(((800 - 440) / 2 + 218)) $(((600 - 388) / 2 + 360))
    sleep 8
    xdotool mousemove --window "$window" 790 10
    sleep 2
}
title="Dravo Card Games Vol. 2"
click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.3 click 1; }

# The resident size, sampled every 20 ms from the start into $data/rss<run>.max, the largest seen:
# VmHWM alone can read lower than an earlier reading on some kernels, and a short peak between
# two readings would be missed.
sample_resident() {
    local max=0 key value _ file="$data/rss$run.max"
    while kill -0 "$pid" 2>/dev/null; do
        while read -r key value _; do
            if [ "$key" = VmRSS: ]; then
                [ "$value" -gt "$max" ] && { max=$value; echo "$max" >"$file"; }
                break
            fi
        done <"/proc/$pid/status" 2>/dev/null || true
        sleep 0.02
    done
}
# The peak resident size so far (the larger of the samples' and VmHWM) and the thread count.
peak_memory() {
    local hwm sampled threads
    hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
    sampled=$(cat "$data/rss$run.max" 2>/dev/null || echo 0)
    [ "$sampled" -gt "$hwm" ] && hwm=$sampled
    threads=$(awk '/^Threads:/ {print $2}' "/proc/$pid/status")
    printf 'peak memory %s: %d MB (%d kB), %d threads\n' "$1" $(((hwm + 1023) / 1024)) "$hwm" "$threads"
}

gofish_table() {
    start_program
    sign_in
    open_table 2
    measure "at the Go Fish table, waiting for the player (the pond's fish swimming)"
    stop_program
}
if [ -n "${DRAVO_FOOTPRINT_GOFISH:-}" ]; then
    start_program
    sign_in
    open_table 0
    measure "at the Hearts table, waiting for the player"
    stop_program
    gofish_table
    exit 0
fi

# The idle runs; DRAVO_FOOTPRINT_WALK=1 leaves them out.
idle_runs() {
    start_program
    measure "at the sign-in"
    sign_in
    measure "at the main menu"
    peak_memory "at the main menu"
    open_table 0
    measure "at the Hearts table, waiting for the player"
    peak_memory "after the Hearts table"

    stop_program
    start_program
    sign_in
    open_table 16
    measure "at the Bridge table, waiting for the player"
    stop_program
    start_program
    sign_in
    open_table 12 "250 428"
    measure "at the Klondike table, waiting for the player"
    stop_program
    gofish_table
}
[ -n "${DRAVO_FOOTPRINT_WALK:-}" ] || idle_runs

# The walk: every entry of the Games menu in turn, in one process. The menu opens from the menu
# bar, the same at the main menu and at the tables, its game entries 20 pixels apart from Hearts
# down; Main Screen heads it at a table. An entry counts as visited once the window's title names
# its table. Where none opens, a dialog at the middle waits: a chooser of how to play (Crook,
# Pinochle, Memory Match) is answered with its first, a Leave Game prompt with Yes. Solitaire's
# entry opens the chooser of solitaire games, a room without the menu bar that keeps the main
# menu's title: Klondike is opened from it.
walk_names=("Hearts" "Crazy Eights" "Go Fish" "Old Maid" "Poker" "Pitch" "Cribbage" "Crook" "Pinochle"
    "Canasta" "Euchre" "Skat" "Solitaire" "Memory Match" "Spite and Malice" "War" "Bridge" "Gin Rummy"
    "Rummy 500" "Spades" "SpaceFlight" "Tarot" "Cribbage (classic table)")
games_menu() {
    click 80 577
    sleep 0.8
    click 90 "$1"
}
# Waits up to $2 tenths of a second for the window's title to read $1.
title_is() {
    local _
    for _ in $(seq "$2"); do
        name=$(xdotool getwindowname "$window" 2>/dev/null || true)
        [ "$name" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
walk_tables() {
    local count=$1 i entry want tries answer visited=0 missed=
    for i in $(seq 0 $((count - 1))); do
        entry=${walk_names[$i]}
        want="$title - $entry"
        [ "$entry" = Solitaire ] && want="$title - Klondike"
        games_menu $((96 + 20 * i))
        # A table slow to open must not have its Getting Started box clicked: each answer waits
        # long enough for the slowest table. A click meant for one dialog misses the other.
        tries=0
        until title_is "$want" $((tries == 0 ? 60 : 150)); do
            tries=$((tries + 1))
            [ $tries -gt 3 ] && break
            # Solitaire: Klondike once the chooser is up, else Yes; a game with a chooser of how to
            # play: its first, then Yes, by turns; any other: Yes, then the first, by turns.
            answer=yes
            if [ "$entry" = Solitaire ]; then
                [ "$name" = "$title" ] && answer=klondike
            elif [[ "$entry" =~ ^(Crook|Pinochle|Memory\ Match)$ ]]; then
                [ $((tries % 2)) = 1 ] && answer=first
            else
                [ $((tries % 2)) = 0 ] && answer=first
            fi
            case $answer in
                klondike) click 250 428 ;;
                yes) click 350 368 ;;
                first) click 315 296 ;;
            esac
        done
        if [ "$name" != "$want" ]; then
            missed="$missed $entry (the title read \"$name\");"
            continue
        fi
        visited=$((visited + 1))
        sleep 3
        xdotool key Return
        sleep 5
    done
    games_menu 40
    title_is "$title" 100 || true
    sleep 5
    echo "the walk opened $visited of $count tables one after another${missed:+ (none opened for$missed)}, then went back to the main menu"
}
tables=${#walk_names[@]}
[ -n "${DRAVO_BENCH_SMOKE:-}" ] && tables=2
start_program
sign_in
peak_memory "at the main menu"
walk_tables $tables
peak_memory "after the walk through the tables"
printf 'resident at the main menu after the walk: %d MB (%d kB)\n' \
    $((($(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status") + 1023) / 1024)) \
    "$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")"
