#!/usr/bin/env bash
# A test's virtual X server ends with its run, whatever ends the run (XvfbRun.sh):
#  - the command ends (with a status of its own): the run ends with that status, and its X
#    server is gone by then;
#  - the run is killed (SIGKILL, as a time-out may), or the process that started it ends: its X
#    server and its command end too;
#  - its X server does not end (stopped): the run fails, naming it, and kills it.
#
#   XvfbRunEnds.sh RUN...     (RUN: the command that runs a test on its X server, up to its -s)
set -uo pipefail
run=("$@")
work=$(mktemp -d "${TMPDIR:-/tmp}/ombrel-xvfb-ends.XXXXXX") || exit 1
left=()
finish() {
  # Nothing of this test's own outlives it, even when a check failed.
  if [ ${#left[@]} -gt 0 ]; then kill -KILL "${left[@]}" 2>/dev/null; fi
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAIL $*" >&2
  exit 1
}
# The command on the X server notes its own process and its server's (xvfb-run's child beside it).
note='echo "$$ $(pgrep -P "$PPID" -x Xvfb)" >"$0.tmp" && mv "$0.tmp" "$0"'
alive() {
  [ -e "/proc/$1" ] && [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" != Z ]
}
# Waits up to 30 seconds for the processes to end; names those that did not.
ended() {
  local deadline=$((SECONDS + 30)) pid
  for pid in "$@"; do
    while alive "$pid" && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.1; done
    if alive "$pid"; then
      echo "still running: $pid $(tr '\0' ' ' <"/proc/$pid/cmdline")" >&2
      return 1
    fi
  done
}

"${run[@]}" -s "-screen 0 64x64x24" bash -c "$note; exit 3" "$work/ended"
status=$?
[ "$status" -eq 3 ] || fail "the run ended with $status, not its command's 3"
read -r command server <"$work/ended" || fail "the command did not run"
[ -n "$server" ] || fail "the command found no X server beside it"
if alive "$server"; then
  kill -KILL "$server"
  fail "the X server $server still ran after its run ended"
fi
echo "PASS the run ended with its command's status, and its X server $server with it"

OMBREL_XVFB_END_SECONDS=1 "${run[@]}" -s "-screen 0 64x64x24" \
  bash -c "$note; kill -STOP \$(pgrep -P \"\$PPID\" -x Xvfb)" "$work/stopped" 2>"$work/stopped.log"
status=$?
read -r command server <"$work/stopped" || fail "the command did not run"
left+=("$server")
[ "$status" -ne 0 ] || fail "the run whose X server $server outlived it passed"
grep -q "virtual X server $server .*outlived its run" "$work/stopped.log" ||
  fail "the run whose X server outlived it did not name it: $(cat "$work/stopped.log")"
ended "$server" || fail "the X server $server that outlived its run was left running"
left=()
echo "PASS a run whose X server outlived it failed ($status), named it and ended it"

# Kills the process (the run, or its parent) once the run's command is up, and waits for the
# command and its X server to end.
ends_when_killed() {
  local what=$1 killed=$2 note_file=$3 command server deadline=$((SECONDS + 60))
  left+=("$killed")
  until [ -s "$note_file" ] || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.1; done
  read -r command server <"$note_file" || fail "$what: the command did not run"
  left+=("$command" "$server")
  kill -KILL "$killed"
  ended "$command" "$server" || fail "$what: the X server $server or the command $command outlived it"
  left=()
  echo "PASS $what: its X server $server and its command $command ended"
}
"${run[@]}" -s "-screen 0 64x64x24" bash -c "$note; exec sleep 600" "$work/killed" &
ends_when_killed "the run killed" $! "$work/killed"
bash -c '"$@" & wait' parent "${run[@]}" -s "-screen 0 64x64x24" bash -c "$note; exec sleep 600" "$work/orphaned" &
ends_when_killed "the run's parent killed" $! "$work/orphaned"

# Runs started at once from the same first display each get a display of their own, and each
# server starts: none of them talks to another's.
pids=()
for n in 1 2 3 4 5 6 7 8; do
  "${run[@]}" -s "-screen 0 64x64x24" bash -c 'echo "$DISPLAY $(pgrep -P "$PPID" -x Xvfb)" >"$0"; sleep 1' \
    "$work/at-once-$n" 2>"$work/at-once-$n.log" &
  pids+=($!)
done
for n in "${!pids[@]}"; do
  wait "${pids[$n]}" || fail "run $((n + 1)) of those started at once failed: $(cat "$work/at-once-$((n + 1)).log")"
done
displays=$(cat "$work"/at-once-? | awk '{print $1}' | sort | uniq | wc -l)
[ "$displays" -eq 8 ] || fail "8 runs started at once had $displays displays: $(cat "$work"/at-once-?)"
echo "PASS 8 runs started at once had a display and a server each"
