#!/usr/bin/env bash
# Builds Ombrel and starts it. Arguments are passed to the application (it uses none).
#
#   OMBREL_BUILD_JOBS=N  compile N files at once (default: the number of processors)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMBREL_BUILD_TESTS=OFF
cmake --build build --target ombrel -j "${OMBREL_BUILD_JOBS:-$(nproc)}"
exec build/src/ombrel "$@"
