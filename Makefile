# The suite's two commands (see README.md):
#   make example   lays out an example suite folder and runs the suite's main job on it
#   make test      builds everything with the sanitizers and runs every test
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build test example clean

all: build

deps:
	@tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DKORVANE_SANITIZE=ON -DKORVANE_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

example: build
	@tools/run-example.sh $(BUILD)

clean:
	rm -rf $(BUILD)
