# The two commands of the README, `make run` and `make test`, `make install`
# (PREFIX=/usr/local by default; PREFIX=$HOME/.local installs for one user without root), and
# `make deb`, the Debian package of the same install rules.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# WERROR=ON makes every compiler warning an error (CI builds so).
WERROR ?= OFF
# scripts/run-tests builds and tests with as many jobs, and the same warning rule.
export JOBS WERROR

.PHONY: deps build run test install deb

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFERRAVIX_WERROR=$(WERROR) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/src/app/ferravix

test: build
	@scripts/run-tests $(BUILD)

# As root (`sudo make install`) an existing build is installed as it is, so that the build folder
# keeps its owner.
install:
	@if [ "$$(id -u)" -ne 0 ] || [ ! -x $(BUILD)/src/app/ferravix ]; then $(MAKE) --no-print-directory build; fi
	@cmake --install $(BUILD) --prefix "$(PREFIX)"

# Into $(BUILD), named ferravix_VERSION_ARCH.deb (cmake/DebianPackage.cmake).
deb: build
	@[ -f $(BUILD)/CPackConfig.cmake ] || { echo "make deb: this system has no dpkg-query; no package was made." >&2; exit 1; }
	@cd $(BUILD) && cpack -G DEB
