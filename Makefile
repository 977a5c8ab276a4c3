# The suite's two commands (see README.md):
#   make example   lays out an example suite folder and runs the suite's main job on it
#   make test      builds everything twice, with the sanitizers (build/) and as users run it
#                  (Release, build-release/), runs every test in both builds, then (with clang)
#                  a short run of every fuzz target
#   make fuzz-long every fuzz target for FUZZ_SECONDS (600) each; new inputs in build-fuzz/fuzz/found
#   make bench     the start-up and run times of the commands side by side (Release build)
BUILD ?= build
RELEASE ?= build-release
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600

.PHONY: all deps build release test example bench clean fuzz-configure fuzz-short fuzz-long

all: build

deps:
	@tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DKORVANE_SANITIZE=ON -DKORVANE_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

release: deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_WERROR=ON
	cmake --build $(RELEASE) -j $(JOBS)

# Each stage ends with one line that says how many tests passed; the tests' and the fuzzers'
# own output goes to a log in the stage's build folder, printed when the stage fails.
test: build release
	@tools/test-stage.sh ctest "sanitizer build ($(BUILD)/)" $(BUILD) $(JOBS)
	@tools/test-stage.sh ctest "Release build ($(RELEASE)/)" $(RELEASE) $(JOBS)
	@tools/test-stage.sh fuzz "fuzz ($(FUZZ_BUILD)/)" $(FUZZ_BUILD) $(JOBS)

# The fuzz targets need clang with libFuzzer; without clang++ the short run is skipped.
fuzz-configure:
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DKORVANE_FUZZ=ON -DKORVANE_SANITIZE=ON -DFUZZ_SECONDS=$(FUZZ_SECONDS)

fuzz-short:
	@if command -v clang++ >/dev/null 2>&1; then \
	  $(MAKE) fuzz-configure && cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz-short; \
	else echo "fuzz-short: clang++ is not installed; skipped"; fi

fuzz-long: fuzz-configure
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz-long

example: build
	@tools/run-example.sh $(BUILD)

bench: release
	@tools/bench-commands.sh $(RELEASE)

clean:
	rm -rf $(BUILD) $(RELEASE) $(FUZZ_BUILD)
