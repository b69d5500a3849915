#!/usr/bin/env bash
# Builds Ombrel with its tests and runs every test; exits non-zero on any failure.
#
#   OMBREL_SANITIZE=1  build and test with AddressSanitizer + UndefinedBehaviorSanitizer
#   OMBREL_TSAN=1      build and test with ThreadSanitizer
#   OMBREL_TEST_JOBS=N run N tests at once (default: the number of processors)
#   OMBREL_BUILD_JOBS=N compile N files at once (default: the number of processors)
#   Arguments are passed to ctest (for example -R Entry to run matching tests only).
#
# The tests run inside a private network namespace with only loopback, so none of them can
# reach a real network.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build=build-tests
# The benchmark programs and the developer tools are built too (not run), so that a change that
# breaks one shows here, and so that scripts/clang-tidy.sh can check this tree as it is.
flags=(-DOMBREL_BUILD_TESTS=ON -DOMBREL_BUILD_BENCHMARKS=ON -DOMBREL_BUILD_TOOLS=ON)
if [ "${OMBREL_SANITIZE:-0}" = 1 ]; then
  build=build-sanitize
  flags+=(-DOMBREL_SANITIZE=ON)
fi
if [ "${OMBREL_TSAN:-0}" = 1 ]; then
  build=build-tsan
  flags+=(-DOMBREL_TSAN=ON)
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}"
cmake --build "$build" -j "${OMBREL_BUILD_JOBS:-$(nproc)}"

jobs="${OMBREL_TEST_JOBS:-$(nproc)}"
ctest_command=(ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" "$@")

isolated() {
  "$@" bash -c 'ip link set lo up && exec "$0" "$@"' "${ctest_command[@]}"
}

if [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
  echo "Running the tests in a private network namespace (loopback only)."
  isolated unshare -n
elif unshare -rn true 2>/dev/null; then
  echo "Running the tests in a private network namespace (loopback only)."
  isolated unshare -rn
else
  echo "Cannot create a private network namespace here; the tests run on the host's network." >&2
  echo "They only use loopback addresses." >&2
  "${ctest_command[@]}"
fi
