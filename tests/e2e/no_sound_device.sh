#!/usr/bin/env bash
# Plays the built game end to end on a sound device that cannot be opened:
# OpenAL pointed at an ALSA device that does not exist, ALSOFT_DRIVERS unset as
# on a player's machine. The game must play silently and behave as it does on
# the null driver: the title screen, a key into play, D held for two seconds,
# then a close request that ends it with exit code 0 within the bound, and an
# error stream that holds nothing a normal run does not print.
#
# usage: no_sound_device.sh <game> <close-request> <check-screen> <build folder> <exit bound in seconds>
# Run from the repository root. The logs and shots stay in <build folder>/e2e-work/no-sound-device.
set -euo pipefail

game=$1 close_request=$2 check_screen=$3 build=$4 exit_bound=$5
root=$(pwd)
source "$root/tests/e2e/harness.sh"
harness_begin "$build/e2e-work/no-sound-device"

printf '[general]\ndrivers=alsa\n[alsa]\ndevice=no-such-device\n' >"$work/alsoft.conf"
start_play "$game" "$root" "$work/alsoft.conf"
echo "the title screen showed, and a key started play"

hold d
sleep 2
expect_running "D held for two seconds"
release d
shoot walked
shots_differ play walked || fail "holding D did not scroll the house"
echo "D walked"

request_close
closed=$(now_us)
expect_exit "a close request during play" "$exit_bound"
echo "it ended $((($(now_us) - closed) / 1000)) ms after the close request (bound: $exit_bound s)"
expect_quiet
echo "its error stream holds only what a normal run prints"
