# What the checks of scripts/try.sh share, sourced by each with its own arguments
# (SOURCE BUILD WORK): source_dir and build_dir from them, and work, a new folder of this run's
# own inside WORK, so that checks run at once keep to their own trials; fail, which says what
# failed and counts it; stand_in, which writes its standard input as the program the trials start
# in the application's place ($work/stand-in); and finish, the checks' end.

source_dir="$1"
build_dir="$2"
mkdir -p "$3"
work=$(mktemp -d "$3/run.XXXXXX")

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

stand_in() {
  cat >"$work/stand-in"
  chmod +x "$work/stand-in"
}

# The status of the checks: 1, naming the folder of the trials' output and logs (kept), when one
# failed; otherwise the folder goes.
finish() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed; the trials' output and logs are in $work" >&2
    exit 1
  fi
  rm -rf "$work"
  echo "every check passed"
}
