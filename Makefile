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

clean:
	rm -rf build
