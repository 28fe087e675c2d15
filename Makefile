# Front door for newcomers and CI. Every target first installs the Debian
# packages it needs (scripts/install-deps.sh), then configures and builds.
BUILD := build
JOBS ?= $(shell nproc)
HEADLESS := SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen

FUZZ_BUILD := build-fuzz
ASAN_BUILD := build-asan
# Leaks are findings; the suppressions name only leaks inside system
# libraries. UBSan stops at its first report, so ctest sees the failure.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: all deps build run test install assets fuzz fuzz-smoke fuzz-deps fuzz-build test-asan bench bench-peer \
	console-deps console test-console console-package console-bench

all: build

deps:
	@scripts/install-deps.sh build test

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DTARVOLIN_WERROR=ON

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The game reads everything relative to its working folder.
run: build
	cd $(BUILD)/run && ./tarvolin

# PREFIX (default /usr/local) says where; DESTDIR, as usual, stages the tree
# below another root for packaging.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

test: build
	cd $(BUILD) && $(HEADLESS) ctest --output-on-failure -j $(JOBS)

assets:
	@scripts/install-deps.sh assets
	/usr/bin/python3 tools/make_assets.py

# The benchmarks (bench/): instructions per frame of each scene (callgrind),
# with the game's menu and busy play in a real X window at 24 and 16 bits
# (Xvfb, started and stopped by the script), the audio thread, peak heap,
# peak resident memory and start-up time of a play session, wall time per
# frame; prints the tables that docs/performance.md keeps. Configures again,
# so a build folder made before Google Benchmark was installed gets the
# benchmark program.
bench:
	@scripts/install-deps.sh build bench
	cmake -S . -B $(BUILD) -G Ninja -DTARVOLIN_WERROR=ON
	cmake --build $(BUILD) --target tarvolin-bench -j $(JOBS)
	bench/run.sh $(BUILD)

# The game side by side with Debian's LBreakout2 in one Xvfb: CPU time of
# each game and of the X server, a minute in the main menu and a minute in
# play each (bench/peer.sh); installs lbreakout2 when it is missing.
bench-peer:
	@scripts/install-deps.sh build peer
	cmake --build $(BUILD) --target tarvolin -j $(JOBS)
	bench/peer.sh $(BUILD)

# libFuzzer targets, built with clang in their own folder (every library gets
# the fuzzer's coverage hooks and the sanitizers). "fuzz" runs each target for
# a minute, "fuzz-smoke" for a few seconds (CI); a finding fails the target.
$(FUZZ_BUILD)/build.ninja:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DTARVOLIN_FUZZ=ON -DTARVOLIN_TESTS=OFF -DTARVOLIN_WERROR=ON

fuzz-deps:
	@scripts/install-deps.sh build fuzz

fuzz-build: fuzz-deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) --target fuzzers -j $(JOBS)

fuzz: fuzz-build
	fuzz/run.sh $(FUZZ_BUILD) 60

fuzz-smoke: fuzz-build
	fuzz/run.sh $(FUZZ_BUILD) 5

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (gcc) in its own folder, run headless like "test".
$(ASAN_BUILD)/build.ninja:
	CC=gcc CXX=g++ cmake -S . -B $(ASAN_BUILD) -G Ninja -DTARVOLIN_SANITIZE=ON -DTARVOLIN_WERROR=ON

test-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(HEADLESS) $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# The console build: the console variant cross-built for 32-bit ARM (soft
# float) with Debian's armel cross compiler, against a sysroot of Debian's
# armel SDL packages that scripts/console-sysroot.sh fetches. Its tests run
# under the user-mode emulator qemu-arm; the editor is not part of it.
CONSOLE_BUILD := build-console
CONSOLE_SYSROOT := $(CURDIR)/$(CONSOLE_BUILD)/sysroot

console-deps:
	@scripts/install-deps.sh console
	@scripts/console-sysroot.sh $(CONSOLE_SYSROOT)

$(CONSOLE_BUILD)/build.ninja:
	cmake -S . -B $(CONSOLE_BUILD) -G Ninja --toolchain cmake/ConsoleToolchain.cmake \
		-DTARVOLIN_SYSROOT=$(CONSOLE_SYSROOT) -DTARVOLIN_CONSOLE=ON -DTARVOLIN_EDITOR=OFF \
		-DTARVOLIN_WERROR=ON

console: console-deps $(CONSOLE_BUILD)/build.ninja
	cmake --build $(CONSOLE_BUILD) --target tarvolin run_folder -j $(JOBS)

test-console: console-deps $(CONSOLE_BUILD)/build.ninja
	cmake --build $(CONSOLE_BUILD) -j $(JOBS)
	cd $(CONSOLE_BUILD) && $(HEADLESS) ctest --output-on-failure -j $(JOBS)

# The game, its data, the licences and a README for the console's SD card.
console-package: console-deps $(CONSOLE_BUILD)/build.ninja
	cmake --build $(CONSOLE_BUILD) --target console-package -j $(JOBS)

# ARM instructions per frame and of the floating-point work, counted under
# qemu-arm (bench/console/count.sh); see docs/performance.md.
console-bench: console-deps $(CONSOLE_BUILD)/build.ninja
	cmake --build $(CONSOLE_BUILD) --target tarvolin-bench -j $(JOBS)
	bench/console/count.sh $(CONSOLE_BUILD)
