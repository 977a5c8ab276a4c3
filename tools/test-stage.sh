#!/usr/bin/env bash
# One stage of `make test`, with one closing line that says how many tests passed:
#   tools/test-stage.sh ctest NAME BUILD_DIR JOBS   every test of a build (ctest), its output in
#                                                   BUILD_DIR/ctest.log
#   tools/test-stage.sh fuzz NAME BUILD_DIR JOBS    the short run of every fuzz target (configure,
#                                                   build and the fuzzers' own output in
#                                                   BUILD_DIR/fuzz-short.log)
# On a failure the log is printed and the stage exits nonzero.
set -uo pipefail
kind="$1" name="$2" dir="$3" jobs="$4"

fail() {
  cat "$log" >&2
  echo "$name: FAILED, $1 (log: $log)" >&2
  exit 1
}

case "$kind" in
  ctest)
    log="$dir/ctest.log"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" > "$log" 2>&1
    status=$?
    # ctest's summary: "NN% tests passed, F tests failed out of T".
    summary="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)"
    total="$(sed -E 's/.* out of ([0-9]+).*/\1/' <<< "$summary")"
    failed="$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<< "$summary")"
    if [ "$status" -ne 0 ] || [ -z "$summary" ]; then
      fail "${failed:-?} of ${total:-?} tests failed"
    fi
    echo "$name: $((total - failed)) of $total tests passed"
    ;;
  fuzz)
    log="$dir/fuzz-short.log"
    mkdir -p "$dir"
    if ! command -v clang++ > /dev/null 2>&1; then
      echo "$name: skipped, clang++ is not installed"
      exit 0
    fi
    {
      make --no-print-directory fuzz-configure FUZZ_BUILD="$dir" &&
        cmake --build "$dir" -j "$jobs" --target fuzz-short
    } > "$log" 2>&1
    status=$?
    # Every fuzz target that ran its short run to the end says "Done N runs".
    targets="$(find "$dir/fuzz" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x 2> /dev/null | wc -l)"
    passed="$(grep -c '^Done [0-9]* runs' "$log")"
    if [ "$status" -ne 0 ]; then
      fail "$passed of $targets fuzz targets ran their short run to the end"
    fi
    echo "$name: $passed of $targets fuzz targets passed their short run"
    ;;
  *)
    echo "tools/test-stage.sh: unknown stage kind $kind" >&2
    exit 2
    ;;
esac
