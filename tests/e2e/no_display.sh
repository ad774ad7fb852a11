#!/usr/bin/env bash
# Starts the built game where no display can be opened: with DISPLAY unset, and
# with DISPLAY naming an X server that is not running. Each time the game must
# end with exit code 1 (not SFML's abort), print the one line that says why on
# its error stream and nothing else on either stream.
#
# usage: no_display.sh <game> <build folder>
# Run from the repository root. The streams stay in <build folder>/e2e-work/no-display.
set -euo pipefail

game=$1 build=$2
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
harness_begin "$build/e2e-work/no-display"

expected='Velmora: no display could be opened (DISPLAY is unset or names no running X server); the game needs a graphical session.'

# A display number far above those that Xvfb -displayfd hands out here; its lock
# file would show a server on it.
stopped=:64999
[ ! -e "/tmp/.X${stopped#:}-lock" ] || fail "an X server runs on $stopped, which this test needs free"

# expect_no_display <case> <env arguments>...
expect_no_display() {
    local name=$1 status=0
    shift
    timeout 20 env "$@" ALSOFT_DRIVERS=null ${game_preload:+LD_PRELOAD="$game_preload"} "$game" \
        >"$work/$name.out" 2>"$work/$name.err" || status=$?
    [ "$status" -eq 1 ] || fail "$name: exit code $status, not 1; error stream: $(head -c 2000 "$work/$name.err")"
    [ "$(wc -l <"$work/$name.err")" -eq 1 ] && [ "$(cat "$work/$name.err")" = "$expected" ] \
        || fail "$name: the error stream is not the one line; it holds: $(head -c 2000 "$work/$name.err")"
    [ ! -s "$work/$name.out" ] || fail "$name: the game printed on its output: $(head -c 2000 "$work/$name.out")"
    echo "$name: exit code 1 and the one line"
}

expect_no_display display-unset -u DISPLAY
expect_no_display server-not-running DISPLAY="$stopped"
