#!/usr/bin/env bash
# The suite's times side by side in one run, everything on one core, with the steel kernel's
# whole column (steel-kernel on the pinned HEB 200) as the yardstick: each time is also given as a
# multiple of that job's median.
#   1. The commands that show no window: the median wall time of a start-up (the command without
#      arguments: it starts, says how it is called and ends), the least, median and greatest wall
#      time of a small real job, and the number of shared libraries the command loads.
#   2. The five reference designs of a general section in-process (bench-design: the design call
#      with its protocol printout, repeated from the same state inside one calculation): the
#      rectangle 30/50, the T-section, the circle D60, the square 40/40 under biaxial bending and
#      the L polygon of tools/bench/.
#   3. The programs that show a window, run headless on the example positions of a suite folder
#      laid out by suite-setup: VRAKO2 calculating position 1, VRAKO3 listing it (once more with
#      its suite folder on the disk of the build, which a temporary folder on tmpfs is not), gremul2
#      calculating and listing the steel column; and VRAKO1, gremul1 and tirv1 reaching their
#      first screen (an empty event script: the first screen, then the close box). The number of
#      shared libraries a run loads is counted from the run itself. Each run and the steel
#      kernel's column are timed in turns (bench-beside), both started straight, without a shell,
#      and the row's multiple is of the column's median of these turns (column "yard"): the
#      machine's speed drifts over the seconds and minutes of the bench.
#   4. With valgrind installed (callgrind): the instructions of the steel kernel's column and of
#      each headless run of 3., also as a multiple of the steel kernel's, and those of the
#      circle's design call and of its number formatting.
# The wall times of 1. come from hyperfine (RUNS runs after WARMUP runs not counted; without
# hyperfine, from a loop of this script), those of 3. from bench-beside (as many turns).
#   tools/bench-commands.sh [BUILD_DIR] [RUNS]     (make bench runs it on the Release build)
set -euo pipefail
build="$(cd "${1:-build-release}" && pwd)"
runs="${2:-30}"
warmup=3
source="$(cd "$(dirname "$0")/.." && pwd)"
bin="$build/bin"
work="$(mktemp -d)"
# VRAKO3's listing is also timed with its suite folder on the disk that holds the build (the
# temporary folder may be a tmpfs, which never waits for a disk).
disk="$build/bench-disk.$$"
trap 'rm -rf "$work" "$disk"' EXIT
# One core for everything: the numbers compare as long as nothing runs beside them.
core="$(taskset -pc $$ 2>/dev/null | sed 's/.*: //; s/[,-].*//')"
pin=(taskset -c "${core:-0}")

# ---- Timing ----------------------------------------------------------------------------------

# The least, median and greatest wall time in milliseconds of "$1" (a shell command line).
times_ms() {
  if command -v hyperfine > /dev/null; then
    # Through a shell, whose own start hyperfine measures and takes off.
    "${pin[@]}" hyperfine --style none --warmup "$warmup" --runs "$runs" -i \
      --export-csv "$work/t.csv" "$1" > /dev/null 2>&1
    # command,mean,stddev,median,user,system,min,max in seconds (counted from the end: the
    # command line may hold a comma): the least, median and greatest.
    awk -F, 'NR == 2 { printf "%.2f %.2f %.2f\n", $(NF - 1) * 1000, $(NF - 4) * 1000, $NF * 1000 }' "$work/t.csv"
  else
    local t0 t1 k list=""
    for k in $(seq 1 $((runs + warmup))); do
      t0=$(date +%s%6N)
      "${pin[@]}" bash -c "$1" > /dev/null 2>&1 < /dev/null || true
      t1=$(date +%s%6N)
      [ "$k" -gt "$warmup" ] && list+="$((t1 - t0)) "
    done
    printf '%s\n' $list | sort -n | awk '{ t[NR] = $1 / 1000 } END { printf "%.2f %.2f %.2f\n", t[1], t[int(NR / 2) + 1], t[NR] }'
  fi
}
ratio() { awk -v a="$1" -v b="${2:-$yard}" 'BEGIN { printf "%.2f", a / b }'; }
# Shared libraries a run of the command line loads: the dynamic linker's log of each process
# of the run, the process that loads the most (the program, not the shell around it).
libs_of_run() {
  rm -f "$work"/ld.*
  LD_DEBUG=files LD_DEBUG_OUTPUT="$work/ld" bash -c "$1" > /dev/null 2>&1 || true
  local most=0 n f
  for f in "$work"/ld.*; do
    [ -e "$f" ] || continue
    n=$(grep -c 'calling init:' "$f" || true)
    [ "$n" -gt "$most" ] && most=$n
  done
  echo "$most"
}
# A job must do its work: a job that fails is reported and ends the bench.
must() {
  if ! bash -c "$1" > "$work/must.out" 2>&1; then
    echo "bench: the job failed: $1" >&2
    cat "$work/must.out" >&2
    exit 1
  fi
}

# ---- 1. The commands -------------------------------------------------------------------------

# The jobs: the pinned column's kernel text, the example splice of each end-plate kernel (its own
# input format each), a keyed member written as ARB1 and calculated by rc-calc, its work file
# dumped, a suite folder laid out.
mkdir -p "$work/splice2" "$work/splice1" "$work/rc" "$work/steel"
cp "$source/data/examples/epsplice2/ipe300.dat" "$work/splice2/"
cp "$source/endplate/tests/kernel1/ipe300.dat" "$work/splice1/"
"$bin/rc-keyed" "$source/rc/calc/tests/data/rect_member.dat" "$work/rc/ARB1" > /dev/null
cp "$source/steel/column/kernel/tests/data/pinned_heb200.txt" "$work/steel/arb1"

names=(steel-kernel epsplice2 epsplice1 rc-keyed rc-calc arbdump suite-setup)
job() {
  case "$1" in
    steel-kernel) echo "'$bin/steel-kernel' '$work/steel'" ;;
    epsplice2) echo "cd '$work/splice2' && '$bin/epsplice2' /i ipe300.dat /o ipe300.out" ;;
    epsplice1) echo "cd '$work/splice1' && '$bin/epsplice1' /i ipe300.dat /o ipe300.out" ;;
    rc-keyed) echo "'$bin/rc-keyed' '$source/rc/calc/tests/data/rect_member.dat' '$work/rc/ARB1'" ;;
    rc-calc) echo "'$bin/rc-calc' '$work/rc'" ;;
    arbdump) echo "'$bin/arbdump' '$work/rc/ARB1'" ;;
    suite-setup) echo "rm -rf '$work/suite' && '$bin/suite-setup' '$work/suite' --programs '$bin'" ;;
  esac
}

echo "All times in milliseconds of wall time on one core; x: the multiple of the steel kernel's"
echo "whole column (its job's median; for the headless runs, of its median timed beside each: yard)."
echo
printf '%-13s %9s %9s %9s %9s %9s %7s %5s\n' command start start_x job_min job_med job_max job_x libs
yard=""
for name in "${names[@]}"; do
  must "$(job "$name")"
  read -r _ start _ < <(times_ms "'$bin/$name' < /dev/null || true")
  read -r jmin jmed jmax < <(times_ms "$(job "$name")")
  [ -z "$yard" ] && yard="$jmed"
  libs=$(libs_of_run "$(job "$name")")
  printf '%-13s %9s %9s %9s %9s %9s %7s %5s\n' "$name" "$start" "$(ratio "$start")" "$jmin" \
    "$jmed" "$jmax" "$(ratio "$jmed")" "$libs"
done

# ---- 2. The reference designs ----------------------------------------------------------------

echo
printf '%-15s %10s %10s %9s\n' design median least median_x
dirs=()
for name in rect_30_50 t_section circle_d60 biaxial_40_40 l_polygon; do
  mkdir -p "$work/design/$name"
  "$bin/rc-keyed" "$source/tools/bench/$name.dat" "$work/design/$name/ARB1" > /dev/null
  dirs+=("$work/design/$name")
done
"${pin[@]}" "$bin/bench-design" 2000 "${dirs[@]}" | while read -r dir med least; do
  printf '%-15s %10s %10s %9s\n' "$(basename "$dir")" "$med" "$least" "$(ratio "$med")"
done

# ---- 3. The programs that show a window, headless --------------------------------------------

# "arbi" for position 1 "STUETZE 1" of project 1 of the reinforced-concrete family as the batch
# list leaves it (status: 0 to be calculated, 4 calculated), and "stap" with it as the only entry.
hand_over() {
  local status="" reals="" k
  for k in $(seq 1 15); do
    status+=$([ "$k" -eq 1 ] && printf '%5s' "$1" || printf '    0')
    reals+="     0.000"
  done
  printf '%s\r\n' "10000000000000000000" "$status" "$reals" "    1" "    1" \
    "$(printf '%-50s' '')" "$(printf '%-50s' '')" "$(printf '%-34s' '')" \
    "$(printf '%-16s' 'STUETZE 1')" "$(printf '%-14s' 'dat0001.001')" "K.731" "    1" "K.731" \
    "$(printf '%-50s' 'QUERSCHNITTE')" "$(printf '%-14s' 'dat0001.003')" \
    "$(printf '%-14s' 'dat0001.002')" "$(printf '%-14s' 'dat0001.')" 'C:\KORVANE\W1\D1\' \
    "$(printf '%-12s' 'VRAKO1')" "$(printf '%-14s' '')"
}
batch_list() {
  printf '%-16s%s   1   0%7s' 'STUETZE 1' 'K.731' ''
  for _ in $(seq 2 60); do printf 'xxxxxxxxxxxxxxxxxxxxxxxxx%11s' ''; done
}
# The folder of a headless run's suite: in the temporary folder, or (a name ending in -disk) on
# the disk of the build.
gui_dir() {
  case "$1" in
    *-disk) echo "$disk/$1" ;;
    *) echo "$work/gui/$1" ;;
  esac
}
# The file system that holds a folder.
fs_type() { findmnt -n -o FSTYPE --target "$1" 2> /dev/null || stat -f -c %T "$1"; }
# A suite folder whose program folder holds only the program run (so the chain ends there);
# with a status, VRAKO's hand-over files name position 1 (the example member) to the program.
suite_for() {
  local dir
  dir="$(gui_dir "$1")"
  mkdir -p "$dir/bin"
  ln -s "$bin/$2" "$dir/bin/$2"
  "$bin/suite-setup" "$dir/suite" --programs "$dir/bin" > /dev/null
  if [ -n "${3:-}" ]; then
    cp "$source/data/examples/vrako/ARB1" "$dir/suite/c/KORVANE/W1/D1/dat0001.001"
    hand_over "$3" > "$dir/suite/c/KORVANE/VRAKO/arbi"
    batch_list > "$dir/suite/c/KORVANE/VRAKO/stap"
  fi
  : > "$dir/empty.script"
}
# The state every timed run starts from.
keep() { cp -a "$(gui_dir "$1")/suite" "$(gui_dir "$1")/pristine"; }
# The command line of a headless run of the program in the family folder of its suite folder.
# A fifth argument runs the program under that command (callgrind).
headless() {
  local dir
  dir="$(gui_dir "$1")"
  echo "cd '$dir/suite/c/KORVANE/$3' && KORVANE_FRONTEND=headless KORVANE_SETTINGS='$dir/suite/settings' KORVANE_OUTPUT='$dir' ${4:-} ${5:-} '$dir/bin/$2' > /dev/null 2>&1"
}
# A row of the table: LABEL, the folder name, the program, its family and a setting NAME=VALUE
# for the run, if any. The program's run and the steel kernel's column are timed in turns by
# bench-beside, started straight (no shell), each turn from the folder as it was laid out.
gui_row() {
  local label="$1" dir program="$3" family="$4" setting="${5:-}" jmin jmed jmax ymed libs
  dir="$(gui_dir "$2")"
  local prepare="rm -rf '$dir/suite' && cp -a '$dir/pristine' '$dir/suite'"
  local run=(-C "$dir/suite/c/KORVANE/$family" KORVANE_FRONTEND=headless
    "KORVANE_SETTINGS=$dir/suite/settings" "KORVANE_OUTPUT=$dir")
  [ -n "$setting" ] && run+=("$setting")
  run+=("$dir/bin/$program")
  bash -c "$prepare"
  libs=$(libs_of_run "$(headless "$2" "$program" "$family" "${setting:+${setting%%=*}='${setting#*=}'}")")
  read -r jmin jmed jmax ymed < <("${pin[@]}" "$bin/bench-beside" "$runs" "$warmup" "$prepare" \
    "${run[@]}" -- "$bin/steel-kernel" "$work/steel")
  printf '%-24s %9s %9s %9s %7s %7s %5s\n' "$label" "$jmin" "$jmed" "$jmax" "$ymed" \
    "$(ratio "$jmed" "$ymed")" "$libs"
}

mkdir -p "$disk"
echo
echo "The suite folders of the headless runs lie on $(fs_type "$work") ($work); those of the rows"
echo "marked \"disk\" on $(fs_type "$disk") ($build)."
printf '%-24s %9s %9s %9s %7s %7s %5s\n' "headless run" min med max yard x libs
suite_for vrako2 VRAKO2 0
keep vrako2
gui_row "VRAKO2 position 1" vrako2 VRAKO2 VRAKO
# VRAKO3 lists what VRAKO2 calculated: VRAKO2 runs once before, and leaves the position to it.
suite_for vrako3 VRAKO2 0
must "$(headless vrako3 VRAKO2 VRAKO)"
ln -s "$bin/VRAKO3" "$work/gui/vrako3/bin/VRAKO3"
keep vrako3
gui_row "VRAKO3 listing it" vrako3 VRAKO3 VRAKO
suite_for vrako3-disk VRAKO2 0
must "$(headless vrako3-disk VRAKO2 VRAKO)"
ln -s "$bin/VRAKO3" "$disk/vrako3-disk/bin/VRAKO3"
keep vrako3-disk
gui_row "VRAKO3 listing it, disk" vrako3-disk VRAKO3 VRAKO
suite_for gremul2 gremul2
keep gremul2
gui_row "gremul2 steel column" gremul2 gremul2 GREMUL
for program in VRAKO1:VRAKO gremul1:GREMUL tirv1:TIRV; do
  name="${program%%:*}" family="${program##*:}"
  suite_for "$name" "$name"
  keep "$name"
  gui_row "$name first screen" "$name" "$name" "$family" "KORVANE_SCRIPT=$work/gui/$name/empty.script"
done

# ---- 4. Instructions -------------------------------------------------------------------------

if command -v valgrind > /dev/null; then
  # The instructions of the steel kernel's column and of each headless run (each from its
  # folder as it was laid out), which the load of the machine does not move.
  echo
  printf '%-24s %14s %7s\n' "instructions" count x
  count_of() { awk '/^summary:/ { print $2 }' "$1"; }
  grind=(valgrind --tool=callgrind --callgrind-out-file="$work/cg.out")
  "${grind[@]}" "$bin/steel-kernel" "$work/steel" > /dev/null 2>&1
  steel=$(count_of "$work/cg.out")
  printf '%-24s %14s %7s\n' "steel kernel column" "$steel" 1.00
  # label:folder:program:family, and "first" for the runs to the first screen (empty script).
  for row in "VRAKO2 position 1:vrako2:VRAKO2:VRAKO:" "VRAKO3 listing it:vrako3:VRAKO3:VRAKO:" \
             "gremul2 steel column:gremul2:gremul2:GREMUL:" \
             "VRAKO1 first screen:VRAKO1:VRAKO1:VRAKO:first" \
             "gremul1 first screen:gremul1:gremul1:GREMUL:first" \
             "tirv1 first screen:tirv1:tirv1:TIRV:first"; do
    IFS=: read -r label name program family first <<< "$row"
    dir="$(gui_dir "$name")"
    rm -rf "$dir/suite" && cp -a "$dir/pristine" "$dir/suite"
    script=""
    [ -n "$first" ] && script="KORVANE_SCRIPT='$dir/empty.script'"
    must "$(headless "$name" "$program" "$family" "$script" "${grind[*]}")"
    n=$(count_of "$work/cg.out")
    printf '%-24s %14s %7s\n' "$label" "$n" "$(awk -v a="$n" -v b="$steel" 'BEGIN { printf "%.2f", a / b }')"
  done
  echo
  out="$work/callgrind.out"
  valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='__wrap__Z7Rsbfeb1v' \
    "$bin/bench-design" 1 "$work/design/circle_d60" > /dev/null 2>&1
  callgrind_annotate --inclusive=yes "$out" 2> /dev/null | awk '
    /PROGRAM TOTALS/ { gsub(",", "", $1); total = $1 }
    /rt::format_each_record/ && !f { gsub(",", "", $1); f = $1 }
    END { if (total) printf "circle D60, two design calls: %d instructions, %.0f %% of them formatting numbers\n", total, 100 * f / total }'
fi
