#!/usr/bin/env bash
# Start-up and run times of the commands that show no window, side by side: each command runs
# RUNS times (after one run not counted) without arguments (it starts, says how it is called and
# ends: its start-up) and on a small real job, and the script prints the median wall time of a
# start-up, the minimum, median and maximum of a job in milliseconds, and the number of shared
# libraries the command loads. steel-kernel (a whole column calculation) is the yardstick: a
# command that loads no libraries it does not use starts about as fast.
#   tools/bench-commands.sh [BUILD_DIR] [RUNS]     (make bench runs it on the Release build)
set -euo pipefail
build="$(cd "${1:-build-release}" && pwd)"
runs="${2:-20}"
source="$(cd "$(dirname "$0")/.." && pwd)"
bin="$build/bin"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The jobs: the example splice, a keyed member calculated by rc-calc, its work file dumped, the
# pinned column's kernel text, a suite folder laid out.
mkdir -p "$work/splice" "$work/rc" "$work/steel"
cp "$source/data/examples/epsplice2/ipe300.dat" "$work/splice/"
"$bin/rc-keyed" "$source/rc/calc/tests/data/rect_member.dat" "$work/rc/ARB1" > /dev/null
cp "$source/steel/column/kernel/tests/data/pinned_heb200.txt" "$work/steel/arb1"

declare -a names=(steel-kernel epsplice2 epsplice1 rc-keyed rc-calc arbdump suite-setup)
job() {
  case "$1" in
    steel-kernel) "$bin/steel-kernel" "$work/steel" ;;
    epsplice2) (cd "$work/splice" && "$bin/epsplice2" /i ipe300.dat /o ipe300.out) ;;
    epsplice1) (cd "$work/splice" && "$bin/epsplice1" /i ipe300.dat /o ipe300.o1) ;;
    rc-keyed) "$bin/rc-keyed" "$source/rc/calc/tests/data/rect_member.dat" "$work/rc/ARB1" ;;
    rc-calc) "$bin/rc-calc" "$work/rc" ;;
    arbdump) "$bin/arbdump" "$work/rc/ARB1" ;;
    suite-setup) rm -rf "$work/suite" && "$bin/suite-setup" "$work/suite" --programs "$bin" ;;
  esac
}

now_us() { date +%s%6N; }
ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }
# The sorted wall times in microseconds of RUNS runs of "$@" (one run first, not counted).
timed() {
  "$@" > /dev/null 2>&1 < /dev/null || true
  local t0 t1 times=()
  for _ in $(seq 1 "$runs"); do
    t0=$(now_us)
    "$@" > /dev/null 2>&1 < /dev/null || true
    t1=$(now_us)
    times+=($((t1 - t0)))
  done
  printf '%s\n' "${times[@]}" | sort -n
}
printf '%-13s %10s %10s %10s %10s %6s\n' command start_ms job_min_ms job_med_ms job_max_ms libs
for name in "${names[@]}"; do
  start=($(timed "$bin/$name"))
  jobs=($(timed job "$name"))
  n=${#jobs[@]}
  libs=$(ldd "$bin/$name" | grep -c '=>' || true)
  printf '%-13s %10s %10s %10s %10s %6s\n' "$name" "$(ms "${start[$((n / 2))]}")" \
    "$(ms "${jobs[0]}")" "$(ms "${jobs[$((n / 2))]}")" "$(ms "${jobs[$((n - 1))]}")" "$libs"
done
