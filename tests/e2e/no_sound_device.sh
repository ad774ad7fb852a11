#!/usr/bin/env bash
# Plays the built game end to end on a sound device that cannot be opened:
# OpenAL pointed at an ALSA device that does not exist, ALSOFT_DRIVERS unset as
# on a player's machine. The game must play silently and behave as it does on
# the null driver: the title screen, a key into play, D held for two seconds,
# then a close request that ends it with exit code 0 within the bound, and an
# error stream that holds nothing a normal run does not print. Then the same
# again up to Escape on the title screen, with the game started through a
# launcher that ignores SIGCHLD. Last, the same device named by a driver the
# player chose in ALSOFT_DRIVERS: the game keeps that choice, so SFML reports
# that it cannot open the device, and Escape on the title screen still ends it
# within the bound.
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

# A launcher that ignores SIGCHLD hands that on to the game, whose check must
# still find that the device cannot open: the title screen, Escape, and nothing
# on the error stream that a normal run does not print.
echo "started through a launcher that ignores SIGCHLD:"
game_launcher=(perl -e '$SIG{CHLD} = "IGNORE"; exec @ARGV or die "cannot start $ARGV[0]: $!\n"')
start_game "$game" "$root" "$work/alsoft.conf"
game_launcher=()
find_window
focus_window
poll 15 harness_title_shown || fail "the title screen did not show"
press Escape
expect_exit "Escape on the title screen" "$exit_bound"
expect_quiet
echo "its error stream holds only what a normal run prints"

# The player's own choice of driver stays, even one that cannot work: SFML then
# says so. It goes on to report every audio call that fails, over a hundred
# megabytes a second, so only the first 64 KiB of the stream are kept.
echo "alsa chosen in ALSOFT_DRIVERS:"
(
    cd "$root" || exit 1
    exec env ALSOFT_DRIVERS=alsa ALSOFT_CONF="$work/alsoft.conf" ${game_preload:+LD_PRELOAD="$game_preload"} \
        "$(realpath "$game")"
) >"$work/chosen.out" 2> >(head -c 65536 >"$work/chosen.err"; cat >/dev/null) &
game_pid=$!
find_window
focus_window
sleep 0.3
press Escape
escaped=$(now_us)
poll "$exit_bound" bash -c "! kill -0 $game_pid 2>/dev/null" || fail "the game did not end within $exit_bound s of Escape"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game ended with exit code $status after Escape"
echo "it ended $((($(now_us) - escaped) / 1000)) ms after Escape on the title screen"
poll 5 grep -q -x 'Failed to open the audio device' "$work/chosen.err" ||
    fail "nothing says the chosen driver failed: the game replaced it ($(head -c 300 "$work/chosen.err"))"
echo "the chosen driver was kept: SFML reports that it cannot open the audio device"
