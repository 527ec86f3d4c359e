# The two commands of the README, `make run` and `make test`, and `make install`
# (PREFIX=/usr/local by default; PREFIX=~/.local installs for one user without root).
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# scripts/run-tests builds and tests with as many jobs.
export JOBS

.PHONY: deps build run test install

deps:
	@scripts/install-deps

# Configured once; the build itself configures again when a CMakeLists.txt changes.
build: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/src/app/ferravix

test: build
	@scripts/run-tests $(BUILD)

install: build
	@cmake --install $(BUILD) --prefix "$(PREFIX)"
