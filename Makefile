# The commands of README.md. Every target installs what is missing first.
JOBS ?= $(shell nproc)
TEST_DIR := build/test
RELEASE_DIR := build/release
PACKAGE_DIR := build/package
BENCH_DIR := build/bench
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60
# Inputs up to 8 KiB, tables of more than 256 records (the batch the table is read in), from
# the first run on (-len_control=0: libFuzzer would otherwise lengthen its inputs only slowly).
FUZZ_MAX_LEN ?= 8192

.PHONY: all deps run test bench package fuzz fuzz-smoke tidy clean

all: test

deps:
	@scripts/install-deps

# Debug build with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors; every
# test runs headless. The fuzz smoke runs first so that ctest's summary closes the output.
# The kill test kills the Release program, built first as `make run` builds it.
test: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target vistra
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DVISTRA_SANITIZE=ON -DVISTRA_WERROR=ON \
	  -DVISTRA_KILL_TEST_GAME=$(abspath $(RELEASE_DIR))/ui/vistra
	cmake --build $(TEST_DIR) -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz-smoke
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The game keeps its player table, Table.Vistra, in the folder it starts from: the repository's
# root, where make runs. Without a display there is nothing to show it on.
run: deps
	$(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(error make run: no display (DISPLAY and WAYLAND_DISPLAY are empty), Vistra needs a desktop session))
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target vistra
	./$(RELEASE_DIR)/ui/vistra

# The Debian package, built the way a packager builds it (no tests, no tools: Qt alone), with
# the game in /usr/games: $(PACKAGE_DIR)/vistra_<version>_<arch>.deb.
package: deps
	cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVISTRA_TOOLS=OFF \
	  -DVISTRA_BINDIR=games
	cmake --build $(PACKAGE_DIR) -j $(JOBS)
	cd $(PACKAGE_DIR) && cpack -G DEB
	@ls $(PACKAGE_DIR)/vistra_*.deb

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DVISTRA_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/bench/bench_*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  echo "== $$b"; \
	  QT_QPA_PLATFORM=offscreen "$$b" || exit 1; \
	done

# The fuzzers for a bounded time each. Only the fuzz targets are built; crash inputs and the
# growing corpus stay under $(FUZZ_DIR), and a crash fails the target.
FUZZ_TARGETS := $(basename $(notdir $(wildcard tests/fuzz/fuzz_*.cpp)))

fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVISTRA_FUZZ=ON -DVISTRA_WITH_QT=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(FUZZ_TARGETS)
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$t || exit 1; \
	  echo "== $(FUZZ_DIR)/tests/$$t for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_DIR)/tests/$$t -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) -len_control=0 \
	    -artifact_prefix=$(FUZZ_DIR)/ $(FUZZ_DIR)/corpus/$$t || exit 1; \
	done

# A short bounded run of each fuzzer, part of `make test`: its chatter goes to a log, and only
# the count of inputs it ran is shown, or the log's end when it failed.
fuzz-smoke:
	@if [ -n "$(FUZZ_TARGETS)" ]; then \
	  mkdir -p $(FUZZ_DIR); \
	  if $(MAKE) --no-print-directory fuzz FUZZ_SECONDS=10 > $(FUZZ_DIR)/smoke.log 2>&1; then \
	    echo "fuzz smoke: $$(grep -h '^Done' $(FUZZ_DIR)/smoke.log | tr '\n' ' ')"; \
	  else \
	    tail -40 $(FUZZ_DIR)/smoke.log; \
	    echo "fuzz smoke failed: see $(FUZZ_DIR)/smoke.log"; \
	    exit 1; \
	  fi; \
	fi

# clang-tidy (.clang-tidy) over the sources of engine/, players/, history/, tools/ and ui/ (their tests
# left out), with the compile commands of the test build; any finding fails the target.
TIDY_SOURCES = $(shell find engine players history tools ui -name '*.cpp' -not -path '*/tests/*' | sort)

tidy: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DVISTRA_SANITIZE=ON -DVISTRA_WERROR=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	@printf '%s\n' $(TIDY_SOURCES) | xargs -P $(JOBS) -n 4 clang-tidy -p $(TEST_DIR) --quiet \
	  > $(TEST_DIR)/tidy.log 2>&1 || { grep -v 'warnings generated' $(TEST_DIR)/tidy.log; exit 1; }
	@echo "tidy: $(words $(TIDY_SOURCES)) files clean"

clean:
	rm -rf build
