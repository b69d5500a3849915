#!/usr/bin/env bash
# The entry-point tests' pictures stay with the build that ran them: two copies of the test
# program, each run from a folder of its own with no picture folder named, each write the three
# pictures under their own working folder, and the second copy's run leaves the first's pictures
# as they were, byte for byte and untouched.
#
#   EntryPointPicturesOfACopy.sh <nestra_tests>
set -euo pipefail

program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

pictures=(data-folder-already-running data-folder-unguarded settings-file-not-plain)
filter='Starts/EntryPointSecondStartTest.IsRefusedAndTouchesNothingWhileTheFirstDuplicates/Beside'
filter+=':EntryPoint.AStartThatCanLockNothingSaysSoAndLeavesAnotherRunsCopyAlone'
filter+=':EntryPoint.ASettingsFileThatIsNoPlainFileEndsTheStartNamingIt'

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# Runs the copy in the folder named, as someone who copied the build there would.
run_copy() {
  local folder=$scratch/$1
  mkdir -p "$folder"
  cp "$program" "$folder/"
  if ! (cd "$folder" && env -u OMBREL_SCREENSHOT_DIR "./$(basename "$program")" --gtest_filter="$filter") \
    >"$scratch/$1.log" 2>&1; then
    cat "$scratch/$1.log"
    fail "the copy in $1 did not pass its entry-point tests"
  fi
  rm "$folder/$(basename "$program")"
}

# Each picture's content and change time, a line each.
state_of() {
  local picture
  for picture in "${pictures[@]}"; do
    local file=$scratch/$1/screenshots/$picture.png
    if [ -s "$file" ]; then
      echo "$picture $(sha256sum <"$file" | cut -d' ' -f1) $(stat -c %.9Y "$file")"
    else
      echo "$picture missing"
    fi
  done
}

run_copy first
first_before=$(state_of first)
if grep -q missing <<<"$first_before"; then
  fail "the first copy did not write its pictures under its own folder: $first_before"
fi
run_copy second
if grep -q missing <<<"$(state_of second)"; then
  fail "the second copy did not write its pictures under its own folder: $(state_of second)"
fi
if [ "$(state_of first)" != "$first_before" ]; then
  fail "the second copy changed the first's pictures: $first_before became $(state_of first)"
fi

if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "PASS: each copy's pictures stay in its own folder"
