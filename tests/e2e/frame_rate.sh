#!/usr/bin/env bash
# The real program's frame rate: at most 120 frames a second, from a frame limit
# of 1/120 s set before the title screen. A library preloaded into the game logs
# every buffer swap and every sleep of the game's thread. Over 1.5 s of the title
# screen, and then over 3 s of play with no key held:
# - at most 125 frames a second are shown (120 and a margin);
# - no sleep that paces the frames is longer than 1/120 s (8,333 microseconds):
#   SFML's frame limit sleeps away what is left of 1/120 s after each frame, so a
#   limit of 60 would ask for up to 16,667 whenever a frame takes less than 8.
# A loaded machine lowers the rate but never raises either figure, so neither
# bound depends on the load; the rate itself, about 115 on an idle machine, is
# reported but not bounded below. The test also runs on its own (CTest RUN_SERIAL).
#
# usage: frame_rate.sh <game> <close-request> <check-screen> <frame-log library> <build folder>
# Run from the repository root.
set -euo pipefail

game=$1 close_request=$2 check_screen=$3 frame_log=$4 build=$5
root=$(pwd)
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
harness_begin "$build/e2e-work/frame-rate"

# Beside the sanitizer build's own preload, when there is one.
game_preload=${game_preload:+$game_preload:}$(realpath "$frame_log")
export VELMORA_FRAME_LOG=$work/frames

# expect_paced <what> <from> <seconds>: the frames logged over that stretch keep to the limit.
expect_paced() {
    local what=$1 from=$2 span_us
    span_us=$(awk -v s="$3" 'BEGIN { printf "%d", s * 1000000 }')
    local frames sleeps longest rate
    read -r frames sleeps longest < <(awk -v from="$from" -v to="$((from + span_us))" '
        $2 >= from && $2 < to && $1 == "swap" { frames++ }
        $2 >= from && $2 < to && $1 == "sleep" { sleeps++; if ($3 > longest) longest = $3 }
        END { print frames + 0, sleeps + 0, longest + 0 }' "$work/frames")
    rate=$(awk -v n="$frames" -v s="$3" 'BEGIN { printf "%.1f", n / s }')
    echo "over $3 s of $what: $rate frames a second; $sleeps frames waited for the limit, at most $longest microseconds"
    [ "$frames" -gt 0 ] || fail "the game showed no frame ($what)"
    awk -v r="$rate" 'BEGIN { exit !(r <= 125) }' || fail "the game showed $rate frames a second, more than 125 ($what)"
    [ "$longest" -le 8334 ] || fail "the game waited $longest microseconds after a frame, longer than 1/120 s ($what)"
}

start_title "$game" "$root"
from=$(now_us)
sleep 1.6
expect_paced "the title screen" "$from" 1.5

enter_play
# A moment into play, 3 s of frames; the game goes on drawing a little longer.
sleep 0.5
from=$(now_us)
sleep 3.3
request_close
expect_exit "a close request during play"
expect_paced "play" "$from" 3
