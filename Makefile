# Human entry points: `make demo` and `make test`. Both run scripts/setup first (idempotent).
BUILD      := build
WIN_BUILD  := build-win
FUZZ_BUILD := build-fuzz
JOBS       ?= $(shell nproc)
export WINEPREFIX := $(CURDIR)/$(BUILD)/wineprefix

.PHONY: all setup build build-win build-fuzz test fuzz demo clean

all: build

setup:
	scripts/setup

build: setup
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) -j $(JOBS)

# The Windows host build of the compiler (tsl6.exe), smoke-tested under Wine.
build-win: setup
	cmake -S . -B $(WIN_BUILD) -G Ninja -DTSL6_PART=compiler \
	      -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release
	cmake --build $(WIN_BUILD) -j $(JOBS)

# libFuzzer targets for the lexer, preprocessor, parser and pipeline (clang); fuzz_build also
# assembles and links with the native build's compiler.
build-fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DTSL6_PART=fuzz -DCMAKE_BUILD_TYPE=Debug \
	      -DTSL6_FUZZ_COMPILER=$(CURDIR)/$(BUILD)/dist/tsl6
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

test: build build-win build-fuzz
	scripts/test-all $(BUILD) $(WIN_BUILD) $(FUZZ_BUILD)

# Long fuzzing, one target after another for FUZZ_SECONDS each (default 600); `make test` only
# runs each target over a fixed amount of work.
FUZZ_SECONDS ?= 600
fuzz: build build-fuzz
	TSL6_FUZZ_SECONDS=$(FUZZ_SECONDS) cmake --build $(FUZZ_BUILD) --target fuzz

demo: build
	scripts/demo $(BUILD)

clean:
	rm -rf $(BUILD) $(WIN_BUILD) $(FUZZ_BUILD)
