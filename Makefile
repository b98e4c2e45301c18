# Thin wrapper over the CMake presets. `make test` does all set-up on a fresh machine.
.PHONY: test deps lint build release bench asan clean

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

# Every benchmark program, optimised; ratios to the memory floor are printed as counters.
bench: release
	@for b in build/release/bin/*_bench; do echo "== $$b"; "$$b" || exit 1; done

clean:
	rm -rf build
