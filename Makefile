# Thin wrapper over the CMake presets. `make demo` and `make test` do all set-up on a fresh
# machine.
.PHONY: demo test deps build release bench asan fuzz clean

# The demonstration program, optimised: a window on an X display once the display backend is
# built, else the tour on the headless desktop, whose screenshots and log go to out/demo/.
# Arguments for gridview go in GRIDVIEW_ARGS (make demo GRIDVIEW_ARGS="--rows 5000 data.csv").
demo: deps
	cmake --preset release >/dev/null
	cmake --build --preset release --target gridview gr1620
	build/release/bin/gridview $(GRIDVIEW_ARGS)

test: deps
	cmake --preset debug >/dev/null
	cmake --build --preset debug
	ctest --preset debug

asan: test

deps:
	@scripts/install-deps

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

clean:
	rm -rf build
