#!/usr/bin/env bash
# The example run: lays out a suite folder in BUILD_DIR/example with suite-setup and runs the
# library's small program on it headless with an event script, which writes its screen as text
# and PNG; then prints the text screen.
set -euo pipefail
build="${1:-build}"
build="$(cd "$build" && pwd)"
example="$build/example"
rm -rf "$example"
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
