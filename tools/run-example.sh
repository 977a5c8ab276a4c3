#!/usr/bin/env bash
# The example run: checks the example beam splice (an IPE 300 with a bolted end plate) with the
# end-plate kernel epsplice2 and prints its output file; then lays out a suite folder in
# BUILD_DIR/example with suite-setup and runs the reinforced-concrete family on its example
# position headless with an event script, from the header mask of the input program through the
# calculation to the listing, writing the screens as text and PNG, and prints the listing; then
# hands the example steel column from its family's header mask gremul1 to gremul2 and prints its
# listing.
set -euo pipefail
build="${1:-build}"
build="$(cd "$build" && pwd)"
example="$build/example"
source="$(cd "$(dirname "$0")/.." && pwd)"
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
# The reinforced-concrete family from input to listing: VRAKO1 shows the header mask, the user
# chooses the batch list (the digit 3 chooses it from the action list), names the positions "POS*",
# picks the example position POS1 from the list (digit 1) and starts it with Enter; VRAKO1
# hands over to the calculation VRAKO2, which hands over to the listing program VRAKO3, which
# starts the text viewer on the position's listing.
cat > "$example/screens/example.script" <<'SCRIPT'
clock 1992-01-01 12:00:00
screen header
type 3
type POS*
key Enter
screen batch
type 1
key Enter
SCRIPT
export KORVANE_SETTINGS="$example/settings"
export KORVANE_FRONTEND=headless
export KORVANE_SCRIPT="$example/screens/example.script"
export KORVANE_OUTPUT="$example/screens"
export KORVANE_STANDIN_LOG="$example/standins.log"
(cd "$example/c/KORVANE/VRAKO" && "$build/bin/VRAKO1") 2> "$example/screens/VRAKO1.err" || {
  cat "$example/screens/VRAKO1.err" >&2
  exit 1
}
cat "$example/screens/header.txt"
echo
cat "$example/screens/batch.txt"
echo
# The chain's programs run one after the other on their own; the viewer's stand-in records the
# listing it was asked to show.
for _ in $(seq 1 600); do
  grep -q '^Nvedit32' "$example/standins.log" 2>/dev/null && break
  sleep 0.1
done
if ! grep -q '^Nvedit32' "$example/standins.log" 2>/dev/null; then
  echo "The chain did not reach the text viewer; see $example/screens/" >&2
  exit 1
fi
sleep 0.5
# The run's own logs: no error box, no script line left unrun, no forced stop; every screen shows
# the clock the script fixed.
for log in "$example"/screens/*.log; do
  [ -e "$log" ] || continue
  if grep -E 'message box: Fehler|not run, the program had ended|ended by force' "$log" >&2; then
    echo "The example run logged a fault: $log" >&2
    exit 1
  fi
done
for screen in "$example"/screens/*.txt; do
  if ! sed -n 25p "$screen" | grep -q '12:00:00'; then
    echo "The screen $screen does not show the fixed clock" >&2
    exit 1
  fi
done
echo "The end of the calculation's protocol:"
tail -n 3 "$example/c/KORVANE/VRAKO/ARB8.LST" | iconv -f CP850 -t UTF-8
echo
echo "The listing of POS1 as the text viewer shows it:"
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
type HANG1
key Enter
SCRIPT
export KORVANE_SCRIPT="$example/screens/slope.script"
(cd "$example/c/KORVANE/TIRV" && "$build/bin/tirv1") 2> "$example/screens/tirv1.err" || {
  cat "$example/screens/tirv1.err" >&2
  exit 1
}
for _ in $(seq 1 100); do
  [ "$(grep -c '^Nvedit32' "$example/standins.log" 2>/dev/null)" -ge 2 ] && break
  sleep 0.1
done
echo "The input listing of the slope position HANG1:"
iconv -f CP850 -t UTF-8 "$example/c/KORVANE/W1/D1/dat0003.003"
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
for _ in $(seq 1 600); do
  [ "$(grep -c '^Nvedit32' "$example/standins.log" 2>/dev/null)" -ge 3 ] && break
  sleep 0.1
done
if [ "$(grep -c '^Nvedit32' "$example/standins.log" 2>/dev/null)" -lt 3 ]; then
  echo "The steel column's chain did not reach the text viewer; see $example/screens/" >&2
  exit 1
fi
cat "$example/screens/gremul_batch.txt"
echo
echo "The listing of the steel column STUETZE 1 (control lines of the viewer left out):"
grep -av '^\\' "$example/c/KORVANE/W1/D1/dat0002.003" | iconv -f CP850 -t UTF-8
echo
echo "Screens: $example/screens/ (text and PNG); calculation protocol: $example/c/KORVANE/VRAKO/ARB8.LST"
echo "The listing as the viewer printed it, and its pictures (plot metafiles, PNG beside them):"
ls "$example/c/KORVANE/W1/D1/"dat0001.003.pdf "$example/c/KORVANE/W1/D1/"dat000[12].1*.png 2>/dev/null || true
echo
cat "$example.setup.txt"
