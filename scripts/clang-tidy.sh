#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the project's own sources (the libraries,
# the application, the tests, the test programs, the benchmarks and the developer tools; not
# generated code), using the compile database of a built tree; exits non-zero on any finding.
# The fuzzers' entry points are left out: they build only with clang and the fuzzer runtime
# (scripts/fuzz.sh); the checks they call are ordinary library sources and are checked.
#
# It configures and builds its own tree, build-tidy (with the tests, the benchmarks and the
# developer tools, so that all their sources are in the compile database and the generated
# headers the sources include exist), and installs clang-tidy when it is missing.
#
#   OMBREL_TIDY_BUILD_DIR=D  use the tree D instead of build-tidy; it is configured with the same
#                            options, so a tree scripts/test.sh built (build-tests) is reused as it
#                            is, without building anything again
#   OMBREL_TIDY_JOBS=N       run N clang-tidy processes at once (default: the number of processors)
#   OMBREL_BUILD_JOBS=N      compile N files at once (default: the number of processors)
#   OMBREL_TIDY_SINCE=REV    check only the sources that the changes since the commit REV (the
#                            working tree against it, untracked files included) reach: a changed
#                            source, or one that includes a changed header; every source when
#                            .clang-tidy changed (scripts/tidy-reach.py). It fails when it cannot
#                            tell the reach: REV is not a commit of the clone, or git, ninja or
#                            the build's record of dependencies fails. Continuous integration
#                            runs it so (.ci/lint), from the commit .ci/tidy-clean records
#   Arguments are regular expressions on the source paths, relative to the top of the tree, to
#   check instead of all of them, for example scripts/clang-tidy.sh sarn/streams/ common/.
#   A pattern that matches no source of the compile database is an error, so that a mistyped
#   or stale path does not pass for a clean check.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

OMBREL_WITH_TIDY_TOOLS=1 scripts/install-deps.sh

build="${OMBREL_TIDY_BUILD_DIR:-build-tidy}"
jobs="${OMBREL_TIDY_JOBS:-$(nproc)}"

# Configured only when the tree lacks one of its options: configuring again regenerates the
# compiled QML resources, which relinks every program.
options=(-DOMBREL_BUILD_TESTS=ON -DOMBREL_BUILD_BENCHMARKS=ON -DOMBREL_BUILD_TOOLS=ON)
for option in "${options[@]}"; do
  if ! grep -qx "${option#-D}" <(sed 's/:BOOL=/=/' "$build/CMakeCache.txt" 2>/dev/null); then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
    break
  fi
done

# The project's sources: everything the compile database lists below these folders.
sources="^$root/(common|sarn|protocol|src|qml|testsupport|tools)/"
selected=()
for pattern in "$@"; do
  selected+=("^$root/${pattern#^}")
done

# Every pattern must select at least one source; checked before the build, so that a wrong path
# fails at once. The match is the one run-clang-tidy makes (Python's re.search on the path).
python3 - "$build/compile_commands.json" "$root" "$sources" "$@" <<'EOF'
import json, os, re, sys
database, root, sources, patterns = sys.argv[1], sys.argv[2], re.compile(sys.argv[3]), sys.argv[4:]
with open(database) as f:
    files = {os.path.normpath(os.path.join(e["directory"], e["file"])) for e in json.load(f)}
files = [name for name in files if sources.search(name)]
if not files:
    sys.exit(f"clang-tidy.sh: {database} lists no source of the project")
unmatched = [p for p in patterns
             if not any(re.search(f"^{root}/{p.removeprefix('^')}", name) for name in files)]
for pattern in unmatched:
    print(f"clang-tidy.sh: '{pattern}' matches no source in {database}", file=sys.stderr)
sys.exit(1 if unmatched else 0)
EOF

cmake --build "$build" -j "${OMBREL_BUILD_JOBS:-$(nproc)}"

if [ -n "${OMBREL_TIDY_SINCE:-}" ]; then
  # Only the sources that a change since that commit reaches (scripts/tidy-reach.py). When the
  # reach cannot be told (a revision missing from the clone, a helper failing, a source whose
  # dependencies the build did not record) the check fails rather than pass having checked less.
  if [ $# -gt 0 ]; then
    echo "clang-tidy.sh: OMBREL_TIDY_SINCE and path arguments do not go together" >&2
    exit 1
  fi
  if ! reach=$(python3 scripts/tidy-reach.py "$build" "$sources" "$OMBREL_TIDY_SINCE"); then
    echo "clang-tidy.sh: cannot tell which sources the changes since $OMBREL_TIDY_SINCE reach" >&2
    exit 1
  fi
  if [ -z "$reach" ]; then
    exit 0
  fi
  mapfile -t reached <<<"$reach"
  selected+=("${reached[@]}")
fi
if [ ${#selected[@]} -eq 0 ]; then
  selected=("$sources")
fi

# The header filter reports findings in the project's headers once per source that includes them.
run-clang-tidy -p "$build" -j "$jobs" -quiet \
  -header-filter="^$root/(common|sarn|protocol|src|qml|testsupport|tools)/" \
  "${selected[@]}"
