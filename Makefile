# Two entry points do all set-up on a fresh Debian 12 machine: `make play` and `make test`.
SHELL := /bin/bash
PACKAGES := cmake ninja-build g++ pkg-config python3 \
	libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libyaml-cpp-dev \
	libx11-dev libxi-dev libxrandr-dev \
	libgtest-dev libgmock-dev libbenchmark-dev \
	fonts-migmix fonts-ipaexfont-gothic fonts-noto-cjk
DATA_PACKAGES := kanjidic-xml edict ipadic-common python3
# Only for regenerating the committed sounds and pictures; the game and the tests need none.
ASSET_PACKAGES := python3 vorbis-tools librsvg2-bin imagemagick fonts-migmix fonts-noto-cjk
# The window backend's test on a real X server.
TEST_PACKAGES := xvfb
# The fuzz targets need clang and its libFuzzer runtime.
FUZZ_PACKAGES := clang libclang-rt-14-dev
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)

.PHONY: play play-kanji2 play-sansu test bench fuzz build deps data format assets assets-check

# Installs what is missing; apt-get as root, sudo otherwise.
define install_missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; else SUDO=sudo; fi; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

build: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKQ_TESTS=OFF
	cmake --build build -j $(JOBS)

# `make play` starts the kanji edition of grades 1 to 6; the other editions have their own.
play: build
	./build/kanji-quiz

play-kanji2: build
	./build/kanji2-quiz

play-sansu: build
	./build/sansu-quiz

test: deps
	$(call install_missing,$(TEST_PACKAGES))
	python3 tools/check_floors.py
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKQ_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKQ_TESTS=OFF -DKQ_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	@mkdir -p build-bench/results; rm -f build-bench/results/*.json; failed=""; \
	for b in build-bench/bench_*; do echo "== $$b"; \
	  $$b --benchmark_out=build-bench/results/$$(basename $$b).json --benchmark_out_format=json \
	    || failed="$$failed $$(basename $$b)"; \
	done; \
	python3 bench/summary.py bench/goals.tsv build-bench/results/*.json; \
	if [ -n "$$failed" ]; then echo "Benchmark programs that failed:$$failed"; exit 1; fi

# Each fuzz target runs FUZZ_SECONDS over its committed corpus (fuzz/corpus/NAME); what it finds
# new goes to build-fuzz/corpus/NAME, a crash to build-fuzz/crash-* and stops the run.
fuzz: deps
	$(call install_missing,$(FUZZ_PACKAGES))
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKQ_FUZZ=ON -DKQ_TESTS=OFF
	cmake --build build-fuzz -j $(JOBS)
	@for f in build-fuzz/fuzz_*; do n=$${f##*/fuzz_}; mkdir -p build-fuzz/corpus/$$n; \
	  echo "== fuzz $$n ($(FUZZ_SECONDS) s)"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=build-fuzz/crash-$$n- build-fuzz/corpus/$$n fuzz/corpus/$$n 2>&1 | grep -E "^(stat::number_of_executed_units|==|SUMMARY|check failed)|ERROR" ; \
	  test $${PIPESTATUS[0]} -eq 0 || exit 1; done

# The game's first picture against a small GTK program's window, side by side on a virtual display.
startup:
	JOBS=$(JOBS) tools/startup/run.sh

# Regenerates the kanji resources from the EDRDG dictionaries; only this needs their packages.
data:
	$(call install_missing,$(DATA_PACKAGES))
	python3 -B tools/kanjidata/generate.py

format:
	find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

# Sounds and pictures: `assets` rewrites them, `assets-check` proves that the scripts reproduce the
# committed files byte for byte, and out/art_sheet.png shows every picture at once.
assets:
	$(call install_missing,$(ASSET_PACKAGES))
	python3 tools/sounds/make_sounds.py
	mkdir -p out && python3 tools/art/make_art.py --sheet out/art_sheet.png

assets-check:
	$(call install_missing,$(ASSET_PACKAGES))
	python3 tools/sounds/make_sounds.py --check
	python3 tools/art/make_art.py --check
