#!/usr/bin/env bash
# Builds Ombrel and starts it. Arguments are passed to the application (it uses none).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMBREL_BUILD_TESTS=OFF
cmake --build build --target ombrel -j "$(nproc)"
exec build/src/ombrel "$@"
