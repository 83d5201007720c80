# The two entry points: `make run` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
EXECUTABLE := $(BUILD_DIR)/bin/esterby

.PHONY: all deps configure build run test format bench

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR)

run: build
	scripts/run-trainer $(EXECUTABLE)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --timeout 300 -j $$(nproc)

bench: build
	$(BUILD_DIR)/bin/trainer_bench

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
