# The commands of README.md. Every target installs what is missing first.
JOBS ?= $(shell nproc)
TEST_DIR := build/test
RELEASE_DIR := build/release
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60

.PHONY: all deps run test bench package fuzz fuzz-smoke clean

all: test

deps:
	@scripts/install-deps

# Debug build with AddressSanitizer and UndefinedBehaviorSanitizer; every test runs headless.
# The fuzz smoke runs first so that ctest's summary closes the output.
test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DVISTRA_SANITIZE=ON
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

# The Debian package from the Release build: $(RELEASE_DIR)/vistra_<version>_<arch>.deb.
package: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	cd $(RELEASE_DIR) && cpack -G DEB
	@ls $(RELEASE_DIR)/vistra_*.deb

bench: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DVISTRA_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	@for b in $(RELEASE_DIR)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$b"; QT_QPA_PLATFORM=offscreen "$$b" || exit 1; done

# The fuzzers for a bounded time each. Only the fuzz targets are built; crash inputs and the
# growing corpus stay under $(FUZZ_DIR), and a crash fails the target.
FUZZ_TARGETS := $(basename $(notdir $(wildcard tests/fuzz/fuzz_*.cpp)))

fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVISTRA_FUZZ=ON -DVISTRA_WITH_QT=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(FUZZ_TARGETS)
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$t || exit 1; \
	  echo "== $(FUZZ_DIR)/tests/$$t for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_DIR)/tests/$$t -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(FUZZ_DIR)/ \
	    $(FUZZ_DIR)/corpus/$$t || exit 1; \
	done

# A short bounded run of each fuzzer, part of `make test`: its chatter goes to a log, and only
# the count of inputs it ran is shown, or the log's end when it failed.
fuzz-smoke:
	@if [ -n "$(FUZZ_TARGETS)" ]; then 	  mkdir -p $(FUZZ_DIR); 	  if $(MAKE) --no-print-directory fuzz FUZZ_SECONDS=10 > $(FUZZ_DIR)/smoke.log 2>&1; then 	    echo "fuzz smoke: $$(grep -h '^Done' $(FUZZ_DIR)/smoke.log | tr '\n' ' ')"; 	  else tail -40 $(FUZZ_DIR)/smoke.log; echo "fuzz smoke failed: see $(FUZZ_DIR)/smoke.log"; exit 1; fi; 	fi

clean:
	rm -rf build
