# What every tests/*/run script shares; each starts with
#   source "$(dirname "$0")/../lib.bash"
# and then has: $root, the checkout; $work, a folder removed on exit; strict
# mode. A case is one line: check DESCRIPTION COMMAND..., or pass/fail/skip
# after a test of its own; summary ends the script.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)

# A script that starts something defines cleanup() to stop it: it runs on
# exit, whatever happened, before $work goes.
on_exit() {
  if declare -F cleanup >/dev/null; then cleanup || true; fi
  rm -rf "$work"
}
trap on_exit EXIT

# CI reads the closing line and the exit status; a person greps FAILED.
passed=0 failed=0 skipped=0
pass() { echo "ok: $*"; passed=$((passed + 1)); }
fail() { echo "FAILED: $*"; failed=$((failed + 1)); }
skip() { echo "skipped: $*"; skipped=$((skipped + 1)); }

# check DESCRIPTION COMMAND...: a case that passes when COMMAND does.
check() {
  local description=$1
  shift
  if "$@"; then pass "$description"; else fail "$description"; fi
}

# summary: the closing line, and the script's end: status 1 when a case failed.
summary() {
  local line="$passed passed, $failed failed"
  ((skipped == 0)) || line+=", $skipped skipped"
  echo "$line"
  if ((failed == 0)); then exit 0; else exit 1; fi
}

# step LOG COMMAND...: quiet when it works, all of LOG when it does not.
# Output is added to LOG, so a case's steps in one LOG show together.
step() {
  local log=$1 status=0
  shift
  "$@" >>"$log" 2>&1 || status=$?
  ((status == 0)) || cat "$log"
  return "$status"
}

# need_strlitgen PROGRAM: stops the script unless a build made PROGRAM.
need_strlitgen() {
  if [[ ! -x $1 ]]; then
    echo "no strlitgen at $1: build it first (cmake --workflow --preset default)"
    exit 1
  fi
}
