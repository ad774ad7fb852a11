#!/usr/bin/env bash
# The title screen ignores everything but a key press: a key released that went
# down before the game had the keyboard, the pointer moving in, a click and a
# turn of the wheel, the keyboard focus going to the root window and back. The
# title stays and its music goes on (OpenAL's wave driver records it). Then
# Print, a key for which SFML has no code, starts play.
#
# usage: title_events.sh <game> <close-request> <check-screen> <check-audio> <build folder>
# Run from the repository root.
set -euo pipefail

game=$1 close_request=$2 check_screen=$3 check_audio=$4 build=$5
root=$(pwd)
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
harness_begin "$build/e2e-work/title-events"

start_xvfb
write_recording_config
# Down before the game's window exists: the press goes to the root window, and
# only the release reaches the game.
hold x
started=$EPOCHREALTIME
start_game "$game" "$root" "$work/alsoft.conf"
find_window
focus_window

title_shows() { shoot "$1" && "$check_screen" title "$screens/$1.png" "$root" >"$work/last-check"; }
poll 15 title_shows title || { cat "$work/last-check"; fail "the title screen did not show"; }
mark title_seen

release x
sleep 0.3
xdotool mousemove --window "$window" 400 300 click 1 click 4
sleep 0.3
root_window=$(xwininfo -root | awk '/Window id:/ { print $4 }')
timeout 5 xdotool windowfocus --sync "$root_window" || fail "cannot give the root window the keyboard focus"
sleep 0.3
focus_window
sleep 0.5

expect_running "the ignored events"
title_shows title-after || { cat "$work/last-check"; fail "the title screen did not stay"; }
echo "the title screen stayed after a key release, a click, the wheel and a change of focus"

mark start
press Print
poll 10 harness_play_shown || fail "Print did not start play"
echo "Print, a key SFML has no code for, started play"

request_close
expect_exit "a close request during play"
# The title music up to the start; what plays after it is the play test's to check.
"$check_audio" "$work/played.wav" "$root" "$work/marks" title || fail "check_audio"
