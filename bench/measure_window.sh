#!/usr/bin/env bash
# Whole-process figures of the windowed game under a virtual display: peak memory
# (target 80 MB) and the time from starting the process to its first presented frame
# (target 150 ms). Usage: bench/measure_window.sh [runs]
# TOLLYBROOK_PROGRAM picks the program (default: the release build, built when missing);
# SDL_RENDER_DRIVER picks the renderer (default: software); TOLLYBROOK_WINDOW opens that
# window first (default: the game's own start, which is Home for a returning player).
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${1:-5}"
program="${TOLLYBROOK_PROGRAM:-build/tollybrook}"
driver="${SDL_RENDER_DRIVER:-software}"
window="${TOLLYBROOK_WINDOW:-}"
if [ ! -x "$program" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)" --target tollybrook >/dev/null
fi
for tool in Xvfb /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "measure_window: $tool is missing (scripts/setup installs it)"; exit 1; }
done

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to the fd once it takes connections.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x1400x24 -nolisten tcp 2>/dev/null &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
display=":$(tr -d '\n' <"$work/display")"
[ "$display" != ":" ] || { echo "measure_window: Xvfb did not start"; exit 1; }

# The game starts as for a returning player: an unmeasured first start has shown the
# introduction and left its profile, so the game itself opens Home, and a check says so.
open=()
if [ -n "$window" ]; then
  open=(--open "$window")
else
  "$program" --headless --seconds 1 --data-dir "$work/data" >/dev/null
  echo "expect-window Home" >"$work/home.scenario"
  "$program" --script "$work/home.scenario" --data-dir "$work/data" >"$work/out" 2>&1 ||
    { echo "measure_window: the game does not start on Home"; cat "$work/out"; exit 1; }
  window="Home (the game's start)"
fi

peaks=() firsts=()
for i in $(seq "$runs"); do
  start=$(date +%s%3N)
  DISPLAY="$display" SDL_RENDER_DRIVER="$driver" TOLLYBROOK_REPORT_FIRST_FRAME=1 \
    /usr/bin/time -v -o "$work/time" "$program" "${open[@]}" --seconds 2 --data-dir "$work/data" >"$work/out" 2>"$work/err"
  grep -q "tollybrook: window" "$work/out" || { echo "measure_window: no window was opened"; cat "$work/out" "$work/err"; exit 1; }
  presented=$(sed -n 's/.*first frame presented .* (unix ms \([0-9]*\)).*/\1/p' "$work/out")
  peak_kb=$(sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\)/\1/p' "$work/time")
  peaks+=("$peak_kb")
  firsts+=("$((presented - start))")
  echo "run $i: first frame after $((presented - start)) ms, peak memory $((peak_kb / 1024)) MB"
done

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
first_ms=$(median "${firsts[@]}")
peak_mb=$(( $(printf '%s\n' "${peaks[@]}" | sort -n | tail -1) / 1024 ))
verdict() { if [ "$1" -le "$2" ]; then echo "within"; else echo "OVER"; fi; }
echo "window $window, renderer $driver, $runs runs"
echo "start to first frame: median $first_ms ms ($(verdict "$first_ms" 150) the 150 ms target)"
echo "peak memory: $peak_mb MB at most ($(verdict "$peak_mb" 80) the 80 MB target)"
