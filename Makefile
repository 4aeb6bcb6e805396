# make play: install what is missing, build, start the game.
# make test: the same set-up, then every test.
JOBS ?= $(shell nproc)
BUILD ?= build
SAN_BUILD ?= build-asan
GAME ?= rampage
ARGS ?=

.PHONY: play test deps build sanitize bench clean

play: build
	./$(BUILD)/app/gravmoor --game $(GAME) $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

deps:
	./tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

sanitize: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DGRAVMOOR_SANITIZE=ON -DGRAVMOOR_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	for b in $(BUILD)/bench/bench_*; do $$b; done

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
