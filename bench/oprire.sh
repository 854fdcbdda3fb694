#!/usr/bin/env bash
# How soon the command line's PDF export ends on SIGTERM and SIGINT sent while it works (target:
# under 2 s). The tests check that it ends, with exit 128+signal and no file; the time is measured here.
# Usage: bench/oprire.sh [BUILD_DIR] [DATABASE]   (default: build, the benchmark's 2,000 students)
set -euo pipefail
BUILD=${1:-build}
DB=${2:-/tmp/certavo-bench/2000/DB/DOZ2009.FDB}
[ -f "$DB" ] || { echo "no database $DB: run ./bench/bench_certavo once to make it" >&2; exit 1; }
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
cp -r "$BUILD/bin/." "$T/"
rm -rf "$T/DB" && mkdir "$T/DB" && cp "$DB" "$T/DB/DOZ2009.FDB"
export XDG_CONFIG_HOME="$T/config" XDG_DATA_HOME="$T/data" QT_QPA_PLATFORM=offscreen
oprire() {   # signal, seconds after the start; prints the milliseconds from the signal to the end
  "$T/certavo" --export-pdf "$T/x.pdf" --document zez >/dev/null 2>&1 &
  local pid=$!
  sleep "$2"
  local start=$(date +%s%N)
  kill -s "$1" "$pid"
  wait "$pid" || true
  echo $(( ($(date +%s%N) - start) / 1000000 ))
}
# The first start of the day makes and checks the day's backup first, which a signal lets finish.
echo "SIGTERM during the first start's backup: $(oprire TERM 1.5) ms"
for semnal in TERM INT; do
  for pause in 0.5 1.5 2.5 3.5 4.5; do
    oprire "$semnal" "$pause"
  done | sort -n | awk -v s="$semnal" '{a[NR]=$1} END {printf "SIG%s: median %d ms, longest %d ms (target < 2000 ms)\n", s, a[int((NR+1)/2)], a[NR]}'
done
