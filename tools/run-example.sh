#!/usr/bin/env bash
# The example run: checks the example beam splice (an IPE 300 with a bolted end plate) with the
# end-plate kernel epsplice2 and prints its output file; then lays out a suite folder in
# BUILD_DIR/example with suite-setup and runs the library's small program on it headless with an
# event script, which writes its screen as text and PNG, and prints the text screen.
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
cat > "$example/screens/example.script" <<'SCRIPT'
# The screen as the program shows it, then Esc ends it.
clock 1992-01-01 12:00:00
screen example
key Esc
SCRIPT
export KORVANE_SETTINGS="$example/settings"
export KORVANE_FRONTEND=headless
export KORVANE_SCRIPT="$example/screens/example.script"
export KORVANE_OUTPUT="$example/screens"
(cd "$example/c/KORVANE/VRAKO" && "$build/bin/suite-demo")
cat "$example/screens/example.txt"
echo
echo "Screen: $example/screens/example.txt and $example/screens/example.png"
echo "Log of messages and dialogs: $example/screens/example.log"
echo
cat "$example.setup.txt"
