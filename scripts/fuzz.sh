#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) and
# replays each target's seed corpus through it; exits non-zero on any finding.
#
#   OMBREL_FUZZ_SECONDS=N  fuzz each target N seconds after the replay, on a copy of its corpus
#                          (default 0: replay only)
#   OMBREL_FUZZ_TARGETS="a b"  only these targets
#   OMBREL_BUILD_JOBS=N    compile N files at once (default: the number of processors)
#   OMBREL_FUZZ_BUILD_DIR=D  build in D (default: build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."

OMBREL_WITH_FUZZ_TOOLS=1 scripts/install-deps.sh

build="${OMBREL_FUZZ_BUILD_DIR:-build-fuzz}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DOMBREL_BUILD_TESTS=OFF -DOMBREL_BUILD_FUZZERS=ON >/dev/null

# target, corpus folder
targets=(
  "ostrel3_framing_fuzzer protocol/ostrel3/fuzz/corpus/framing"
  "ostrel3_runtime_fuzzer protocol/ostrel3/fuzz/corpus/runtime"
  "sarn_stream_fuzzer sarn/fuzz/corpus/stream"
  "sarn_value_text_fuzzer sarn/fuzz/corpus/value-text"
  "sarn_class_file_fuzzer sarn/fuzz/corpus/class-file"
  "sarn_definition_document_fuzzer sarn/fuzz/corpus/definition-document"
  "sarn_console_fuzzer sarn/fuzz/corpus/console"
  "mixer_file_fuzzer src/fuzz/corpus/mixer-file"
  "mixer_line_fuzzer src/fuzz/corpus/mixer-line"
  "systems_index_fuzzer src/fuzz/corpus/systems-index"
  "sync_document_fuzzer src/fuzz/corpus/sync-document"
  "venue_document_fuzzer src/fuzz/corpus/venue-document"
  "firmware_store_fuzzer src/fuzz/corpus/firmware-store"
  "json_guard_fuzzer src/fuzz/corpus/json-guard"
  "wifi_line_fuzzer src/fuzz/corpus/wifi-line"
  "test_loudspeaker_fuzzer testsupport/loudspeaker/fuzz/corpus"
  "ostrellibrary_message_fuzzer protocol/ostrellibrary/fuzz/corpus"
)
selected=()
for entry in "${targets[@]}"; do
  name=${entry%% *}
  if [ -z "${OMBREL_FUZZ_TARGETS:-}" ] || [[ " $OMBREL_FUZZ_TARGETS " == *" $name "* ]]; then
    selected+=("$entry")
  fi
done

names=()
for entry in "${selected[@]}"; do names+=("${entry%% *}"); done
cmake --build "$build" -j "${OMBREL_BUILD_JOBS:-$(nproc)}" --target "${names[@]}"

seconds="${OMBREL_FUZZ_SECONDS:-0}"
for entry in "${selected[@]}"; do
  name=${entry%% *}
  corpus=${entry#* }
  binary=$(find "$build" -type f -name "$name" -perm -u+x | head -n 1)
  echo "== $name: replaying $(ls "$corpus" | wc -l) inputs"
  "$binary" -runs=0 "$corpus"/*
  if [ "$seconds" -gt 0 ]; then
    work=$(mktemp -d)
    cp "$corpus"/* "$work"/
    echo "== $name: fuzzing for $seconds s (corpus copy in $work)"
    "$binary" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "$work"
  fi
done
echo "Every fuzz target passed."
