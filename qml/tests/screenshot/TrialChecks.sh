# What the checks of scripts/try.sh share, sourced by each with its own arguments
# (SOURCE BUILD WORK): source_dir, build_dir and work (made anew) from them; fail, which says
# what failed and counts it; stand_in, which writes its standard input as the program the trials
# start in the application's place ($work/stand-in); and finish, the checks' end.

source_dir="$1"
build_dir="$2"
work="$3"
rm -rf "$work"
mkdir -p "$work"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

stand_in() {
  cat >"$work/stand-in"
  chmod +x "$work/stand-in"
}

# The status of the checks: 1, naming the folder of the trials' output and logs, when one failed.
finish() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed; the trials' output and logs are in $work" >&2
    exit 1
  fi
  echo "every check passed"
}
