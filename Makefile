# Front door for newcomers and CI. Every target first installs the Debian
# packages it needs (scripts/install-deps.sh), then configures and builds.
BUILD := build
JOBS ?= $(shell nproc)
HEADLESS := SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen

.PHONY: all deps build run test assets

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

test: build
	cd $(BUILD) && $(HEADLESS) ctest --output-on-failure -j $(JOBS)

assets:
	@scripts/install-deps.sh assets
	/usr/bin/python3 tools/make_assets.py
