#!/usr/bin/env bash
# Plays the built game from a working folder whose asset tree is broken: the
# game must still open its window, wait on the title screen, start on a key,
# walk, and end with exit code 0 on a close request. Nothing may crash.
#
# usage: bad_assets.sh <case> <game> <close-request> <check-screen> <build folder>
#   missing-tree        no src/ at all
#   truncated-pictures  every picture cut to its first half
#   garbage-pictures    every picture replaced by random bytes
#   garbage-sounds      both pieces of music, both sound effects and the font replaced by random bytes
#   truncated-sounds    the music and the sound effects cut to a sixteenth: the looping
#                       game music runs into the cut within seconds
# Run from the repository root; its src/ is copied, never changed. The broken
# tree and the logs stay in <build folder>/reliability/bad-assets-<case>.
set -euo pipefail

case_name=$1 game=$2 close_request=$3 check_screen=$4 build=$5
root=$(pwd)
source "$root/tests/e2e/harness.sh"
[ -d "$root/src/Images" ] || fail "run from the repository root (no src/Images in $root)"
require_tools perl identify

harness_begin "$build/reliability/bad-assets-$case_name"
tree="$work/tree"
mkdir -p "$tree"

# garble <file> <seed>: random bytes of the file's own size. Every other file
# (odd seeds) keeps its header: a picture its signature and header chunk, a
# sound its first Ogg page or its RIFF header, the font its offset table. Its
# decoder then reads garbage where it expects data; the other files fail the
# format check at once. A kept RIFF header makes a sound effect of noise.
garble() {
    local file=$1 seed=$2 size keep=0
    size=$(stat -c %s "$file")
    if [ $((seed % 2)) -eq 1 ]; then
        case $file in
            *.png) keep=33 ;;
            *.ogg) keep=58 ;;
            *.wav) keep=44 ;;
            *) keep=12 ;;
        esac
    fi
    {
        head -c "$keep" "$file"
        perl -e 'srand($ARGV[0]); print pack("C*", map { int rand 256 } 1 .. $ARGV[1])' "$seed" $((size - keep))
    } >"$file.new"
    mv "$file.new" "$file"
}

# cut_file <file> <divisor>: keeps the first 1/divisor of the file.
cut_file() {
    local file=$1 size
    size=$(stat -c %s "$file")
    head -c $((size / $2)) "$file" >"$file.new"
    mv "$file.new" "$file"
}

# break_files <how> <divisor or -> <find pattern>...
break_files() {
    local how=$1 divisor=$2 seed=0 file
    shift 2
    cp -r "$root/src" "$tree/src"
    while IFS= read -r file; do
        seed=$((seed + 1))
        if [ "$how" = garble ]; then garble "$file" "$seed"; else cut_file "$file" "$divisor"; fi
    done < <(find "$tree/src" -type f \( "$@" \) | sort)
    [ "$seed" -gt 0 ] || fail "no file to break"
    echo "$case_name: $seed files broken"
}

pictures_intact=false
case $case_name in
    missing-tree) ;;
    truncated-pictures) break_files cut 2 -name '*.png' ;;
    garbage-pictures) break_files garble - -name '*.png' ;;
    garbage-sounds)
        break_files garble - -name '*.ogg' -o -name '*.wav' -o -name '*.otf'
        pictures_intact=true
        ;;
    truncated-sounds)
        break_files cut 16 -name '*.ogg' -o -name '*.wav'
        pictures_intact=true
        ;;
    *) fail "unknown case $case_name" ;;
esac

start_xvfb
start_game "$game" "$tree"
find_window
focus_window

# The title screen clears to white, and no title picture reaches the window's
# bottom right corner; play clears to black and draws the house over it.
corner_is_white() {
    shoot "$1" && [ "$(identify -format '%[fx:p{1235,715}.r==1 && p{1235,715}.g==1 && p{1235,715}.b==1]' "$screens/$1.png")" = 1 ]
}
poll 15 corner_is_white title || fail "the title screen did not show"
if $pictures_intact; then
    "$check_screen" title "$screens/title.png" "$root" || fail "the title screen is not drawn as it should be"
fi

# No input for a second: the title screen keeps waiting.
sleep 1
expect_running "a second on the title screen"
corner_is_white title-later || fail "the title screen did not stay"
echo "the title screen waits"

press Return
poll 10 harness_play_shown || fail "Return did not start play"
expect_running "the start of play"
echo "Return started play"

# Walking: right, up, then both at once (up wins). With the pictures intact the
# house must scroll the other way, and the keys stay down until it has, however
# slowly the game runs; without them there is nothing to see move. D stays down
# until the plant stops it too: a character stopped by the plant while walking
# right then slides up along it, where one that has only just touched it would
# be refused.
previous=play
for walk in "d:left" "w:down" "d w:"; do
    keys=${walk%%:*} way=${walk#*:} name="walk-${walk%%:*}"
    name=${name// /-}
    # shellcheck disable=SC2086 # the keys are meant to split
    hold $keys
    if $pictures_intact && [ -n "$way" ]; then
        until_seen "holding $keys did not scroll the house $way" scrolled_since "$previous" "$name-held" "$way" 10
        if [ "$keys" = d ]; then
            until_seen "holding d did not lead into the plant" walking_on_the_spot "$name-stopped"
        fi
    else
        sleep 0.8
    fi
    expect_running "walking with $keys held"
    # shellcheck disable=SC2086
    release $keys
    expect_still "$name"
    if $pictures_intact && [ -n "$way" ]; then
        "$check_screen" scroll "$screens/$previous.png" "$screens/$name-a.png" "$way" \
            || fail "holding $keys did not scroll the house $way"
    fi
    previous=$name-a
done
expect_running "walking"
echo "play runs: walked with D, W and both, and stood still after each"

request_close
expect_exit "a close request during play"
echo "$case_name: $(grep -c '^Failed' "$work/game.err" || true) load failures reported by SFML"
