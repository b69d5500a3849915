#!/usr/bin/env bash
# The trial's mixer and its effects engines: scripts/try.sh started with each value of
# OMBREL_TRY_MIXER_ENGINES, a stand-in in place of the application (OMBREL_TRY_APPLICATION) that
# opens a session with the trial's mixer as the application does and keeps what the mixer sends
# between its model line and its answer to the first keep-alive, its opening dump:
#  - unset, or dump: the dump reports the four engines of a RivoC, each slot's type;
#  - later: the dump reports none, and the engines come once 'engines' goes into the mixer's pipe;
#  - never: the dump reports none, and 'engines' in the pipe reports none either;
#  - any other value: try.sh names the variable and its values and starts nothing.
#
#   TrialMixerEngines.sh SOURCE BUILD WORK     (WORK: a folder for the trials' homes, made anew)
set -euo pipefail
# shellcheck source=TrialChecks.sh
source "$(dirname "${BASH_SOURCE[0]}")/TrialChecks.sh"

# The stand-in, in the trial's namespace and home: the mixer's opening dump into $HOME/dump; with
# "later" or "never" as its argument, 'engines' into the mixer's pipe, then what the mixer sends
# until its answer to a second keep-alive into $HOME/after. Each wait is bounded by the trial
# test's own time-out.
stand_in <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
exec 3<>"/dev/tcp/$OMBREL_MIXER_DISCOVERY_ADDRESSES/$OMBREL_MIXER_PORT"
printf 'GET /raw HTTP1.1\n\n' >&3
until IFS= read -r line <&3 && [ "$line" = "SETS^model^rivoc" ]; do :; done
# Sent after the model line: what the mixer wrote before its answer belongs to its opening.
printf 'SNAPSHOTLIST^Default\n' >&3
: >"$HOME/dump"
while IFS= read -r line <&3 && [ "$line" != "SNAPSHOTLIST^Default^1" ]; do echo "$line" >>"$HOME/dump"; done
if [ "$1" = later ] || [ "$1" = never ]; then
  echo engines >"$HOME/mixer"
  # The mixer says in its log what it made of the line before the keep-alive goes.
  until grep -q -e '> the effects engines' -e '(no effects engines' "$HOME/mixer.log"; do sleep 0.05; done
  printf 'SNAPSHOTLIST^Default\n' >&3
  : >"$HOME/after"
  while IFS= read -r line <&3 && [ "$line" != "SNAPSHOTLIST^Default^1" ]; do echo "$line" >>"$HOME/after"; done
fi
EOF

# The slots' types a RivoC reports, in the order it reports them.
readonly RIVOC_TYPES="SETD^f.0.fxtype^0 SETD^f.1.fxtype^0 SETD^f.2.fxtype^1 SETD^f.3.fxtype^3"
types_in() { { grep -o '^SETD^f\.[0-9]\.fxtype^[0-9]*' "$1" 2>/dev/null || true; } | tr '\n' ' ' | sed 's/ $//'; }

# Runs a trial with OMBREL_TRY_MIXER_ENGINES set to the value ("unset": not set); its status.
trial() {
  local value="$1" home="$work/$1"
  mkdir -p "$home"
  local setting=(OMBREL_TRY_MIXER_ENGINES="$value")
  if [ "$value" = unset ]; then setting=(-u OMBREL_TRY_MIXER_ENGINES); fi
  env -u DISPLAY "${setting[@]}" OMBREL_TRY_HOME="$home" OMBREL_TRY_BUILD=0 OMBREL_BUILD_DIR="$build_dir" \
    OMBREL_TRY_APPLICATION="$work/stand-in" bash "$source_dir/scripts/try.sh" "$value" \
    >"$work/$value.out" 2>&1
}

for value in unset dump later never; do
  if ! trial "$value"; then
    fail "the trial with OMBREL_TRY_MIXER_ENGINES $value ended with an error; its output:"
    cat "$work/$value.out" >&2
    continue
  fi
  dumped=$(types_in "$work/$value/dump")
  case "$value" in
    unset | dump)
      [ "$dumped" = "$RIVOC_TYPES" ] ||
        fail "$value: the mixer's opening dump reports the engines '$dumped', not '$RIVOC_TYPES'"
      [ "$(grep -c '^SETD^f\.0\.par[1-5]^' "$work/$value/dump")" = 5 ] ||
        fail "$value: the opening dump does not report the first engine's five parameters"
      ;;
    later)
      [ -z "$dumped" ] || fail "later: the opening dump reports the engines '$dumped'"
      after=$(types_in "$work/$value/after")
      [ "$after" = "$RIVOC_TYPES" ] || fail "later: 'engines' in the pipe reports '$after', not '$RIVOC_TYPES'"
      ;;
    never)
      [ -z "$dumped" ] || fail "never: the opening dump reports the engines '$dumped'"
      [ -z "$(types_in "$work/$value/after")" ] || fail "never: 'engines' in the pipe reports engines"
      ;;
  esac
  echo "$value: the opening dump reports '${dumped:-no engine}'"
done

# A value try.sh does not know: named with the values it takes, and nothing started.
if trial sometimes; then
  fail "a trial with OMBREL_TRY_MIXER_ENGINES=sometimes started"
fi
grep -q "OMBREL_TRY_MIXER_ENGINES is 'sometimes'; it is dump, later or never" "$work/sometimes.out" ||
  fail "try.sh does not say what is wrong with OMBREL_TRY_MIXER_ENGINES=sometimes: $(cat "$work/sometimes.out")"
[ ! -e "$work/sometimes/mixer.log" ] || fail "a trial with OMBREL_TRY_MIXER_ENGINES=sometimes started its mixer"

finish
