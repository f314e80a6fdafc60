#!/usr/bin/env bash
# The game's start-up time, peak memory and idle cost under Xvfb (Mesa's software renderer),
# through its measurement driver (build/app/quorvane-pomiar),
# side by side with a bare program that opens one QOpenGLWidget (goly_gl):
#   - start to the start menu drawn: median of RUNS starts (default 7) of each program;
#   - peak memory (VmHWM) at the start menu, and during a hand;
#   - CPU of the game idle at the table on the player's turn, over 10 s.
# The game must be built first (scripts/build).   bench/start/pomiar_startu.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
game=$build/app/quorvane-pomiar
bare=$build/bench/start/goly_gl
runs=${1:-7}
for p in "$game" "$bare"; do
  [ -x "$p" ] || { echo "pomiar: $p is not built (run scripts/build)" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# One X server for every run, so its own start is not counted.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
export LIBGL_ALWAYS_SOFTWARE=1

# Runs one program with its own data folder; prints its "key value" lines.
run() {
  local data=$1; shift
  mkdir -p "$data/xdg" "$data/home" "$data/run"
  chmod 700 "$data/run"
  XDG_DATA_HOME="$data/xdg" HOME="$data/home" XDG_RUNTIME_DIR="$data/run" timeout 60 "$@" 2>/dev/null
}

# Starts a program RUNS times with the data folder DATA; prints the median seconds to the first frame and the largest peak.
measure_start() {
  local label=$1 data=$2; shift 2
  local times=() peak=0
  for _ in $(seq "$runs"); do
    local t0 out drawn kb
    t0=$(date +%s%N)
    out=$(run "$data" "$@")
    drawn=$(awk '$1 == "drawn_ns" {print $2; exit}' <<<"$out")
    kb=$(awk '$1 == "peak_kb" {print $2; exit}' <<<"$out")
    [ -n "$drawn" ] || { echo "pomiar: $label did not report a drawn frame" >&2; exit 1; }
    times+=("$(( (drawn - t0) / 1000000 ))")
    (( kb > peak )) && peak=$kb
  done
  local median
  median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  echo "$label start_ms_median $median (runs: ${times[*]})"
  echo "$label peak_mb_start $(( peak / 1024 ))"
  echo "$median" >"$work/$label.median"
}

# The game's first start copies its data; later starts are the ones a player waits for.
run "$work/game" "$game" start >/dev/null || true
measure_start bare "$work/bare" "$bare"
measure_start game "$work/game" "$game" start
awk -v g="$(cat "$work/game.median")" -v b="$(cat "$work/bare.median")" \
  'BEGIN {printf "game/bare start ratio %.2f\n", g / b}'

out=$(run "$work/stol" "$game" stol)
cpu=$(awk '$1 == "idle_cpu_permille" {print $2}' <<<"$out")
kb=$(awk '$1 == "peak_kb" {print $2; exit}' <<<"$out")
[ -n "$cpu" ] || { echo "pomiar: the table run reported nothing" >&2; exit 1; }
awk -v c="$cpu" 'BEGIN {printf "game idle_table_cpu_percent %.2f\n", c / 10}'
echo "game peak_mb_hand $(( kb / 1024 ))"
