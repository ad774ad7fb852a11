#!/usr/bin/env bash
# Fast key traffic: bursts of hundreds of presses and releases of W, A, S, D and
# other keys, a few milliseconds apart, so that many a key goes down and up
# between two updates and others stay down across several. Once every key is
# up again no direction may stay stuck: the house stops scrolling and the
# character stops walking. A close request then ends the game with exit code 0.
#
# usage: key_burst.sh <game> <close-request> <check-screen> <build folder>
# Run from the repository root. The shots stay in <build folder>/reliability/key-burst.
set -euo pipefail

game=$1 close_request=$2 check_screen=$3 build=$4
root=$(pwd)
source "$root/tests/e2e/harness.sh"
[ -d "$root/src/Images" ] || fail "run from the repository root (no src/Images in $root)"

rounds=3
events_per_round=240
keys=(w a s d Escape r Left Up space Return e)
# Milliseconds between events. Never 0: SFML takes a release followed by a
# press of the same key with the same timestamp for autorepeat and drops the
# release (the key then reads as held, which it is); the bursts below also
# never press a key right after releasing it.
delays=(1 2 3 5 8)

harness_begin "$build/reliability/key-burst"
start_play "$game" "$root"
expect_still round-0

# A fixed linear congruential sequence, the same on every machine and shell.
next_random() {
    seed=$(((seed * 1103515245 + 12345) & 0x7fffffff))
    random=$(((seed >> 16) % $1))
}

# burst_commands <seed>: one xdotool command chain of $events_per_round events
# that ends with every key up. Prints it one word a line.
burst_commands() {
    seed=$1
    local down=() k last=-1 events=0 delay
    for k in "${!keys[@]}"; do down[k]=0; done
    while [ "$events" -lt "$events_per_round" ]; do
        next_random ${#keys[@]}
        k=$random
        # No press of the key just released: see the delays above.
        [ "$k" -eq "$last" ] && [ "${down[k]}" -eq 0 ] && continue
        next_random ${#delays[@]}
        delay=${delays[$random]}
        if [ "${down[k]}" -eq 1 ]; then
            printf '%s\n' keyup --delay "$delay" "${keys[k]}"
            down[k]=0
        else
            printf '%s\n' keydown --delay "$delay" "${keys[k]}"
            down[k]=1
        fi
        last=$k
        events=$((events + 1))
    done
    for k in "${!keys[@]}"; do
        [ "${down[k]}" -eq 1 ] && printf '%s\n' keyup --delay 1 "${keys[k]}"
    done
    return 0
}

changed=0
previous="round-0-b"
for round in $(seq 1 "$rounds"); do
    mapfile -t chain < <(burst_commands $((4710 + round)))
    presses=$(printf '%s\n' "${chain[@]}" | grep -c '^keydown$')
    began=$(now_us)
    xdotool "${chain[@]}"
    took=$((($(now_us) - began) / 1000))
    expect_running "burst $round"
    expect_still "round-$round"
    if shots_differ "$previous" "round-$round-a"; then
        changed=$((changed + 1))
        moved="the view changed"
    else
        moved="the view did not change"
    fi
    echo "burst $round: $presses presses and as many releases in $took ms; $moved; then it stood still"
    previous=round-$round-b
done
# Some keys were held across updates; had none of them moved anything, the
# bursts would not have reached the game at all.
[ "$changed" -gt 0 ] || fail "no burst changed the view: the keys did not reach the game"

request_close
expect_exit "a close request after the bursts"
