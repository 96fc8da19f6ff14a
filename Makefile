# The two commands of the README: `make run` and `make test`. Everything else is a helper of theirs.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
SAMPLE := data/samples/animals/animals.kibe
# One page of every type (page n is of type n); the screenshots show a panel of each family from it.
EVERYTHING := data/samples/everything/everything.kibe
# Page (= type) per family in the screenshots: words, images, numbers, questions, text.
FAMILY_PAGES := words:47 images:24 numbers:25 questions:10 text:38
OUT := build/out
FUZZ_SECONDS ?= 300

.PHONY: all deps build run test test-core test-player fuzz fuzz-smoke bench screenshots clean install package test-package

all: build

deps:
	@scripts/setup-deps

build/release/build.ninja: CMakeLists.txt
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABRIX_TESTS=OFF -DTABRIX_BENCH=ON

build: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)

# The editor on the sample book; without a display, the sample book published from the command line.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	    build/release/src/app/tabrix $(SAMPLE); \
	else \
	    echo "No display found: publishing the sample book with tabrix-cli instead."; \
	    mkdir -p $(OUT) && \
	    build/release/src/cli/tabrix-cli check $(SAMPLE) && \
	    build/release/src/cli/tabrix-cli publish $(SAMPLE) --target $(OUT)/$(basename $(notdir $(SAMPLE)))/ --resources media --language ENG; \
	fi

# Installs the release build below PREFIX (bin/, lib/tabrix/, share/); DESTDIR=... stages it elsewhere.
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install build/release --prefix "$(PREFIX)"

# The Debian package of the release build: build/release/tabrix_<version>_<architecture>.deb.
package: build
	cd build/release && cpack -G DEB
	@ls build/release/tabrix_*.deb

# Checks the package: its files, lintian, the dependencies apt would install, and an install and a
# removal into a scratch dpkg database. Not part of `make test`: the release build it needs takes minutes.
test-package: package
	tests/install/package_test.sh $$(ls -t build/release/tabrix_*.deb | head -n 1)

# The benchmarks are built here too (not run): a benchmark that no longer compiles is found by the tests.
build/test/build.ninja: CMakeLists.txt
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTABRIX_SANITIZE=ON -DTABRIX_BENCH=ON

test-core: deps build/test/build.ninja
	cmake --build build/test -j $(JOBS)
	cd build/test && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	    ctest --output-on-failure -j $(JOBS)

test-player: deps
	node --test tests/player/

test: test-core test-player
	$(MAKE) --no-print-directory fuzz-smoke

build/fuzz/build.ninja: CMakeLists.txt
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DTABRIX_SANITIZE=ON -DTABRIX_FUZZ=ON -DTABRIX_TESTS=OFF -DTABRIX_GUI=OFF

# Runs every fuzz target for FUZZ_SECONDS over a copy of its seed corpus; fails on a crash or a
# sanitizer report.
fuzz: deps build/fuzz/build.ninja
	cmake --build build/fuzz -j $(JOBS)
	@set -e; for f in build/fuzz/tests/fuzz/*_fuzzer; do \
	    name=$$(basename $$f); corpus=build/fuzz/corpus/$$name; mkdir -p $$corpus; \
	    cp -n tests/fuzz/corpus/$${name%_fuzzer}/* $$corpus/ 2>/dev/null || true; \
	    echo "fuzzing $$name for $(FUZZ_SECONDS) s"; \
	    $$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=build/fuzz/ $$corpus \
	        > build/fuzz/$$name.log 2>&1 || { tail -n 60 build/fuzz/$$name.log; exit 1; }; \
	    grep -E "^(Done|stat::number_of_executed_units)" build/fuzz/$$name.log || true; \
	done

fuzz-smoke:
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=60

bench: build
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b || exit 1; done
	@echo "== bench/player.js"; node bench/player.js

# The pictures of the README: the start sheet and the book-properties sheet with the sample book, in
# English, drawn without a screen (under Xvfb when it is installed, else Qt's offscreen platform);
# then three activities of the published sample book being done, in headless Chromium.
SHOTS := docs/screenshots
screenshots: build
	@mkdir -p $(SHOTS)
	@shoot() { if command -v xvfb-run >/dev/null; then xvfb-run -a "$$@"; else QT_QPA_PLATFORM=offscreen "$$@"; fi; }; \
	shoot build/release/src/app/tabrix $(SAMPLE) --language ENG --size 960x640 --sheet 0 \
	    --screenshot $(SHOTS)/start-sheet.png && \
	shoot build/release/src/app/tabrix $(SAMPLE) --language ENG --size 1200x780 --sheet 4 \
	    --screenshot $(SHOTS)/book-properties.png && \
	shoot build/release/src/app/tabrix $(SAMPLE) --language ENG --size 1100x760 --sheet 8 \
	    --screenshot $(SHOTS)/page-editor.png && \
	for family in $(FAMILY_PAGES); do \
	    shoot build/release/src/app/tabrix $(EVERYTHING) --language ENG --size 1100x760 \
	        --page $${family#*:} --screenshot $(SHOTS)/panel-$${family%%:*}.png || exit 1; \
	done && \
	echo "Written: $(SHOTS)/start-sheet.png $(SHOTS)/book-properties.png $(SHOTS)/page-editor.png" \
	    $(foreach f,$(FAMILY_PAGES),$(SHOTS)/panel-$(firstword $(subst :, ,$(f))).png)
	@# The text editors on formatted page texts of the seaside book (the visual one on page 2's text, the
	@# plain one on page 15's), and the image editor on the book's photo-like coast.jpg, each in English
	@# and Galician.
	@shoot() { if command -v xvfb-run >/dev/null; then xvfb-run -a "$$@"; else QT_QPA_PLATFORM=offscreen "$$@"; fi; }; \
	for lang in ENG GAL; do \
	    l=$$(echo $$lang | tr A-Z a-z); \
	    shoot build/release/src/app/tabrix $(EVERYTHING) --language $$lang --page 2 --tool visual \
	        --screenshot $(SHOTS)/visual-editor-$$l.png && \
	    shoot build/release/src/app/tabrix $(EVERYTHING) --language $$lang --page 15 --tool plain \
	        --screenshot $(SHOTS)/plain-editor-$$l.png && \
	    shoot build/release/src/app/tabrix $(EVERYTHING) --language $$lang --size 990x728 \
	        --tool image:$(dir $(EVERYTHING))recursos/coast.jpg --screenshot $(SHOTS)/image-editor-$$l.png || exit 1; \
	done; \
	echo "Written: $(SHOTS)/visual-editor-*.png $(SHOTS)/plain-editor-*.png $(SHOTS)/image-editor-*.png"
	node tests/player/screenshots.js

clean:
	rm -rf build
