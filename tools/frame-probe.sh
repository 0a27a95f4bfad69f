#!/usr/bin/env bash
# Measures the game's frame times in a real window on a virtual X display (Xvfb): a fresh player
# (daily bonus collected) opens GoldenDragon_v2 and holds Space until auto-spin runs, then auto-spin
# plays on for SECONDS; `slot --frame-stats` writes what it measured (the "screen GameScene" line is
# the auto-spin part).
#
#   tools/frame-probe.sh [--slot PROGRAM] [--cores N | --cpus LIST] [--window WxH] [--seconds S]
#                        [--out FILE]
#
# --cores N pins the game (and its display) to the first N cores with taskset; --cpus LIST to those
# cores (taskset's list, e.g. 4-5). SDL_RENDER_DRIVER
# (opengl, software) picks SDL's renderer as usual; LIBGL_ALWAYS_SOFTWARE=1 is set so a machine
# with a GPU measures mesa's software rasteriser too.
set -euo pipefail
cd "$(dirname "$0")/.."

slot=$PWD/build/apps/desktop/slot
cpus=""
window=1136x640
seconds=60
out=frame-stats.txt
while [[ $# -gt 0 ]]; do
  case "$1" in
    --slot) slot=$(realpath "$2"); shift 2 ;;
    --cores) cpus="0-$(($2 - 1))"; shift 2 ;;
    --cpus) cpus=$2; shift 2 ;;
    --window) window=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) echo "frame-probe: unknown option $1" >&2; exit 2 ;;
  esac
done
for tool in Xvfb xdotool taskset; do
  command -v "$tool" >/dev/null || { echo "frame-probe: $tool is missing (tools/setup.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
pin=()
[[ -n "$cpus" ]] && pin=(taskset -c "$cpus")
cleanup() {
  [[ -n "${game:-}" ]] && kill "$game" 2>/dev/null || true
  [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, at a random number far above the few other programs ask for by name. A number
# another server holds, even one in another sandbox that shares only the abstract socket (Xvfb says
# "already running" and may run on), is passed over.
display=""
for _ in $(seq 10); do
  number=$((1000 + RANDOM % 30000))
  [[ -e /tmp/.X$number-lock ]] && continue
  "${pin[@]}" Xvfb ":$number" -screen 0 2400x1400x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    kill -0 "$xvfb" 2>/dev/null || break
    grep -q "already running" "$work/xvfb.log" && break
    DISPLAY=":$number" xdotool getmouselocation >/dev/null 2>&1 && { display=$number; break; }
    sleep 0.1
  done
  [[ -n "$display" ]] && break
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
done
[[ -n "$display" ]] || { echo "frame-probe: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display" LIBGL_ALWAYS_SOFTWARE=1

# The daily bonus is collected first, headless (its clock is virtual, so the taps land on time).
cat >"$work/collect.slot" <<'SCRIPT'
wait 4.5
tap-node spin
wait 5.5
tap-node collect
wait 1
SCRIPT
"$slot" --headless --data-dir "$work/data" --seed 7 --script "$work/collect.slot" 2>"$work/collect.log"

# Loading takes longer on fewer cores: the waits leave room for that. The lobby then offers, one after
# the other, the first-purchase sale, the piggy bank and a rewarded video: each is closed.
cat >"$work/enter.slot" <<'SCRIPT'
wait 16
tap-node btn_close
wait 1
tap-node btn_close
wait 1
tap-node btn_close
wait 1
tap-node GoldenDragon_v2
wait 9
state entered.json
wait 4
state auto.json
SCRIPT

(cd "$work" && exec "${pin[@]}" "$slot" --data-dir "$work/data" --window "$window" --seed 7 \
  --script enter.slot --frame-stats "$work/stats.txt" 2>"$work/slot.log") &
game=$!
has() { grep -q "$2" "$work/$1" 2>/dev/null; }
for _ in $(seq 900); do has entered.json '"screen": "GameScene"' && break; sleep 0.1; done
if ! has entered.json '"screen": "GameScene"'; then
  echo "frame-probe: the machine did not open" >&2
  cat "$work/slot.log" >&2
  exit 1
fi
# Real key events (XTEST) to the focused window, as a player's keyboard sends them.
xdotool windowfocus --sync "$(xdotool search --name Slot | head -1)" # the only window on this display
xdotool keydown space
sleep 2
xdotool keyup space
for _ in $(seq 100); do has auto.json '"screen"' && break; sleep 0.1; done
has auto.json '"autoSpin": 1' || echo "frame-probe: auto-spin did not start" >&2
sleep "$seconds"
kill -TERM "$game" # SDL turns it into a quit, as closing the window does
wait "$game" || true
game=""
cp "$work/stats.txt" "$out"
grep -E "draws in software|no accelerated" "$work/slot.log" || true
cat "$out"
