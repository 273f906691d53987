# The two commands of a fresh Debian 12 machine: `make run` and `make test`.
# Each installs what is missing (as root or with sudo), configures and builds.
JOBS ?= $(shell nproc)

.PHONY: all deps build run test bench clean

all: build

deps:
	@tools/install-deps.sh build

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

test: build
	ctest --preset default -j $(JOBS)

run: build
	@tools/run.sh

bench: deps
	@tools/install-deps.sh bench
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	bench/run.sh

clean:
	rm -rf build
