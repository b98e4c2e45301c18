# Thin wrapper over the CMake presets. `make demo` and `make test` do all set-up on a fresh
# machine.
.PHONY: demo test deps lint build release bench asan soak fuzz clean

# The demonstration program, optimised: a window on the X display when there is one, else the
# tour on the headless desktop, whose screenshots and log go to out/demo/.
# Arguments for gridview go in GRIDVIEW_ARGS (make demo GRIDVIEW_ARGS="--rows 5000 data.csv").
demo: deps
	cmake --preset release >/dev/null
	cmake --build --preset release --target gridview gr1620
	build/release/bin/gridview $(GRIDVIEW_ARGS)

test: deps
	cmake --preset debug >/dev/null
	scripts/lint build/debug
	cmake --build --preset debug
	ctest --preset debug

asan: test

deps:
	@scripts/install-deps

# Format and clang-tidy, as make test runs them.
lint: deps
	cmake --preset debug >/dev/null
	scripts/lint build/debug

build: deps
	cmake --preset debug >/dev/null
	cmake --build --preset debug

release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release

# Every benchmark program, optimised; ratios to the memory floor are printed as counters and
# written with the rest of the results to out/bench/<program>.json.
bench: release
	@mkdir -p out/bench
	@for b in build/release/bin/*_bench; do \
		n=$$(basename $$b); echo "== $$n"; \
		"$$b" --benchmark_out=out/bench/$$n.json --benchmark_out_format=json || exit 1; \
	done

# Every fuzz target, built by the clang preset, run for FUZZ_SECONDS (60) each, all at once;
# the seed corpora are only read (scripts/fuzz, docs/fuzzing.md).
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake --preset clang >/dev/null
	cmake --build --preset clang --target fuzz_targets
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz

# A million random input events through the soak's two-grid application, under the sanitizers of
# the debug build. SEED=n replays a run; without it a fresh seed is drawn, and printed first.
soak: build
	GR_SOAK_EVENTS=1000000 GR_SOAK_SEED=$(or $(SEED),$$(date +%s)) \
	    ASAN_OPTIONS=detect_leaks=1 build/debug/bin/gr1620_soak_tests

clean:
	rm -rf build
