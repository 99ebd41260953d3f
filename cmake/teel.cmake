# Helpers shared by every module's CMakeLists.txt.

find_package(GTest REQUIRED)

# The shared test data lies beside the repository (../shared/testdata); from
# a git worktree it may lie a level or two further up.
set(TEEL_TESTDATA_DIR "${PROJECT_SOURCE_DIR}/../shared/testdata")
foreach(up "../.." "../../..")
  if(NOT EXISTS ${TEEL_TESTDATA_DIR} AND EXISTS "${PROJECT_SOURCE_DIR}/${up}/shared/testdata")
    set(TEEL_TESTDATA_DIR "${PROJECT_SOURCE_DIR}/${up}/shared/testdata")
  endif()
endforeach()
find_package(Threads REQUIRED)

# cpp-httplib (the test servers, the score server, the load generator):
# Debian builds its shared library with TLS, zlib and brotli switched on, so
# every user must compile the header with the same switches, which
# pkg-config gives; without them the classes' layouts differ from the
# library's and its constructors write past the objects.
find_package(PkgConfig REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
find_package(benchmark QUIET)

# Adds every immediate sub-folder of the current folder that has a
# CMakeLists.txt, in name order.
function(teel_add_subdirs)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# The main of every test program: skipped cases make it exit 77, which
# CTest reports as a skipped test (tests/support/test_main.cpp).
add_library(teel_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
target_include_directories(teel_test_main PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(teel_test_main PUBLIC GTest::gtest)
set(TEEL_SKIPPED_EXIT 77)

# What every test source is compiled with: unoptimised, with line tables
# only (-O0 -g1), in every build. The code under test keeps its build's
# optimisation (-O2 in the normal build, -O1 in the sanitizer build); the
# test sources are most of what is compiled and run briefly, and optimising
# the test framework's macros doubled their compile time. Line tables are
# enough for a backtrace's file and line. Floating point gives the same
# results at every level (no fast-math, no contraction in ISO C++ mode).
function(teel_test_compile_settings target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE
    TEEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TEEL_BINARY_DIR="${PROJECT_BINARY_DIR}"
    TEEL_TESTDATA="${TEEL_TESTDATA_DIR}")
  target_compile_options(${target} PRIVATE -O0 -g1)
endfunction()

# The test framework's header is compiled once, by teel_test_pch, and every
# test program reuses it: parsing it again was about half of a test
# source's compile time. (Optimised, GCC 12 would report the standard
# library's inlined std::string copies through a precompiled header as
# -Warray-bounds and -Wstringop-overflow; test sources are not optimised.)
# The reuse needs the same options in every test program (GCC says
# -Winvalid-pch).
add_executable(teel_test_pch ${PROJECT_SOURCE_DIR}/tests/support/pch_donor.cpp)
target_link_libraries(teel_test_pch PRIVATE GTest::gtest Threads::Threads)
teel_test_compile_settings(teel_test_pch)
target_precompile_headers(teel_test_pch PRIVATE <gtest/gtest.h>)

# teel_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [TIMEOUT s] [LABELS l])
# One GoogleTest executable, registered with CTest as one test. Tests run
# with the working folder set to the build folder of the test, and get
# TEEL_SOURCE_DIR, TEEL_BINARY_DIR and TEEL_TESTDATA (the shared test data;
# tests read it through tests/support/shared_testdata.h, which skips them in
# a clone made away from it).
function(teel_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} teel_test_main GTest::gtest GTest::gmock Threads::Threads)
  teel_test_compile_settings(${name})
  # A test program's sources are compiled as one unit: the test framework's
  # headers, the largest part of each, are read once per program.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  target_precompile_headers(${name} REUSE_FROM teel_test_pch)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} SKIP_RETURN_CODE ${TEEL_SKIPPED_EXIT})
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# teel_add_fuzz(NAME SOURCES f.cpp LIBS l [SEEDS dir-or-files...] [RUNS n]
#               [FLAGS libfuzzer-options...])
# A fuzz target defines LLVMFuzzerTestOneInput. With TEEL_LIBFUZZER it is a
# libFuzzer binary (make fuzz; the target fuzz_all builds every one);
# otherwise it links our small driver, which runs every seed and then RUNS
# deterministic mutations of them, and is registered as a test (unless
# TEEL_FUZZ_TESTS is off: `make test` runs them in the sanitizer build, where
# a read past a buffer is caught, and not again in the normal one). The seeds, and the minimised
# corpus a campaign left in corpus_<name>/ beside the CMakeLists.txt, are
# copied next to the binary as seeds_<name>/. FLAGS (e.g. -max_len=N) go to
# the libFuzzer runs of fuzz/campaign.sh through <name>.flags.
function(teel_add_fuzz name)
  cmake_parse_arguments(F "" "RUNS" "SOURCES;LIBS;SEEDS;FLAGS" ${ARGN})
  if(NOT F_RUNS)
    set(F_RUNS 3000)
  endif()
  set(seed_dir ${CMAKE_CURRENT_BINARY_DIR}/seeds_${name})
  file(MAKE_DIRECTORY ${seed_dir})
  foreach(s ${F_SEEDS} ${CMAKE_CURRENT_SOURCE_DIR}/corpus_${name})
    if(IS_DIRECTORY ${s})
      file(GLOB seed_files ${s}/*)
      file(COPY ${seed_files} DESTINATION ${seed_dir})
    elseif(EXISTS ${s})
      file(COPY ${s} DESTINATION ${seed_dir})
    endif()
  endforeach()
  if(TEEL_LIBFUZZER)
    add_executable(${name} ${F_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    if(NOT TARGET fuzz_all)
      add_custom_target(fuzz_all)
    endif()
    add_dependencies(fuzz_all ${name})
    list(JOIN F_FLAGS " " flags)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.flags "${flags}\n")
  elseif(TEEL_FUZZ_TESTS)
    # The driver is compiled once (teel_fuzz_driver) and linked into each.
    if(NOT TARGET teel_fuzz_driver)
      add_library(teel_fuzz_driver STATIC ${PROJECT_SOURCE_DIR}/fuzz/driver/fuzz_driver.cpp)
    endif()
    add_executable(${name} ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_LIBS} teel_fuzz_driver)
    add_test(NAME ${name} COMMAND ${name} --runs ${F_RUNS} ${seed_dir})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600 LABELS fuzz)
  endif()
endfunction()

# teel_add_bench(NAME SOURCES b.cpp LIBS l): a Google Benchmark program,
# built in the normal build only, by `make bench`, and never run by tests.
function(teel_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT benchmark_FOUND OR TEEL_SANITIZE OR TEEL_LIBFUZZER)
    return()
  endif()
  # Built by the target bench_all (`make bench`), not by every build.
  add_executable(${name} EXCLUDE_FROM_ALL ${B_SOURCES})
  if(NOT TARGET bench_all)
    add_custom_target(bench_all)
  endif()
  add_dependencies(bench_all ${name})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE
    TEEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TEEL_BINARY_DIR="${PROJECT_BINARY_DIR}"
    TEEL_TESTDATA="${TEEL_TESTDATA_DIR}")
endfunction()

# teel_command_line_program(TARGET): a program whose own sources are mostly
# reading its options with CLI11. In the sanitizer build they are compiled
# unoptimised: CLI11's templates took 16 s of compiling a file at -O1 there
# (9 s at -O0), and the work these programs do is in the libraries they
# call, which stay optimised.
function(teel_command_line_program target)
  if(TEEL_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()
