#!/usr/bin/env bash
# Starts one of our programs under a private Xvfb, waits until it shows a window, saves a PNG of
# the screen and ends the program.   scripts/screenshot.sh <program> <out.png> [args...]
set -euo pipefail
prog=$1; out=$2; shift 2
BIN_DIR=${BIN_DIR:-$(cd "$(dirname "$0")/.." && pwd)/build/bin}
WAIT=${SCREENSHOT_WAIT:-30}

display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }

Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

export DISPLAY=$display
unset QT_QPA_PLATFORM
"$BIN_DIR/$prog" "$@" &
app_pid=$!

shown=""
for _ in $(seq 1 $((WAIT * 4))); do
  if ! kill -0 "$app_pid" 2>/dev/null; then echo "$prog ended before it showed a window" >&2; exit 1; fi
  wid=$(xdotool search --onlyvisible --pid "$app_pid" --name "${SCREENSHOT_TITLE:-.}" 2>/dev/null | head -n 1 || true)
  if [ -n "$wid" ]; then
    shown=1; break
  fi
  sleep 0.25
done
[ -n "$shown" ] || { echo "$prog showed no window within ${WAIT}s" >&2; exit 1; }
sleep "${SCREENSHOT_SETTLE:-1.5}"
mkdir -p "$(dirname "$out")"
import -window root "$out"
# Xvfb has no window manager, so no title bar: draw the window's caption above the picture.
title=$(xdotool getwindowname "$wid" 2>/dev/null || true)
if [ -n "$title" ] && [ -z "${SCREENSHOT_NO_TITLE:-}" ]; then
  convert "$out" -background '#2f3b4c' -gravity north -splice 0x26 -fill white -font DejaVu-Sans -pointsize 14 \
    -annotate +0+5 "$title" -strip "$out" 2>/dev/null || true
fi
echo "screenshot: $out"
