#!/usr/bin/env bash
# Starts the application without hardware: two test loudspeakers, the fake mixer and a firmware
# store, all on loopback inside a private network namespace of their own, and the application
# pointed at them. It builds what it needs first (in build-tests, as scripts/test.sh does), runs
# on the current display or, when there is none, on a virtual X server of its own (it holds the
# display number's lock file while it runs), and stops every program it started when the
# application ends (Ctrl+Q in its window), on Ctrl+C and on SIGTERM. It may be called by any path.
#
#   OMBREL_TRY_HOME=D      the application's home folder, one the user running the trial may write
#                          (any other is refused at once; default: a new one under /tmp, so that
#                          every run is a first run); it also holds the peers' logs (the previous
#                          run's as *.previous.log), the pipes that take their commands, the test
#                          loudspeakers' identities (*.identity.json: each keeps its UUID and the
#                          firmware it was last given, so a saved system finds them again) and
#                          settings (*.settings.json: delay, equaliser, gains and the rest a
#                          loudspeaker keeps when it is switched off), the firmware store, and
#                          the runtime folder of the application and its peers (runtime, mode
#                          0700: XDG_RUNTIME_DIR) and their cache folder (cache: XDG_CACHE_HOME)
#   OMBREL_TRY_MIXER_ENGINES=dump|later|never
#                          when the fake mixer reports its effects engines: in its opening dump,
#                          as a mixer does (dump, the default); only once 'engines' goes into its
#                          pipe (later); or never, a mixer without effects engines (never)
#   OMBREL_BUILD_DIR=D     the build tree (default: build-tests)
#   OMBREL_BUILD_JOBS=N    compile N files at once (default: the number of processors)
#   OMBREL_TRY_BUILD=0     use the build tree as it is: no dependency check, nothing built (the
#                          tests that run this script)
#   OMBREL_TRY_APPLICATION=P
#                          run the program P in place of the application, with the application's
#                          environment (the tests' whole-application runs)
#   Arguments are passed to the application (it uses none).
set -euo pipefail
# The script by a path that still names it after the cd below (it runs itself again inside the
# namespace), wherever it was called from.
script="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
cd "$(dirname "$script")/.."

build="${OMBREL_BUILD_DIR:-build-tests}"
app="$build/src/ombrel"
loudspeaker="$build/testsupport/loudspeaker/ombrel-test-loudspeaker"
mixer="$build/testsupport/mixer/ombrel-fake-mixer"

# The addresses and ports, all on loopback. Each loudspeaker has an address of its own (the
# discovery goes to both), both on the usual control and upload ports; the mixer and its
# discovery answer on one address.
readonly LEFT_MAIN=127.0.30.200 LEFT_SUB=127.0.30.201 ACCESS_POINT=127.0.30.209
readonly MIXER=127.0.30.10 MIXER_PORT=18080 MIXER_DISCOVERY_PORT=18088
readonly STORE_PORT=18147 NOWHERE=http://127.0.0.1:9

# The X servers' lock files and sockets, shared by every network namespace of the machine. A
# server that finds the lock file of its number naming a running process does not start; one
# that ignores lock files (as one started with -displayfd does) takes over the socket file of its
# number. Programs find a display ":N" at the abstract socket of their own network namespace
# first, then at the socket file.
x_lock() { echo "/tmp/.X$1-lock"; }
x_socket() { echo "/tmp/.X11-unix/X$1"; }
# This process's lock text, as an X server writes its own.
lock_text() { printf '%10d\n' $$; }

# The display numbers a trial looks among, far above those where other X servers start their
# search for a free number and take the first they find: 0 for one that picks its own number
# (Xvfb -displayfd, which takes the socket file whatever the lock file says), 99 for xvfb-run -a.
readonly FIRST_DISPLAY=400 LAST_DISPLAY=999

# Takes the lock file of a display number no X server uses: no lock file, no socket file, and no
# server of this network namespace listening on its abstract socket (which would take the
# programs of this network that ask for it). The file is made whole first and then linked into
# place, which fails when another has taken the number meanwhile. Prints the number.
lock_display() {
  local number whole listening
  listening=$(ss -Hxl 2>/dev/null | grep -o '@/tmp/\.X11-unix/X[0-9]*' || true)
  whole=$(mktemp /tmp/.ombrel-try-lock.XXXXXX)
  lock_text >"$whole"
  for ((number = FIRST_DISPLAY; number <= LAST_DISPLAY; number++)); do
    if [ -e "$(x_socket "$number")" ] || [ -e "$(x_lock "$number")" ] ||
      grep -qx "@$(x_socket "$number")" <<<"$listening"; then
      continue
    fi
    if ln "$whole" "$(x_lock "$number")" 2>/dev/null; then
      # A server that ignores lock files may have taken the number meanwhile.
      if [ -e "$(x_socket "$number")" ]; then
        rm -f "$(x_lock "$number")"
        continue
      fi
      rm -f "$whole"
      echo "$number"
      return 0
    fi
  done
  rm -f "$whole"
  return 1
}

engines="${OMBREL_TRY_MIXER_ENGINES:-dump}"
case "$engines" in
  dump | later | never) ;;
  *)
    echo "try.sh: OMBREL_TRY_MIXER_ENGINES is '$engines'; it is dump, later or never, so nothing is" \
      "started." >&2
    exit 2
    ;;
esac

# A home given is one the user running the trial may write (the trial keeps everything there):
# made when missing, and written once to be sure, before anything is built or started.
if [ -n "${OMBREL_TRY_HOME:-}" ]; then
  probe=""
  if mkdir -p "$OMBREL_TRY_HOME" 2>/dev/null && [ -d "$OMBREL_TRY_HOME" ]; then
    probe=$(mktemp "$OMBREL_TRY_HOME/.ombrel-try-probe.XXXXXX" 2>/dev/null) || probe=""
  fi
  if [ -z "$probe" ]; then
    echo "try.sh: OMBREL_TRY_HOME is '$OMBREL_TRY_HOME', a folder the user $(id -un 2>/dev/null || id -u)" \
      "cannot make or write, so nothing is started (give the trial a folder of that user's own)" >&2
    exit 2
  fi
  rm -f "$probe"
fi

if [ -z "${OMBREL_TRY_INSIDE:-}" ]; then
  if [ "${OMBREL_TRY_BUILD:-1}" != 0 ]; then
    scripts/install-deps.sh
    if [ ! -f "$build/build.ninja" ]; then
      # The options of scripts/test.sh, so that the tree serves both.
      cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMBREL_BUILD_TESTS=ON \
        -DOMBREL_BUILD_BENCHMARKS=ON -DOMBREL_BUILD_TOOLS=ON
    fi
    cmake --build "$build" -j "${OMBREL_BUILD_JOBS:-$(nproc)}" \
      --target ombrel ombrel-test-loudspeaker ombrel-fake-mixer
  fi

  # The display's socket is a file, which the namespace still reaches; an X server over TCP
  # (DISPLAY=host:N, as ssh forwards it) is not, so a virtual one stands in for it.
  if [ -n "${DISPLAY:-}" ] && [[ ! "$DISPLAY" =~ ^(unix)?:([0-9]+) ]]; then
    echo "The display $DISPLAY is reached over the network, which the private namespace cannot;" \
      "using a virtual X server instead." >&2
    unset DISPLAY
  fi
  # The display's key stays where it was when the home folder changes.
  if [ -n "${DISPLAY:-}" ] && [ -z "${XAUTHORITY:-}" ] && [ -f "$HOME/.Xauthority" ]; then
    export XAUTHORITY="$HOME/.Xauthority"
  fi

  if [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
    namespace=(unshare -n)
  elif unshare -rn true 2>/dev/null; then
    namespace=(unshare -rn)
  else
    echo "try.sh: cannot create a private network namespace (unshare -n as root, or unshare -rn)," \
      "so nothing is started." >&2
    exit 1
  fi

  # No display: the number of the virtual X server, locked here, in the caller's network, whose
  # programs are to reach the server. The lock file names this process, which stays the same
  # through the exec below and ends with the trial.
  if [ -z "${DISPLAY:-}" ]; then
    OMBREL_TRY_LOCKED_DISPLAY=$(lock_display) || {
      echo "try.sh: no display number left for the virtual X server (each from $FIRST_DISPLAY to" \
        "$LAST_DISPLAY has a lock file or a socket file in /tmp, or a server of this network" \
        "listens on it)" >&2
      exit 1
    }
    export OMBREL_TRY_LOCKED_DISPLAY
  fi
  export OMBREL_TRY_INSIDE=1
  exec "${namespace[@]}" bash -c 'ip link set lo up && exec bash "$0" "$@"' "$script" "$@"
fi

# Inside the namespace: only loopback from here on.
own_display="${OMBREL_TRY_LOCKED_DISPLAY:-}"
unset OMBREL_TRY_INSIDE OMBREL_TRY_LOCKED_DISPLAY

# Every program runs in a session of its own, so that a Ctrl+C in the terminal reaches only this
# script, which then ends them in order: the application first (its normal shutdown, while its
# peers and its display are still there), then the rest. One that has not ended ten seconds
# after SIGTERM is killed. Should this script end without stopping them (killed itself), each is
# sent SIGTERM, the virtual X server SIGKILL, as its parent's death signal.
application=""
xvfb=""
own_socket=""
children=()
started() {
  children+=("$1")
}
end() {
  local pid tries left
  kill -TERM "$@" 2>/dev/null
  for ((tries = 0; tries < 100; tries++)); do
    left=()
    for pid in "$@"; do
      if kill -0 "$pid" 2>/dev/null; then left+=("$pid"); fi
    done
    if [ ${#left[@]} -eq 0 ]; then return; fi
    sleep 0.1
  done
  kill -KILL "${left[@]}" 2>/dev/null
}
stop() {
  set +e
  trap '' INT TERM
  if [ -n "$application" ]; then end "$application"; fi
  if [ ${#children[@]} -gt 0 ]; then end "${children[@]}"; fi
  # The virtual X server last, killed: ended otherwise, it removes the socket file of its number,
  # whoever's it is by then.
  if [ -n "$xvfb" ]; then kill -KILL "$xvfb" 2>/dev/null; fi
  wait 2>/dev/null
  if [ -n "$own_display" ]; then
    # The virtual X server's socket file, while it is still the one the server made; then the
    # lock, which kept other servers off the number until now.
    local socket lock
    socket=$(x_socket "$own_display")
    lock=$(x_lock "$own_display")
    if [ -n "$own_socket" ] && [ -S "$socket" ] && [ "$(stat -c %i "$socket" 2>/dev/null)" = "$own_socket" ]; then
      rm -f "$socket"
    fi
    if [ "$(cat "$lock" 2>/dev/null)" = "$(lock_text)" ]; then
      rm -f "$lock"
    fi
  fi
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if [ -n "${OMBREL_TRY_APPLICATION:-}" ]; then
  app="$OMBREL_TRY_APPLICATION"
fi
unset OMBREL_TRY_APPLICATION OMBREL_TRY_BUILD OMBREL_TRY_MIXER_ENGINES
home="${OMBREL_TRY_HOME:-$(mktemp -d /tmp/ombrel-try.XXXXXX)}"
mkdir -p "$home"
home="$(cd "$home" && pwd)"

# The application and its peers get a runtime folder of their own in the home, as Qt wants one
# (its user's, mode 0700), in place of Qt's default in /tmp, which every run of a user shares and
# which a run as another user (root, or a user namespace's root) may have made.
runtime="$home/runtime"
mkdir -p "$runtime"
if [ "$(stat -c %u "$runtime")" != "$(id -u)" ]; then
  echo "try.sh: the runtime folder $runtime belongs to another user, so nothing is started" \
    "(give the trial a home of its own: OMBREL_TRY_HOME)" >&2
  exit 1
fi
chmod 0700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
# Their cache folder too, where Qt and the OpenGL driver keep their caches: left unset, the
# driver takes the cache of the home its user has in the system's user list, which inside the
# user namespace is root's, refused to an ordinary user.
cache="$home/cache"
mkdir -p "$cache"

# Waits until something listens on address:port (TCP), or fails naming what did not start.
listening() {
  local what="$1" endpoint="$2" pid="$3" tries=0
  until ss -Hltn "src $endpoint" | grep -q .; do
    if ! kill -0 "$pid" 2>/dev/null || [ $((tries += 1)) -gt 300 ]; then
      echo "try.sh: $what did not start on $endpoint (see $home/$4)" >&2
      exit 1
    fi
    sleep 0.1
  done
}

# Each run writes fresh logs and keeps the previous run's beside them.
for log in ombrel store left-main left-sub mixer xvfb; do
  if [ -f "$home/$log.log" ]; then mv -f "$home/$log.log" "$home/$log.previous.log"; fi
done

# The firmware store: version 1.0.2 of the loudspeakers' firmware (the test loudspeakers start
# with 1.0.0), with its checksum. The image's first line names its version, which a test
# loudspeaker runs once it has taken the image (a store made before images named it is made anew).
store="$home/store"
mkdir -p "$store/tarn"
readonly FIRMWARE_VERSION=1.0.2
first_line=""
if [ -f "$store/tarn/SerialFlash.bin" ]; then
  IFS= read -r first_line <"$store/tarn/SerialFlash.bin" || true
fi
if [ "$first_line" != "ombrel-test-firmware $FIRMWARE_VERSION" ]; then
  { echo "ombrel-test-firmware $FIRMWARE_VERSION"; head -c 60000 /dev/urandom; } >"$store/tarn/SerialFlash.bin"
  echo "$FIRMWARE_VERSION" >"$store/tarn/version"
  md5sum "$store/tarn/SerialFlash.bin" | cut -d' ' -f1 >"$store/tarn/md5"
fi
setsid setpriv --pdeathsig TERM python3 -m http.server --bind 127.0.0.1 --directory "$store" "$STORE_PORT" \
  </dev/null >"$home/store.log" 2>&1 &
started $!
listening "the firmware store" "127.0.0.1:$STORE_PORT" $! store.log

# The peers read commands from pipes in the home folder, which other terminals can write to
# (the namespace does not hide files). Opened for reading and writing, a pipe never ends.
for name in left-main left-sub mixer; do
  [ -p "$home/$name" ] || mkfifo "$home/$name"
done
setsid setpriv --pdeathsig TERM "$loudspeaker" --address "$LEFT_MAIN" --design TarnF1 --identity "$home/left-main.identity.json" \
  --settings "$home/left-main.settings.json" <>"$home/left-main" >"$home/left-main.log" 2>&1 &
started $!
listening "the test loudspeaker TarnF1" "$LEFT_MAIN:3804" $! left-main.log
setsid setpriv --pdeathsig TERM "$loudspeaker" --address "$LEFT_SUB" --design TarnS1 --identity "$home/left-sub.identity.json" \
  --settings "$home/left-sub.settings.json" <>"$home/left-sub" >"$home/left-sub.log" 2>&1 &
started $!
listening "the test loudspeaker TarnS1" "$LEFT_SUB:3804" $! left-sub.log
# The firmware a loudspeaker runs, from the line it names itself with (printed once it listens).
running() {
  local version="" tries=0
  until [ -n "$version" ] || [ $((tries += 1)) -gt 30 ]; do
    version=$(sed -n 's/.* (firmware \([^ )]*\)) .* on .*/\1/p' "$home/$1.log" | head -n 1)
    [ -n "$version" ] || sleep 0.1
  done
  echo "${version:-unknown}"
}
setsid setpriv --pdeathsig TERM "$mixer" --address "$MIXER" --port "$MIXER_PORT" --discovery-port "$MIXER_DISCOVERY_PORT" \
  --engines "$engines" <>"$home/mixer" >"$home/mixer.log" 2>&1 &
started $!
listening "the fake mixer" "$MIXER:$MIXER_PORT" $! mixer.log

screen=""
if [ -n "$own_display" ]; then
  # No display: a virtual X server on the number locked above, which keeps its screen in a file,
  # readable at any time. It names its display in the file .display once it listens. It does not
  # look at lock files (the lock is this script's).
  rm -f "$home/.display"
  setsid setpriv --pdeathsig KILL Xvfb ":$own_display" -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -fbdir "$home" \
    3>"$home/.display" </dev/null >>"$home/xvfb.log" 2>&1 &
  xvfb=$!
  number=""
  for ((step = 0; step < 300; step++)); do
    # The whole line: the file ends with its line feed.
    if [ -s "$home/.display" ] && [ -z "$(tail -c 1 "$home/.display")" ]; then
      number=$(head -n 1 "$home/.display")
      break
    fi
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if [ "$number" != "$own_display" ]; then
    echo "try.sh: the virtual X server did not start on :$own_display (see $home/xvfb.log)" >&2
    exit 1
  fi
  own_socket=$(stat -c %i "$(x_socket "$own_display")")
  export DISPLAY=":$own_display"
  screen="$home/Xvfb_screen0"
fi

export HOME="$home"
unset XDG_CONFIG_HOME XDG_DATA_HOME
export XDG_CACHE_HOME="$cache"
export OMBREL_ADAPTER=127.0.0.1 OMBREL_BROADCAST_ADDRESS="$LEFT_MAIN" \
  OMBREL_ALL_HOSTS_ADDRESS="$LEFT_SUB" OMBREL_AP_ADDRESS="$ACCESS_POINT"
export OMBREL_MIXER_PORT="$MIXER_PORT" OMBREL_MIXER_DISCOVERY_ADDRESSES="$MIXER" \
  OMBREL_MIXER_DISCOVERY_PORTS="$MIXER_DISCOVERY_PORT"
export OMBREL_FIRMWARE_STORE_URL="http://127.0.0.1:$STORE_PORT/tarn/"
export OMBREL_UPDATE_FEED_URL="$NOWHERE/ombrel/update.xml" \
  OMBREL_UPDATE_TEST_FEED_URL="$NOWHERE/ombrel-test/update.xml" OMBREL_ANALYTICS_URL="$NOWHERE/"

# What the fake mixer does with its effects engines, in the words of the banner below.
engines_said() {
  case "$engines" in
    dump) echo "(two reverbs, a delay, a room) in its opening dump" ;;
    later) echo "once 'engines' goes into its pipe" ;;
    never) echo "none (OMBREL_TRY_MIXER_ENGINES=never)" ;;
  esac
}

cat <<EOF
Ombrel, inside a private network namespace (loopback only), home folder $home:
  test loudspeakers  "My Velk TarnF1" on $LEFT_MAIN (firmware $(running left-main)),
                     "My Velk TarnS1" on $LEFT_SUB (firmware $(running left-sub))
  fake mixer         rivoc on $MIXER:$MIXER_PORT, found by the connect wizard; its effects
                     engines $(engines_said)
  firmware store     version $FIRMWARE_VERSION at $OMBREL_FIRMWARE_STORE_URL
Commands for the peers go into the pipes $home/left-main, left-sub and mixer
(for example: echo 'SETD^i.0.instrument^Drums:Kick' >$home/mixer; 'silent', and later
'back', for a Wi-Fi outage of a peer); what they print is in the .log file of the same name.
Ctrl+Q in the window, or Ctrl+C here, ends everything.
EOF
if [ -n "$screen" ]; then
  cat <<EOF
No display: the application runs on the virtual X server $DISPLAY. Its screen is always in
$screen (XWD): 'convert xwd:$screen screen.png' makes a picture of it,
and programs of this machine reach it as DISPLAY=$DISPLAY (x11vnc -display $DISPLAY -localhost
for a VNC viewer, or DISPLAY=$DISPLAY xdotool key ctrl+q to quit).
EOF
fi

setsid setpriv --pdeathsig TERM "$app" "$@" >"$home/ombrel.log" 2>&1 &
application=$!
status=0
wait "$application" || status=$?
echo "The application ended (status $status); its output is in $home/ombrel.log."
exit "$status"
