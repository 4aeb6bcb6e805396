# make play: install what is missing, build the game (only it), start it.
# make test: the same set-up, then every test (the reliability ones with short loops)
# but the browser ones, which make web-test runs.
# make test-offline: make test under strace, failing on any connection or lookup beyond 127.0.0.1.
# make stress: the reliability tests with long loops.
# make web: both games for the browser, served from build-web/site.
# make web-test: make web, then the browser tests in headless Chromium.
JOBS ?= $(shell nproc)
BUILD ?= build
SAN_BUILD ?= build-asan
GAME ?= rampage
ARGS ?=

WEB ?= build-web
# Where the browser libraries are built (src, deps, prefix): the web build by
# default; .ci/run names a folder in a cache outside the clone.
WEB_LIBS ?= $(WEB)

.PHONY: play test test-offline deps configure build sanitize bench stress clean web web-test

# Compiles go through ccache once tools/install-deps.sh has installed it
# (its cache lives outside the clone: CCACHE_DIR, else ~/.cache/ccache).
LAUNCHER = $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# Only the game and what it links: the tests and benchmarks wait for make test.
play: configure
	cmake --build $(BUILD) -j $(JOBS) --target gravmoor
	./$(BUILD)/app/gravmoor --game $(GAME) $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE browser

# Every test as make test runs them, under strace: fails when a test makes a
# connection or a name lookup beyond 127.0.0.1, and prints the figures.
test-offline: build
	cd $(BUILD) && $(CURDIR)/tools/no-network-check.sh ctest --output-on-failure -j $(JOBS) -LE browser

deps:
	./tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

sanitize: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DGRAVMOOR_SANITIZE=ON -DGRAVMOOR_BENCH=OFF $(LAUNCHER)
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# The reliability tests with loops STRESS times as long (kill -9, power cuts,
# damaged stores, mutated pictures), one at a time so the figures are clean.
STRESS ?= 10
stress: build
	cd $(BUILD) && GRAVMOOR_STRESS=$(STRESS) ctest -L reliability --output-on-failure --timeout 3600

# The libraries are built once from Debian's source packages into
# $(WEB_LIBS)/prefix; later runs rebuild only the project.
web: deps
	JOBS=$(JOBS) ./tools/web/build-prefix.sh $(WEB_LIBS)
	emcmake cmake -S . -B $(WEB)/cmake -DCMAKE_BUILD_TYPE=Release \
	  -DGRAVMOOR_WEB_PREFIX=$(abspath $(WEB_LIBS))/prefix -DGRAVMOOR_WEB_SITE=$(CURDIR)/$(WEB)/site
	cmake --build $(WEB)/cmake -j $(JOBS)

# The tests run one at a time: each starts a browser, and the figures test times frames.
web-test: web build
	cd $(BUILD) && GRAVMOOR_WEB_TEST_REQUIRED=1 GRAVMOOR_WEB_SITE=$(CURDIR)/$(WEB)/site \
	  ctest -L browser --output-on-failure

bench: build
	for b in $(BUILD)/bench/bench_*; do $$b; done

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(WEB)/cmake $(WEB)/site
