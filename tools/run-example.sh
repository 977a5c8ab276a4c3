#!/usr/bin/env bash
# The example run: checks the example beam splice (an IPE 300 with a bolted end plate) with the
# end-plate kernel epsplice2 and prints its output file; then lays out a suite folder in
# BUILD_DIR/example with suite-setup and runs the reinforced-concrete family's main job headless
# with an event script: a new position typed into the input program from its header mask on
# through every input step, saved, calculated and listed, writing the screens as text and PNG;
# it prints the screens and the listing.
# Then the slope program tirv1 enters, checks and lists a new slope position, and the steel
# column family's header mask gremul1 hands the example column to gremul2, which calculates it
# and prints its listing.
set -euo pipefail
build="${1:-build}"
build="$(cd "$build" && pwd)"
example="$build/example"
source="$(cd "$(dirname "$0")/.." && pwd)"

# Waits until the text viewer's stand-in has been called `count` times (up to 60 s); fails with
# the message when it was not.
wait_for_viewer() {
  local count="$1" message="$2" calls
  for _ in $(seq 1 600); do
    # Until the first program of the chain has called a stand-in there is no log: no call yet.
    calls="$(grep -c '^Nvedit32' "$example/standins.log" 2>/dev/null)" || calls=0
    [ "${calls:-0}" -ge "$count" ] && return 0
    sleep 0.1
  done
  echo "$message; see $example/screens/" >&2
  exit 1
}

# The runs' own logs, of every program of every chain: no error box, no script line left unrun,
# no forced stop.
check_logs() {
  local log
  for log in "$example"/screens/*.log; do
    [ -e "$log" ] || continue
    if grep -E 'message box: Fehler|not run, the program had ended|ended by force' "$log" >&2; then
      echo "The example run logged a fault: $log" >&2
      exit 1
    fi
  done
}
rm -rf "$example"
mkdir -p "$example/splice"

# The end-plate kernel on the example splice; its files are in code page 437.
splice="$example/splice/ipe300.out"
status=0
(cd "$example/splice" && "$build/bin/epsplice2" /i "$source/data/examples/epsplice2/ipe300.dat" /o "$splice") || status=$?
echo "epsplice2 on data/examples/epsplice2/ipe300.dat: exit code $status"
iconv -f CP437 -t UTF-8 "$splice"
echo
[ "$status" -eq 0 ] || exit "$status"

"$build/bin/suite-setup" "$example" --programs "$build/bin" > "$example.setup.txt" || {
  cat "$example.setup.txt" >&2
  exit 1
}
mkdir -p "$example/screens"
# The reinforced-concrete family from input to listing: in VRAKO1 the user makes the new
# position "BALKEN 1" (a line of description, the proposed B 25 and BSt 420 S, a rectangle 30/50 cm,
# one cut with a design row My = 150 kNm, a bottom and a top bar, the short output), saves it,
# makes a batch list of it and starts it; VRAKO1 hands over to the calculation VRAKO2, which
# hands over to the listing program VRAKO3, which starts the text viewer on the listing.
cp "$source/data/examples/vrako/new_position.script" "$example/screens/example.script"
export KORVANE_SETTINGS="$example/settings"
export KORVANE_FRONTEND=headless
export KORVANE_SCRIPT="$example/screens/example.script"
export KORVANE_OUTPUT="$example/screens"
export KORVANE_STANDIN_LOG="$example/standins.log"
(cd "$example/c/KORVANE/VRAKO" && "$build/bin/VRAKO1") 2> "$example/screens/VRAKO1.err" || {
  cat "$example/screens/VRAKO1.err" >&2
  exit 1
}
for screen in header position description materials sections cuts bars options saved batch; do
  cat "$example/screens/$screen.txt"
  echo
done
# The chain's programs run one after the other on their own; the viewer's stand-in records the
# listing it was asked to show.
wait_for_viewer 1 "The chain did not reach the text viewer"
sleep 0.5
check_logs
# Every screen shows the clock the script fixed.
for screen in "$example"/screens/*.txt; do
  if ! sed -n 25p "$screen" | grep -q '12:00:00'; then
    echo "The screen $screen does not show the fixed clock" >&2
    exit 1
  fi
done
# The project's data folder; a new position takes the number after the last one, so the newest
# position file is the position the last program made.
data="$example/c/KORVANE/W1/D1"
newest_position() { ls "$data"/dat????.001 | sort | tail -n 1 | sed 's/\.001$//'; }
rc_position="$(newest_position)"
echo "The end of the calculation's protocol:"
tail -n 3 "$example/c/KORVANE/VRAKO/ARB8.LST" | iconv -f CP850 -t UTF-8
echo
echo "The required area of the bottom bars (rank 1) of cut 1, cm2 (by hand: 16.37):"
"$build/bin/arbdump" "$example/c/KORVANE/VRAKO/ARB8" |
  awk '/key \(0, 0, 0, 1, 0, 26, 9, 1\)/ { f = 1; next } f && /^element/ { f = 0 } f && $1 == 2 { printf "%.2f\n", $2 * 1e4 }'
echo
echo "The listing of BALKEN 1 as the text viewer was asked to show it:"
cat "$example/standins.log"
echo
# The slope family: tirv1 enters a new slope position HANG1 (a ground line falling from 10 m to
# 0 m, one layer line at 0 m, the soil presets, a grid of slip-circle centres), checks and saves
# it, then lists it with its pictures for the text viewer.
cat > "$example/screens/slope.script" <<'SCRIPT'
clock 1993-01-01 12:00:00
key Enter
type HANG1
key Enter
key PgDn
key PgDn
key PgDn
key Enter
type FELS
key Enter
key PgDn
key Enter
key Enter
type 0
key Enter
type 10
key Enter
type 20
key Enter
key Enter
type 40
key Enter
type 0
key Enter
type 50
key Enter
key Enter
screen slope_ground
key PgDn
key Enter
key Enter
type 0
key Enter
type 0
key Enter
type 50
key Enter
key Enter
key PgDn
key Enter
key Enter
screen slope_soil
key PgDn
key Enter
key Enter
key PgDn
key Enter
key Enter
key Enter
key PgDn
key Enter
key Enter
key PgDn
key Enter
key Enter
key PgDn
key Enter
key Enter
key PgDn
key Enter
key Enter
key PgDn
key Enter
key Enter
key Enter
type 20
key Enter
type 15
key Enter
type 40
key Enter
type 30
key Enter
type 3
key Enter
type 3
key Enter
key Enter
type 1
key Enter
screen slope_grid
key Enter
key Enter
key PgDn
key Enter
key Enter
key PgDn
key Enter
screen slope_header
type 4
key Enter
SCRIPT
export KORVANE_SCRIPT="$example/screens/slope.script"
(cd "$example/c/KORVANE/TIRV" && "$build/bin/tirv1") 2> "$example/screens/tirv1.err" || {
  cat "$example/screens/tirv1.err" >&2
  exit 1
}
wait_for_viewer 2 "The slope program's listing did not reach the text viewer"
echo "The input listing of the slope position HANG1:"
iconv -f CP850 -t UTF-8 "$(newest_position).003"
# The steel column: the family's header mask gremul1 offers the example column STUETZE 1 in its
# batch list (the digit 3, the names "STUETZE*", entry 1 of the pick list) and hands it over to
# gremul2, which lists its input, calculates it, lists the results into the position's listing
# file and starts the text viewer on it.
cat > "$example/screens/gremul.script" <<'SCRIPT'
clock 1993-12-22 12:00:00
screen gremul_header
type 3
type STUETZE*
key Enter
screen gremul_batch
type 1
key Enter
SCRIPT
(cd "$example/c/KORVANE/GREMUL" && KORVANE_SCRIPT="$example/screens/gremul.script" "$build/bin/gremul1") \
  2> "$example/screens/gremul1.err" || {
  cat "$example/screens/gremul1.err" >&2
  exit 1
}
wait_for_viewer 3 "The steel column's chain did not reach the text viewer"
sleep 0.5
# Every program of the three families ran its script to the end.
check_logs
cat "$example/screens/gremul_batch.txt"
echo
echo "The listing of the steel column STUETZE 1 (control lines of the viewer left out):"
grep -av '^\\' "$data/dat0002.003" | iconv -f CP850 -t UTF-8
echo
echo "Screens: $example/screens/ (text and PNG); calculation protocol: $example/c/KORVANE/VRAKO/ARB8.LST"
echo "The listing as the viewer printed it, and its pictures (plot metafiles, PNG beside them):"
ls "$rc_position".003.pdf "$rc_position".1*.png "$data"/dat0002.1*.png 2>/dev/null || true
echo
cat "$example.setup.txt"
