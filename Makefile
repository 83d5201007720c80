# The two entry points: `make run` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
EXECUTABLE := $(BUILD_DIR)/bin/esterby

# The instrumented trees, built with clang and sharing nothing with $(BUILD_DIR).
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
# Seconds that `make fuzz` gives each target.
FUZZ_SECONDS ?= 60
# Line tables only, for the reports; the suite is built unoptimised (it compiles in half the
# time), the fuzz targets optimised (they run more inputs).
INSTRUMENTED_FLAGS := -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug
SANITIZE_FLAGS := $(INSTRUMENTED_FLAGS) -DCMAKE_CXX_FLAGS_DEBUG="-O0 -gline-tables-only"
FUZZ_FLAGS := $(INSTRUMENTED_FLAGS) -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only"

.PHONY: all deps configure build run test test-sanitize fuzz format bench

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

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer; any report fails it.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) $(SANITIZE_FLAGS) -DTRAINER_SANITIZE=ON
	scripts/sanitizer-env cmake --build $(SANITIZE_DIR)
	scripts/sanitizer-env ctest --test-dir $(SANITIZE_DIR) --output-on-failure --timeout 600 -j $$(nproc)

# Every fuzz target for FUZZ_SECONDS each, from its seeds; reports executions and crash inputs.
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) $(FUZZ_FLAGS) -DTRAINER_FUZZ=ON
	cmake --build $(FUZZ_DIR) --target fuzz_targets
	scripts/run-fuzz $(FUZZ_DIR) $(FUZZ_SECONDS)

bench: build
	$(BUILD_DIR)/bin/ratio_bench
	$(BUILD_DIR)/bin/trainer_bench
	$(BUILD_DIR)/bin/screen_bench

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
