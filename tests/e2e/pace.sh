#!/usr/bin/env bash
# The game's pace: time lost before play is never caught up. The title screen
# stays up for 4 s, all of which the main loop's first pass finds gathered; at
# once after the start, holding S for 1.2 s may scroll the house by no more than
# 200 pixels a second times the time held, plus 10 %. An upper bound only: a
# loaded machine can only make the game slower.
#
# The measured walk starts where play starts, whether the game keeps its pace
# or runs fast, and meets nothing: below the start lie 416 pixels of bare floor
# before the house stops scrolling (the floor's y stops at -415), more than the
# walk may go, and fewer than a game twice as fast would go.
#
# usage: pace.sh <game> <close-request> <check-screen> <build folder>
# Run from the repository root.
set -euo pipefail

game=$1 close_request=$2 check_screen=$3 build=$4
root=$(pwd)
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
harness_begin "$build/e2e-work/pace"

speed=200 # pixels a second
start_xvfb
start_game "$game" "$root"
find_window
focus_window
title_shown() { shoot title && "$check_screen" title "$screens/title.png" "$root" >"$work/last-check"; }
poll 15 title_shown || { cat "$work/last-check"; fail "the title screen did not show"; }
sleep 4
press Return
poll 10 harness_play_shown || fail "Return did not start play"

down=$(now_us)
hold s
sleep 1.2
release s
up=$(now_us)

# The walk stops within an update or two of the release.
sleep 0.3
shoot after

most=$(awk -v held="$((up - down))" -v speed="$speed" 'BEGIN { printf "%.1f", 1.1 * speed * held / 1e6 }')
echo "S held for $(((up - down) / 1000)) ms: the house may scroll at most $most pixels"
"$check_screen" scroll "$screens/play.png" "$screens/after.png" up at-most "$most" ||
    fail "the house did not scroll up, or further than its pace allows"

request_close
expect_exit "a close request during play"
