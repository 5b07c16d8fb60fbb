#!/usr/bin/env bash
# Start to main window painted, under Xvfb: Tessaro on the demo tenant with a language file of
# 4,000 keys, beside a bare Qt main window, in the same run (median of RUNS starts each).
#   build-bench/bin/bench_start.sh
set -euo pipefail
BIN=$(cd "$(dirname "$0")" && pwd)
RUNS=${RUNS:-9}
work=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# A private program folder and user, so the real ones stay untouched.
mkdir -p "$work/prog" "$work/home"
cp "$BIN/Tessaro" "$BIN/TessaroDemo" "$BIN/bench_bare_window" "$work/prog/"
cp -r "$BIN/Sprache" "$BIN/Listen" "$BIN/Mandant" "$work/prog/"
# not a tenant list a test or an earlier run left there: the demo lays down its own
find "$BIN" -maxdepth 1 -type f ! -perm -u+x ! -name Mandanten.ini -exec cp {} "$work/prog/" \;
keys=$(grep -c '=' "$work/prog/Sprache/Texte.de")
for ((i = keys; i < 4000; i++)); do printf 'T_BENCH%d=Ausgabe %d der Messung\r\n' "$i" "$i"; done >>"$work/prog/Sprache/Texte.de"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export TMPDIR=$work/home/tmp RUDUD_DRIVES=$work/drives
mkdir -p "$TMPDIR"
"$work/prog/TessaroDemo" >/dev/null

display=""
for n in $(seq 150 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display
unset QT_QPA_PLATFORM
export TESSARO_QUIT_AFTER_PAINT=1

once() {  # prints the seconds one start took
  local t0 t1
  t0=$(date +%s.%N)
  timeout 60 "$work/prog/$1" >/dev/null 2>&1 || true
  t1=$(date +%s.%N)
  echo "$t1 - $t0" | bc
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

once Tessaro >/dev/null; once bench_bare_window >/dev/null  # warm caches
ours=(); bare=()
for ((r = 0; r < RUNS; r++)); do ours+=("$(once Tessaro)"); bare+=("$(once bench_bare_window)"); done
mo=$(printf '%s\n' "${ours[@]}" | median); mb=$(printf '%s\n' "${bare[@]}" | median)
printf 'start to first paint (%d keys in Texte.de): Tessaro %.3f s, bare Qt main window %.3f s, ratio %.2f\n' \
  "$(grep -c '=' "$work/prog/Sprache/Texte.de")" "$mo" "$mb" "$(echo "$mo / $mb" | bc -l)"
