#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the project's own sources (the libraries,
# the application, the tests, the test programs, the benchmarks and the developer tools; not
# generated code), using the compile database of a built tree; exits non-zero on any finding.
# The fuzzers' entry points are left out: they build only with clang and the fuzzer runtime
# (scripts/fuzz.sh); the checks they call are ordinary library sources and are checked.
#
#   OMBREL_TIDY_BUILD_DIR=D  the build whose compile_commands.json is used (default: build-tidy,
#                            with the benchmarks and tools, so that their sources are in it).
#                            It is configured and built first, so that the generated headers
#                            the sources include exist.
#   OMBREL_TIDY_JOBS=N       run N clang-tidy processes at once (default: the number of processors)
#   Arguments are regular expressions on the source paths to check instead of all of them, for
#   example scripts/clang-tidy.sh sarn/streams/ src/Model/mixer/.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

build="${OMBREL_TIDY_BUILD_DIR:-build-tidy}"
jobs="${OMBREL_TIDY_JOBS:-$(nproc)}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMBREL_BUILD_TESTS=ON \
  -DOMBREL_BUILD_BENCHMARKS=ON -DOMBREL_BUILD_TOOLS=ON >/dev/null
cmake --build "$build" -j "$jobs"

sources="^$root/(common|sarn|protocol|src|qml|testsupport|tools)/"
if [ $# -gt 0 ]; then
  selected=()
  for pattern in "$@"; do
    selected+=("^$root/${pattern#^}")
  done
else
  selected=("$sources")
fi

# The header filter reports findings in the project's headers once per source that includes them.
run-clang-tidy -p "$build" -j "$jobs" -quiet \
  -header-filter="^$root/(common|sarn|protocol|src|qml|testsupport|tools)/" \
  "${selected[@]}"
