#!/usr/bin/env bash
# Installs the Debian packages that building and testing the suite need, when they are missing.
# As root it runs apt-get; otherwise it prints the one line to run. fonts-dejavu-core holds the
# outline font ("DejaVu Sans Mono") that the screen font is drawn from.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libcairo2-dev libgtk-3-dev fonts-dejavu-core xvfb xauth
  clang libclang-rt-14-dev  # clang with libFuzzer: the fuzz targets of fuzz/
  strace                    # the test that kills a save at each write
  xdotool                   # the viewer window test scrolls as a user does
  hyperfine valgrind)       # make bench: wall times and instruction counts
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get install -y ${missing[*]}" >&2
  exit 1
fi
