#!/usr/bin/env bash
# The real program's frame rate: at most 120 frames a second, and clearly more
# than 60 on a machine that is not loaded. A library preloaded into the game
# logs every buffer swap; over 3 s of play with no key held the game must show
# 90 to 125 frames a second. The test runs on its own (CTest RUN_SERIAL), so that
# the other tests' load does not decide it.
#
# usage: frame_rate.sh <game> <close-request> <check-screen> <swap-count library> <build folder>
# Run from the repository root.
set -euo pipefail

game=$1 close_request=$2 check_screen=$3 swap_count=$4 build=$5
root=$(pwd)
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
harness_begin "$build/e2e-work/frame-rate"

# Beside the sanitizer build's own preload, when there is one.
game_preload=${game_preload:+$game_preload:}$(realpath "$swap_count")
export VELMORA_SWAP_LOG=$work/swaps

start_play "$game" "$root"
# A moment into play, 3 s of swaps; the game goes on drawing a little longer.
sleep 0.5
from=$(now_us)
sleep 3.3
request_close
expect_exit "a close request during play"

rate=$(awk -v from="$from" '$1 >= from && $1 < from + 3000000 { n++ } END { printf "%.1f", n / 3 }' "$work/swaps")
echo "frame rate over 3 s of play: $rate frames a second"
awk -v rate="$rate" 'BEGIN { exit !(rate >= 90 && rate <= 125) }' ||
    fail "the game showed $rate frames a second, not 90 to 125"
