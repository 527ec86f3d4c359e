# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
# scripts/run-tests builds and tests with as many jobs.
export JOBS

.PHONY: deps build run test install

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/src/app/ferravix

test: build
	@scripts/run-tests $(BUILD)

install: build
	@cmake --install $(BUILD)
