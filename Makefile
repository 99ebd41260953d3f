# Top-level entry points. `make test` and `make play` work on a fresh Debian
# machine: they install what is missing, configure, build, then test or play.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
# Tests run two per core: many of them wait on timers, servers and child
# programs, so one per core left the processors idle a third of the time.
TEST_JOBS  ?= $(shell echo $$(( $$(nproc) * 2 )))
DEVICE     ?= $(BUILD)/device
CMAKE_GEN  := -G Ninja

.PHONY: all deps configure build asan test check play serve serve-cluster bench bench-window fuzz fuzz-build fuzz-merge clean install-desktop mutate

all: build

deps:
	@bash tools/deps.sh

# The fuzz programs' seed runs are tests of the sanitizer build only (a read
# past a buffer is what they are for); `make bench` builds the benchmarks.
$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEEL_FUZZ_TESTS=OFF

$(ASAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTEEL_SANITIZE=ON

configure: $(BUILD)/build.ninja

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# Every test, in the normal build and again under AddressSanitizer and
# UndefinedBehaviorSanitizer. The runtime's __tls_get_addr hook is off: in
# this compiler's runtime it takes a dynamic TLS block (the score library's,
# loaded at run time) that happens to start 16 bytes into a page for an old
# glibc layout and reads two words before it, so the leak check at exit
# crashed now and then ("Tracer caught signal 11") with no leak to report.
# Without the hook the leak check does not scan those blocks; the score
# library keeps no pointers there.
test: build asan
	cd $(BUILD) && ctest --output-on-failure -j $(TEST_JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --output-on-failure -j $(TEST_JOBS)

# Mutation testing (tools/mutate/mutate.py): one constant, comparison or
# arithmetic operator at a time in FILES (files or folders), rebuilding and
# running only the test programs TESTS, in a scratch copy under
# $(MUTATE_WORK). MUTATE_SAMPLE tries that many mutants drawn at random,
# MUTATE_SECONDS bounds the run; survivors are listed with file:line.
MUTATE_WORK    ?= build-mutate
MUTATE_SAMPLE  ?= 0
MUTATE_SECONDS ?= 3600
mutate: deps
	@test -n "$(FILES)" -a -n "$(TESTS)" || { echo "usage: make mutate FILES='game/golf/ball' TESTS='test_golf_ball'"; exit 2; }
	python3 tools/mutate/mutate.py --work $(MUTATE_WORK) --files $(FILES) --tests $(TESTS) \
	    --sample $(MUTATE_SAMPLE) --max-seconds $(MUTATE_SECONDS) --jobs $(JOBS)

# The edit-test loop: the normal build and its tests, without the sanitizer
# build. CHECK_ARGS go to ctest (e.g. CHECK_ARGS='-R golf').
CHECK_ARGS ?=
check: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(TEST_JOBS) $(CHECK_ARGS)

# Installs the game on a fresh device folder and starts it in a window. It
# builds only what the device gets (the game, its data and courses, the
# score library) and cedev, not the tests and the desktop programs.
PLAY_TARGETS := teeline2 cedev game_data course_data TallyoCE
play: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target $(PLAY_TARGETS)
	$(BUILD)/tools/cedev/cedev init --device $(DEVICE)
	$(BUILD)/tools/cedev/cedev run --device $(DEVICE) teeline2

# The score server on loopback with its data under build/: HTTP on
# SERVE_PORT, the FTP update area on SERVE_FTP_PORT, the SQLite file unless
# DATABASE=postgresql://... is given. Ctrl-C stops both.
SERVE_PORT     ?= 8080
SERVE_FTP_PORT ?= 2121
SERVE_DATA     ?= $(BUILD)/server-data
serve: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target tallyo-server TallyoCE
	@bash server/program/fill_ftp_area.sh $(BUILD) $(SERVE_DATA)/ftp
	$(BUILD)/server/program/tallyo-server --data $(SERVE_DATA) --port $(SERVE_PORT) \
	    --ftp-port $(SERVE_FTP_PORT) $(if $(DATABASE),--database '$(DATABASE)')

# The layout for more than one process, on loopback: nginx on SERVE_PORT in
# front of CLUSTER_SERVERS tallyo-server processes sharing a throw-away
# PostgreSQL (see server/README.md). Ctrl-C stops all of it.
CLUSTER_SERVERS ?= 2
serve-cluster: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target tallyo-server
	bash deploy/cluster.sh $(BUILD) $(SERVE_PORT) $(CLUSTER_SERVERS) $(BUILD)/cluster-data

# Installs the game from the desktop as a new player does: the handheld goes
# into its cradle, the installer helper installs and cleans, TallyoPC is
# installed and started on connection, the account setup registers the score
# account; it ends by saying what it did and what to do next. Without a
# display it runs headless (ACCOUNT=name+password then gives the account).
DESKTOP ?= $(BUILD)/desktop
install-desktop: build
	@bash tools/cedev/install_desktop.sh $(BUILD) $(DEVICE) $(DESKTOP)

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target bench_all
	@for b in $$(find $(BUILD)/bench -type f -perm -u+x -name 'bench_*' | sort); do \
	    echo "== $$b"; "$$b" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true || exit 1; done

# The game in its real window under Xvfb: processor use and resident memory
# on the title, a still screen, the aiming screen and a ball in flight, and
# the cost of each way a frame can reach the window.
bench-window: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target teeline2 cedev game_data course_data bench_present
	bash bench/window/measure.sh $(BUILD)
	xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD)/bench/platform/sdl/bench_present --benchmark_min_time=0.5

# Coverage-guided fuzzing with clang's libFuzzer: FUZZ_SECONDS (or FUZZ_RUNS
# executions) per program, FUZZ_JOBS at a time, FUZZ_TARGETS a name filter.
# Each corpus grows in $(FUZZ_BUILD)/fuzz-corpus; `make fuzz-merge` minimises
# them into the corpus_<name>/ folders the tests start from. The build type
# Fuzz is -O1 with assertions on (see CMakeLists.txt).
FUZZ_SECONDS ?= 60
FUZZ_JOBS    ?= 1
FUZZ_RUNS    ?= -1
FUZZ_TARGETS ?=
fuzz-build:
	@bash tools/deps.sh fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Fuzz -DTEEL_LIBFUZZER=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_all

fuzz: fuzz-build
	bash fuzz/campaign.sh run $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS) $(FUZZ_RUNS) '$(FUZZ_TARGETS)'

fuzz-merge: fuzz-build
	bash fuzz/campaign.sh merge $(FUZZ_BUILD) '$(FUZZ_TARGETS)'

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
