#!/usr/bin/env bash
# Plays the built game end to end: in an X server of its own (Xvfb, no key
# autorepeat), with real key events (xdotool through XTest), screenshots of the
# window (ImageMagick's import), a real close request, and OpenAL's wave driver
# writing what the game plays to a file.
#
# usage: run.sh escape|play <game> <close-request> <check-screen> <check-audio> <build folder>
#   escape: the title screen shows, and Escape ends the program with exit code 0.
#   play:   a key starts play without walking; D, then W, scroll the house left,
#           then down, around the character at the centre; releasing stops it;
#           a close request ends the program with exit code 0; the title music,
#           the game music and footsteps play when they should.
# Run from the repository root. Screenshots are kept in <build folder>/e2e-screens.
set -euo pipefail

mode=$1 game=$2 close_request=$3 check_screen=$4 check_audio=$5 build=$6
root=$(pwd)
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
screens="$build/e2e-screens"
harness_begin "$build/e2e-work/$mode"

start_xvfb
write_recording_config
started=$EPOCHREALTIME
start_game "$game" "$root" "$work/alsoft.conf"
find_window
echo "window $window: $(xdotool getwindowname "$window"), 1240x720"
timeout 5 xdotool windowfocus --sync "$window" || fail "cannot give the window the keyboard focus"

shows() { "$check_screen" "$@" >"$work/last-check" 2>&1; }
expect() {
    "$check_screen" "$@" || fail "check_screen $*"
}

title_shot=$([ "$mode" = play ] && echo title || echo title-escape)
capture_title() { shoot "$title_shot" && shows title "$screens/$title_shot.png" "$root"; }
poll 15 capture_title || { cat "$work/last-check"; fail "the title screen did not show"; }
cat "$work/last-check"
echo "title screen shown: $screens/$title_shot.png"

if [ "$mode" = escape ]; then
    press Escape
    expect_exit "Escape on the title screen"
    expect_quiet
    exit 0
fi

mark title_seen
# A moment of title music before play, so the recording holds some.
sleep 0.5

# The key that starts play must not walk, even held: nothing moves while D stays
# down, and after its release.
xdotool keydown d
mark start
capture_play() { shoot play-start && shows character "$screens/play-start.png" "$root" 0; }
poll 10 capture_play || { cat "$work/last-check"; fail "no play screen with the character standing at the centre after D"; }
sleep 0.4
shoot play-start-held
xdotool keyup d
sleep 0.2
shoot play-start-released
expect same "$screens/play-start.png" "$screens/play-start-held.png"
expect same "$screens/play-start.png" "$screens/play-start-released.png"
expect character "$screens/play-start-released.png" "$root" 0
echo "play started on D without walking"

# After a key's release the game takes a frame or two to stop: shoots until two
# shots a quarter second apart are the same, for at most a second and a half.
settle() {
    local name=$1 tries
    shoot "$name"
    for tries in 1 2 3 4 5 6; do
        sleep 0.25
        shoot "$name-later"
        shows same "$screens/$name.png" "$screens/$name-later.png" && return 0
        cp "$screens/$name-later.png" "$screens/$name.png"
    done
    cat "$work/last-check"
    fail "the view did not stop after the release ($name)"
}

# Each walk below sounds two footsteps at least, however slowly the game runs,
# and neither meets anything that stops it before that: D is held until the
# plant, 18 steps to the right, stops it, and the character has then walked on
# the spot through two changes of its picture, so its sheet has reached columns
# 2 and 6 from column 0; W is held until the house has scrolled 110 pixels, 33
# steps, which pass every column from any. Walking on the spot, D is the way
# that met the plant, so W slides off it, and it is then clear for 360 pixels.
mark walk1_down
xdotool keydown d
for change in first second; do
    until_seen "holding d, the character did not walk on the spot against the plant ($change time)" \
        walking_on_the_spot play-d-on-the-spot
done
cp "$screens/play-d-on-the-spot-b.png" "$screens/play-d-held.png"
xdotool keyup d
mark walk1_up
settle play-d
expect scroll "$screens/play-start-released.png" "$screens/play-d.png" left
expect character "$screens/play-d-held.png" "$root" 3
expect character "$screens/play-d.png" "$root" 3
echo "D scrolled the house left around the character into the plant, and releasing it stopped"
# The shot for the README: the house after the first walk.
cp "$screens/play-d.png" "$screens/play.png"

mark walk2_down
xdotool keydown w
until_seen "holding w did not scroll the house 110 pixels down" scrolled_since play-d play-w-held down 110
xdotool keyup w
mark walk2_up
settle play-w
expect scroll "$screens/play-d.png" "$screens/play-w.png" down at-least 110
expect character "$screens/play-w-held.png" "$root" 1
expect character "$screens/play-w.png" "$root" 1
echo "W scrolled the house down around the character, and releasing it stopped"

mark close
"$close_request" "$window" || fail "cannot send the close request"
expect_exit "a close request during play"
expect_quiet

"$check_audio" "$work/played.wav" "$root" "$work/marks" || fail "check_audio"
