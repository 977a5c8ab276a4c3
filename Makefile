# The suite's two commands (see README.md):
#   make example   lays out an example suite folder and runs the suite's main job on it
#   make test      builds everything twice, with the sanitizers (build/) and as users run it
#                  (Release, build-release/), and runs every test in both builds
BUILD ?= build
RELEASE ?= build-release
JOBS ?= $(shell nproc)

.PHONY: all deps build release test example bench clean

all: build

deps:
	@tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DKORVANE_SANITIZE=ON -DKORVANE_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

release: deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_WERROR=ON
	cmake --build $(RELEASE) -j $(JOBS)

test: build release
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(RELEASE) --output-on-failure -j $(JOBS)

example: build
	@tools/run-example.sh $(BUILD)

# Start-up and run times of the commands side by side, on the Release build.
bench: release
	@tools/bench-commands.sh $(RELEASE)

clean:
	rm -rf $(BUILD) $(RELEASE)
