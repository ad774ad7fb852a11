#!/usr/bin/env bash
# The game's pace: time lost before play is never caught up. The title screen
# stays up for 4 s, all of which the main loop's first pass finds gathered;
# soon after the start, holding D for 2 s may scroll the house by no more than
# 200 pixels a second times the time held, plus 10 %. An upper bound only: a
# loaded machine can only make the game slower.
#
# The measured walk must meet nothing that stops it, and must start from the
# same place whether the game keeps its pace or runs fast. From the start the
# plant lies 58 pixels to the right of the character, so: D runs into the plant;
# W takes the character up clear of it (somewhere between 28 and 340 pixels);
# S brings it down onto the plant's top; and from there D has 555 pixels of bare
# floor before the house stops scrolling (the floor's x stops at -615). Each
# move into place holds its key until the screen shows it done, however slowly
# the game runs.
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

# Into place: into the plant, up clear of it, down onto its top.
hold d
until_seen "D did not lead into the plant" walking_on_the_spot at-plant
release d
hold w
until_seen "W did not lead up clear of the plant" scrolled_since at-plant-b clear down 40
release w
hold s
until_seen "S did not lead down onto the plant" walking_on_the_spot on-plant
release s
sleep 0.1
shoot before

down=$(now_us)
hold d
sleep 2
release d
up=$(now_us)

# The walk stops within an update or two of the release.
sleep 0.3
shoot after

most=$(awk -v held="$((up - down))" -v speed="$speed" 'BEGIN { printf "%.1f", 1.1 * speed * held / 1e6 }')
echo "D held for $(((up - down) / 1000)) ms: the house may scroll at most $most pixels"
"$check_screen" scroll "$screens/before.png" "$screens/after.png" left at-most "$most" ||
    fail "the house did not scroll left, or further than its pace allows"

request_close
expect_exit "a close request during play"
