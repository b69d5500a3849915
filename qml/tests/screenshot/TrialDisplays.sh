#!/usr/bin/env bash
# Two trials at once, each on a virtual X server of its own: scripts/try.sh started twice side by
# side without a display, with a stand-in in place of the application (OMBREL_TRY_APPLICATION)
# that names its trial on the root window of the display it was given and then waits to be told
# to end. From here, outside both trials' network namespaces:
#  - the trials print different displays, each from 400 up to 999, far from where other X servers
#    look for a free number (0 for Xvfb -displayfd, 99 for xvfb-run -a), and neither the lowest
#    of them, whose lock file this script holds; each printed display reaches its own trial's
#    server;
#  - an X server that keeps to lock files, started on a trial's number in a network namespace of
#    its own, finds the number taken and does not start;
#  - a server that ignores lock files and takes over a trial's socket file keeps it when that
#    trial ends; the other trial's display still reaches the other trial;
#  - a trial that ends leaves no lock or socket file of its own behind.
#
#   TrialDisplays.sh SOURCE BUILD WORK     (WORK: a folder for the trials' homes, made anew)
set -euo pipefail
# shellcheck source=TrialChecks.sh
source "$(dirname "${BASH_SOURCE[0]}")/TrialChecks.sh"

# The stand-in: names its trial on the display, says so, and ends once told to. A client stays
# connected meanwhile (a watch on the name), as the application does: an X server that loses its
# last client starts afresh, without the name.
stand_in <<'EOF'
#!/usr/bin/env bash
xprop -root -spy OMBREL_TRIAL >"$HOME/watch" 2>&1 &
watch=$!
trap 'kill $watch' EXIT
until [ -s "$HOME/watch" ]; do sleep 0.05; done
xprop -root -f OMBREL_TRIAL 8s -set OMBREL_TRIAL "$1" || exit 1
touch "$HOME/named"
read -r _ <"$HOME/end"
EOF

declare -A trial_pid
others=()
held_lock=""
cleanup() {
  local pid
  for pid in "${trial_pid[@]}" "${others[@]}"; do
    kill -TERM "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  if [ -n "$held_lock" ]; then rm -f "$held_lock"; fi
}
trap cleanup EXIT

# The lock file of the lowest number a trial may take that no server holds, as an X server writes
# its own (this script's process, which runs until the trials end); the trials are to pass it by.
hold_lowest_trial_number() {
  local number
  for ((number = 400; number <= 999; number++)); do
    # Made only where no file of that name is (noclobber), as no other can have it meanwhile.
    if [ ! -e "/tmp/.X11-unix/X$number" ] &&
      (set -o noclobber && printf '%10d\n' $$ >"/tmp/.X$number-lock") 2>/dev/null; then
      echo "$number"
      return 0
    fi
  done
  return 1
}
held_number=$(hold_lowest_trial_number) || {
  echo "FAIL: no display number from 400 to 999 is free" >&2
  exit 1
}
held_lock="/tmp/.X$held_number-lock"

# Waits until the command succeeds; false after a bound far beyond any normal start.
eventually() {
  local tries
  for ((tries = 0; tries < 2400; tries++)); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}

start_trial() {
  local name="$1" home="$work/$1"
  mkdir -p "$home"
  mkfifo "$home/end"
  env -u DISPLAY OMBREL_TRY_HOME="$home" OMBREL_TRY_BUILD=0 OMBREL_BUILD_DIR="$build_dir" \
    OMBREL_TRY_APPLICATION="$work/stand-in" bash "$source_dir/scripts/try.sh" "$name" \
    >"$work/$name.out" 2>&1 &
  trial_pid[$name]=$!
}

# Tells the trial's stand-in to end, which ends the trial; its exit status.
end_trial() {
  local name="$1" status=0
  echo >"$work/$name/end"
  wait "${trial_pid[$name]}" || status=$?
  unset "trial_pid[$name]"
  return "$status"
}

# The display a trial printed for the machine's programs.
printed_display() {
  sed -n 's/.*reach it as DISPLAY=\([^ ]*\).*/\1/p' "$work/$1.out" | head -n 1
}

# The trial a display's root window names, as this network's programs reach it.
trial_on() {
  xprop -display "$1" -root OMBREL_TRIAL 2>/dev/null | sed -n 's/^OMBREL_TRIAL(STRING) = "\(.*\)"$/\1/p'
}

inode() { stat -c %i "$1" 2>/dev/null; }

start_trial left
start_trial right
for name in left right; do
  if ! eventually test -e "$work/$name/named"; then
    echo "FAIL: the trial $name did not start its stand-in; its output:" >&2
    cat "$work/$name.out" >&2
    exit 1
  fi
done

left=$(printed_display left)
right=$(printed_display right)
echo "the trials print the displays '$left' and '$right'"
if [[ ! "$left" =~ ^:[0-9]+$ ]] || [[ ! "$right" =~ ^:[0-9]+$ ]]; then
  echo "FAIL: each trial prints a display :N for the machine's programs; their output is in $work" >&2
  exit 1
fi
[ "$left" != "$right" ] || fail "the two trials print the same display $left"
for name in left right; do
  display=$(printed_display "$name")
  shown=$(trial_on "$display")
  [ "$shown" = "$name" ] || fail "the display $display the trial $name printed reaches the trial '$shown'"
done
left_number="${left#:}"
right_number="${right#:}"
for number in "$left_number" "$right_number"; do
  [ "$number" -ge 400 ] && [ "$number" -le 999 ] ||
    fail "a trial took the display :$number, not one from 400 to 999, where other servers do not look first"
  [ "$number" != "$held_number" ] || fail "a trial took the display :$number, whose lock file another holds"
done
rm -f "$held_lock"
held_lock=""

# A server that keeps to lock files (as xvfb-run starts them) on the right trial's number, in a
# network of its own: it finds the number taken and ends, and the right trial keeps its socket.
right_socket=$(inode "/tmp/.X11-unix/X$right_number")
unshare -n setpriv --pdeathsig TERM Xvfb ":$right_number" -nolisten tcp -screen 0 320x200x24 >"$work/keeping.log" 2>&1 &
keeping=$!
others+=("$keeping")
ended() { ! kill -0 "$1" 2>/dev/null; }
taken() { [ "$(inode "/tmp/.X11-unix/X$right_number")" != "$right_socket" ]; }
eventually eval 'ended $keeping || taken' || true
if ! ended "$keeping"; then
  fail "an X server that keeps to lock files started on the right trial's number :$right_number"
  kill -TERM "$keeping"
fi
wait "$keeping" 2>/dev/null || true

# A server that ignores lock files (started with -displayfd) takes over the left trial's socket
# file; the left trial's end leaves it there, and removes its lock.
mkfifo "$work/ignoring-display"
unshare -n setpriv --pdeathsig TERM Xvfb ":$left_number" -displayfd 3 -nolisten tcp -screen 0 320x200x24 \
  3>"$work/ignoring-display" >"$work/ignoring.log" 2>&1 &
others+=("$!")
read -r ignoring_number <"$work/ignoring-display"
[ "$ignoring_number" = "$left_number" ] || fail "the server that ignores lock files runs on :$ignoring_number"
ignoring_socket=$(inode "/tmp/.X11-unix/X$left_number")

end_trial left || fail "the left trial ended with status $?"
[ "$(inode "/tmp/.X11-unix/X$left_number")" = "$ignoring_socket" ] ||
  fail "the left trial's end removed the socket file another server took over"
xdpyinfo -display "$left" >/dev/null 2>&1 ||
  fail "after the left trial's end the other server is not reached on $left"
[ ! -e "/tmp/.X$left_number-lock" ] || fail "the left trial's end leaves its lock file /tmp/.X$left_number-lock"

[ "$(trial_on "$right")" = right ] || fail "after the left trial's end, $right does not reach the right trial"
end_trial right || fail "the right trial ended with status $?"
for leftover in "/tmp/.X$right_number-lock" "/tmp/.X11-unix/X$right_number"; do
  [ ! -e "$leftover" ] || fail "the right trial's end leaves $leftover"
done

finish
