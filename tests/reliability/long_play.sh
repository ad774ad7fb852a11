#!/usr/bin/env bash
# Long play: walks the built game around the house for a minute with random
# direction keys (one or two at once, held 0.1 to 1.5 s, from a fixed seed), so
# that the character runs into walls, furniture and the scroll bounds, with
# other keys (Escape, R, the arrows, space, Return) in between that must do
# nothing. Samples the game's resident memory every second: it must not grow
# once the first seconds are over (the alpha masks are built on the first
# contacts, at most three tools are carried, music streams through fixed
# buffers). A close request then ends the game with exit code 0.
#
# usage: long_play.sh <game> <close-request> <check-screen> <build folder> [seconds]
# The play time is 60 s unless given, here or in VELMORA_LONG_PLAY_SECONDS. For
# a run by hand, ten minutes of it, from the repository root:
#   bash tests/reliability/long_play.sh build/velmora build/tests/e2e/velmora_close_request \
#       build/tests/e2e/velmora_check_screen build 600
# (and the same with build-asan after `source tests/sanitizers/environment.sh`).
# The memory series and the shots stay in <build folder>/reliability/long-play.
set -euo pipefail

game=$1 close_request=$2 check_screen=$3 build=$4
seconds=${5:-${VELMORA_LONG_PLAY_SECONDS:-60}}
root=$(pwd)
source "$root/tests/e2e/harness.sh"
[ -d "$root/src/Images" ] || fail "run from the repository root (no src/Images in $root)"
[ "$seconds" -ge 20 ] 2>/dev/null || fail "play for at least 20 seconds, not '$seconds'"

# Growth allowed from the value at 10 s to the highest value of the second half:
# 4 MiB covers the allocator's and the GL driver's noise. AddressSanitizer holds
# up to 256 MiB of freed blocks in quarantine before it reuses any, so the steady
# churn of Mesa's software driver (blocks allocated and freed in every draw call)
# would show as growth for minutes. With 16 MiB the quarantine is full within
# the first seconds and a fresh use after free is still caught; its larger block
# headers double the noise: 8 MiB there.
tolerance_kib=4096
if ldd "$(realpath "$game")" | grep -q libasan; then
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16"
    tolerance_kib=8192
fi
tolerance_kib=${VELMORA_RSS_TOLERANCE_KIB:-$tolerance_kib}
# glibc raises its thresholds as big blocks come and go (the title pictures), and
# then keeps tens of MiB of freed heap resident, which a leak would fill unseen.
# Fixed thresholds hand freed memory back, so resident memory follows live memory.
export GLIBC_TUNABLES=glibc.malloc.trim_threshold=131072:glibc.malloc.mmap_threshold=131072

harness_begin "$build/reliability/long-play"
start_play "$game" "$root"
echo "play started; walking for $seconds s"

play_start=$(now_us)
elapsed_ms() { echo $((($(now_us) - play_start) / 1000)); }

# One sample a second, "<ms since play started> <VmRSS in KiB>", until the game is gone.
sample_memory() {
    local rss
    while rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status" 2>/dev/null) && [ -n "$rss" ]; do
        echo "$(elapsed_ms) $rss" >>"$work/rss"
        sleep 1
    done
}
sample_memory &
helper_pids+=($!)

# A fixed linear congruential sequence, the same on every machine and shell.
seed=20240915
next_random() {
    seed=$(((seed * 1103515245 + 12345) & 0x7fffffff))
    random=$(((seed >> 16) % $1))
}

directions=(w a s d)
others=(Escape r Left Right Up Down space Return)
holds=0 pairs=0 quiet=0

# Holding only a key other than W, A, S and D changes nothing on the screen.
# After the last walk a settle: a balloon may still be opening (see expect_still).
other_key() {
    local key=$1 hold_for=$2
    sleep 1
    hold "$key"
    sleep 0.1
    shoot quiet-a
    sleep "$hold_for"
    shoot quiet-b
    release "$key"
    shots_differ quiet-a quiet-b && fail "holding $key during play changed the view: $(cat "$work/last-check")"
    expect_running "holding $key"
    quiet=$((quiet + 1))
}

while [ "$(elapsed_ms)" -lt $((seconds * 1000)) ]; do
    next_random 15
    hold_for=$(awk -v t="$random" 'BEGIN { printf "%.1f", 0.1 + t / 10 }')
    next_random 100
    if [ "$random" -lt 62 ]; then
        next_random 4
        key=${directions[$random]}
        hold "$key"
        sleep "$hold_for"
        release "$key"
        holds=$((holds + 1))
    elif [ "$random" -lt 85 ]; then
        next_random 4
        first=${directions[$random]} index=$random
        next_random 3
        second=${directions[$(((index + 1 + random) % 4))]}
        hold "$first" "$second"
        sleep "$hold_for"
        release "$second" "$first"
        pairs=$((pairs + 1))
    else
        next_random ${#others[@]}
        other_key "${others[$random]}" "$(awk -v t="$hold_for" 'BEGIN { print (t < 0.3 ? 0.3 : t) }')"
    fi
    expect_running "$(elapsed_ms) ms of play"
    # A gap: a release and a press of one key in the same millisecond would read as autorepeat.
    sleep 0.02
done
echo "walked: $holds single holds, $pairs holds of two keys, $quiet other keys that did nothing"

# Every key is up: nothing may keep walking.
release w a s d
expect_still end
shoot end

kill "${helper_pids[0]}" 2>/dev/null || true
wait "${helper_pids[0]}" 2>/dev/null || true
helper_pids=()

# The series: first, minimum, maximum, last, the value at 10 s (the baseline:
# the masks and the music buffers are in place by then) and the highest value
# of the second half, which may exceed the baseline by the tolerance at most.
awk -v half=$((seconds * 500)) -v tolerance="$tolerance_kib" '
    NR == 1 { first = $2; min = $2; max = $2 }
    $1 >= mark { series = series sprintf(" %d s %d,", $1 / 1000, $2); mark += 10000 }
    { last = $2; n++
      if ($2 < min) min = $2
      if ($2 > max) max = $2
      if (baseline == "" && $1 >= 10000) baseline = $2
      if ($1 >= half && $2 > late) late = $2 }
    END {
      printf "memory (VmRSS, KiB) over %d samples: first %d, min %d, max %d, last %d\n", n, first, min, max, last
      printf "every 10 s:%s\n", series
      printf "at 10 s %d, highest in the second half %d: growth %d KiB, allowed %d KiB\n", baseline, late, late - baseline, tolerance
      exit !(n >= 10 && baseline != "" && late - baseline <= tolerance)
    }' "$work/rss" || fail "the game's resident memory grew during play (series in $work/rss)"

request_close
expect_exit "a close request after $seconds s of play"
