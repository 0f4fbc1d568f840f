# Thin wrapper over CMake. `make play` and `make test` do all the set-up.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
# Ninja starts each compile as soon as its own inputs are there; Make's generator waits for
# whole libraries first. A build folder keeps the generator it was made with.
GENERATOR ?= Ninja
generator = $(if $(wildcard $(1)/CMakeCache.txt),,-G $(GENERATOR))
CTEST_FLAGS ?= --output-on-failure -j $(JOBS)

.PHONY: deps build play test check asan bench clean

deps:
	bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(call generator,$(BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Opens the game in a window.
play: build
	./$(BUILD)/veyra $(ARGS)

# Every test, in the normal build and again under the sanitizers.
test: check asan

check: build
	cd $(BUILD) && ctest $(CTEST_FLAGS)

asan: deps
	cmake -S . -B $(ASAN_BUILD) $(call generator,$(ASAN_BUILD)) -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DVEYRA_BUILD_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest $(CTEST_FLAGS)

bench: build
	./$(BUILD)/bench/veyra_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
