#!/usr/bin/env bash
# xvfb-run for the tests, with the virtual X server bound to the run that starts it:
#
#   XvfbRun.sh XVFB_RUN FIRST_DISPLAY -s SERVER_ARGUMENTS COMMAND...
#
# runs COMMAND as `XVFB_RUN -a -n FIRST_DISPLAY -s SERVER_ARGUMENTS COMMAND...` does, and ends with
# its status once the X server it started is gone. The display is the first from FIRST_DISPLAY on
# that no other run of this script holds and no server has taken: xvfb-run's own -a looks for a free
# one and starts its server later, so that two runs started at once may both pick the same one, the
# second server failing and its command then talking to the first one's. xvfb-run ends its server with SIGTERM as it
# exits, without waiting for it, and not at all when it is killed itself (SIGKILL, or its parent
# gone). Here the server gets SIGTERM when xvfb-run ends in any way; xvfb-run and the command get
# SIGKILL when their parent ends (this script, or xvfb-run), and this script when its own parent
# ends (ctest, or a driver); and it waits for every server xvfb-run started to end. One still
# running 30 seconds (OMBREL_XVFB_END_SECONDS) after the run is named and ended (SIGCONT and
# SIGTERM, so that it removes its socket and lock files, and SIGKILL two seconds later), and the run
# fails.
set -u
if [ -z "${OMBREL_XVFB_RUN_BOUND:-}" ]; then
  OMBREL_XVFB_RUN_BOUND=1 exec setpriv --pdeathsig KILL bash "${BASH_SOURCE[0]}" "$@"
fi
unset OMBREL_XVFB_RUN_BOUND
if [ $# -lt 5 ] || [ "$3" != -s ]; then
  echo "usage: XvfbRun.sh XVFB_RUN FIRST_DISPLAY -s SERVER_ARGUMENTS COMMAND..." >&2
  exit 2
fi
xvfb_run=$1 first=$2 server=$4
shift 4
xvfb=$(command -v Xvfb) || { echo "XvfbRun.sh: no Xvfb on the PATH" >&2; exit 1; }
xvfb=$(readlink -f "$xvfb")

# xvfb-run starts "Xvfb" from the PATH: the stand-in in xvfb/ first on it notes the server's
# process on descriptor 9, a file no longer named anywhere, which goes with the last process that
# holds it. The command runs with the PATH as it was, without that descriptor.
# A display is this run's while it holds the lock of its number, which goes with the last process
# that holds it: this script, xvfb-run, its server or the command.
display=$first
while :; do
  if [ "$display" -gt $((first + 1000)) ]; then
    echo "XvfbRun.sh: no free display from :$first to :$display" >&2
    exit 1
  fi
  if { exec 8>>"/tmp/.ombrel-X$display.lock"; } 2>/dev/null && flock -n 8 &&
     [ ! -e "/tmp/.X$display-lock" ] && [ ! -e "/tmp/.X11-unix/X$display" ]; then
    break
  fi
  exec 8>&-
  display=$((display + 1))
done

servers=$(mktemp "${TMPDIR:-/tmp}/ombrel-xvfb.XXXXXX") || exit 1
exec 9<>"$servers"
rm -f "$servers"
stand_in=$(cd "$(dirname "${BASH_SOURCE[0]}")/xvfb" && pwd) || exit 1
path=$PATH
# shellcheck disable=SC2016 # the command's own shell expands it
PATH="$stand_in:$path" OMBREL_XVFB=$xvfb \
  setpriv --pdeathsig KILL "$xvfb_run" -n "$display" -s "$server" \
  setpriv --pdeathsig KILL bash -c 'unset OMBREL_XVFB; PATH=$1; shift; exec "$@" 9>&-' run "$path" "$@"
status=$?

# A server is gone once its process is, or has ended and waits to be reaped (a zombie): one that
# is still ending (its program let go, its files and sockets not yet) runs. A process with its
# number and another start time is another one, which took the number since.
running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  # shellcheck disable=SC2086 # the fields after the program's name, split
  set -- ${stat##*) } "$2"
  [ "$1" != Z ] && [ "$1" != X ] && [ "${20}" = "${!#}" ]
}
deadline=$((SECONDS + ${OMBREL_XVFB_END_SECONDS:-30}))
while read -r pid start; do
  while running "$pid" "$start" && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.1; done
  if running "$pid" "$start"; then
    echo "XvfbRun.sh: the virtual X server $pid ($(tr '\0' ' ' <"/proc/$pid/cmdline")) outlived its run; ended" >&2
    kill -CONT "$pid" 2>/dev/null
    kill -TERM "$pid" 2>/dev/null
    end=$((SECONDS + 2))
    while running "$pid" "$start" && [ "$SECONDS" -lt "$end" ]; do sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
    [ "$status" -ne 0 ] || status=1
  fi
done <"/proc/$$/fd/9"
exit "$status"
