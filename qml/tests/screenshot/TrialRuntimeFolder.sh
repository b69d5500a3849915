#!/usr/bin/env bash
# The trial's runtime folder: scripts/try.sh run first as an ordinary user (who gets a private
# network namespace through a user namespace, where Qt's default runtime folder would be
# /tmp/runtime-root) and then as root, each with the application as the entry-point runner (which
# closes its window once the scene is up) in its place. Neither run's application log has a word
# about its runtime folder (not set, not owned by its user, of other permissions) or about the
# OpenGL driver's shader cache (which, without a cache folder of the trial's own, it would try to
# make in the home of the namespace's root), and each run's runtime folder is its own: under the
# trial's home, its user's, mode 0700. A home the ordinary user may not write is refused at once,
# named.
#
#   TrialRuntimeFolder.sh SOURCE BUILD WORK     (WORK: a folder for the trials' homes, made anew)
# Needs root, to run the first trial as an ordinary user; elsewhere it is skipped (status 77).
set -euo pipefail
readonly ORDINARY_USER=65534
as_user=(setpriv --reuid="$ORDINARY_USER" --regid="$ORDINARY_USER" --clear-groups)
if [ "$(id -u)" -ne 0 ] || ! "${as_user[@]}" unshare -rn true 2>/dev/null; then
  echo "skipped: needs root and a user namespace for an ordinary user"
  exit 77
fi
# shellcheck source=TrialChecks.sh
source "$(dirname "${BASH_SOURCE[0]}")/TrialChecks.sh"
runner="$build_dir/src/tests/ombrel_entry_runner"
[ -x "$runner" ] || { echo "FAIL: no entry-point runner at $runner" >&2; exit 1; }
# The ordinary user reaches the trials' folder.
chmod 0755 "$work"

# Runs a trial in the home, as the user named (the ordinary one or root); its status.
trial() {
  local who="$1" home="$work/$1" wrapper=()
  mkdir -p "$home"
  if [ "$who" = user ]; then
    chown "$ORDINARY_USER:$ORDINARY_USER" "$home"
    wrapper=("${as_user[@]}")
  fi
  # The leak check stops the threads through the kernel's tracing, which an ordinary user may be
  # refused (sanitizer builds).
  "${wrapper[@]}" env -u DISPLAY -u XDG_RUNTIME_DIR OMBREL_TRY_HOME="$home" OMBREL_TRY_BUILD=0 \
    OMBREL_BUILD_DIR="$build_dir" OMBREL_TRY_APPLICATION="$runner" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    bash "$source_dir/scripts/try.sh" >"$work/$who.out" 2>&1
}

for who in user root; do
  before=$failures
  if ! trial "$who"; then
    fail "the trial as $who ended with an error; its output:"
    cat "$work/$who.out" >&2
    continue
  fi
  log="$work/$who/ombrel.log"
  grep -q 'runner: systems' "$log" || fail "as $who the application did not put its scene up (see $log)"
  if grep -i -e 'XDG_RUNTIME_DIR' -e 'runtime directory' "$log" >&2; then
    fail "as $who the application's log has the lines above about its runtime folder"
  fi
  if grep -i 'shader cache' "$log" >&2; then
    fail "as $who the application's log has the lines above about the shader cache"
  fi
  owner=$([ "$who" = user ] && echo "$ORDINARY_USER" || echo 0)
  runtime="$work/$who/runtime"
  [ "$(stat -c '%u %a' "$runtime" 2>/dev/null)" = "$owner 700" ] ||
    fail "as $who the runtime folder $runtime is not the user's own with mode 0700: $(stat -c '%u %a' "$runtime" 2>&1)"
  [ "$failures" -gt "$before" ] ||
    echo "$who: no word about the runtime folder or the shader cache, $runtime mode 0700"
done

# A home the ordinary user may not write (root's, or one to be made inside it): try.sh names it and
# starts nothing, before it builds or starts anything.
locked="$work/locked"
mkdir -p "$locked"
name=$(id -un "$ORDINARY_USER" 2>/dev/null || echo "$ORDINARY_USER")
for home in "$locked" "$locked/new"; do
  out="$work/locked.out"
  status=0
  "${as_user[@]}" env -u DISPLAY OMBREL_TRY_HOME="$home" OMBREL_TRY_BUILD=0 OMBREL_BUILD_DIR="$build_dir" \
    OMBREL_TRY_APPLICATION="$runner" bash "$source_dir/scripts/try.sh" >"$out" 2>&1 || status=$?
  [ "$status" -eq 2 ] || fail "a trial as the ordinary user in $home, which it may not write, ended with $status"
  grep -qF "OMBREL_TRY_HOME is '$home', a folder the user $name cannot make or write" "$out" ||
    fail "try.sh does not name the home $home the ordinary user may not write: $(cat "$out")"
  [ -z "$(ls -A "$locked")" ] || fail "a trial in $home left $(ls -A "$locked") in $locked"
done
[ "$failures" -gt 0 ] || echo "user: a home it may not write is refused, named"

finish
