# Thin wrapper over the CMake presets. `make test` does all set-up on a fresh machine.
.PHONY: test deps build release bench asan fuzz clean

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

# Every benchmark program, optimised; ratios to the memory floor are printed as counters.
bench: release
	@for b in build/release/bin/*_bench; do echo "== $$b"; "$$b" || exit 1; done

# Every fuzz target, built by the clang preset, run for FUZZ_SECONDS (60) each, all at once;
# the seed corpora are only read (scripts/fuzz, docs/fuzzing.md).
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake --preset clang >/dev/null
	cmake --build --preset clang --target fuzz_targets
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz

clean:
	rm -rf build
