#!/usr/bin/env bash
# The example run: checks the example beam splice (an IPE 300 with a bolted end plate) with the
# end-plate kernel epsplice2 and prints its output file; then lays out a suite folder in
# BUILD_DIR/example with suite-setup and runs the reinforced-concrete family's main job headless
# with an event script: a new position typed into the input program from its header mask on
# through every input step, saved, calculated and listed, writing the screens as text and PNG;
# it prints the screens and the listing.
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
for _ in $(seq 1 600); do
  grep -q '^Nvedit32' "$example/standins.log" 2>/dev/null && break
  sleep 0.1
done
if ! grep -q '^Nvedit32' "$example/standins.log" 2>/dev/null; then
  echo "The chain did not reach the text viewer; see $example/screens/" >&2
  exit 1
fi
sleep 0.5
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
echo "Screens: $example/screens/ (text and PNG); calculation protocol: $example/c/KORVANE/VRAKO/ARB8.LST"
echo
cat "$example.setup.txt"
