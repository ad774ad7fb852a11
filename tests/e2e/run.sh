#!/usr/bin/env bash
# Plays the built game end to end: in an X server of its own (Xvfb, no key
# autorepeat), with real key events (xdotool through XTest), screenshots of the
# window (ImageMagick's import), a real close request, and OpenAL's wave driver
# writing what the game plays to a file.
#
# usage: run.sh escape|play <game> <close-request> <check-screen> <check-audio> <build folder>
#   escape: the title screen shows, and Escape ends the program with exit code 0.
#   play:   a key starts play without walking; W, then D, scroll the house down,
#           then left, around the character at the centre; releasing stops it;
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

# walk <key> <name> <number> <way> <from> <pixels>: holds a key until the house
# has scrolled <pixels> that way since the shot <from>, however slowly the game
# runs; the last shot while it is down is <name>-held. Then lets it go and waits
# for the view to settle.
walk() {
    local key=$1 name=$2 number=$3 way=$4 from=$5 pixels=$6
    mark "walk${number}_down"
    xdotool keydown "$key"
    until_seen "holding $key did not scroll the house $pixels pixels $way" \
        scrolled_since "$from" "$name-held" "$way" "$pixels"
    xdotool keyup "$key"
    mark "walk${number}_up"
    settle "$name"
}

# Each walk sounds two footsteps at least: the first starts on column 0 and
# reaches columns 2 and 6 within 24 steps (80 pixels); the second starts on any
# column and passes every one within 32 (107 pixels). W is clear for 88 steps
# from the start, and after up to 75 of them D is clear for 81 at least: room
# for the key to stay down a while beyond its distance while a shot is checked.
walk w play-w 1 down play-start-released 80
expect scroll "$screens/play-start-released.png" "$screens/play-w.png" down at-least 80
expect character "$screens/play-w-held.png" "$root" 1
expect character "$screens/play-w.png" "$root" 1
echo "W scrolled the house down around the character, and releasing it stopped"
# The shot for the README: the house after the first walk.
cp "$screens/play-w.png" "$screens/play.png"

walk d play-d 2 left play-w 110
expect scroll "$screens/play-w.png" "$screens/play-d.png" left at-least 110
expect character "$screens/play-d-held.png" "$root" 3
expect character "$screens/play-d.png" "$root" 3
echo "D scrolled the house left around the character, and releasing it stopped"

mark close
"$close_request" "$window" || fail "cannot send the close request"
expect_exit "a close request during play"
expect_quiet

"$check_audio" "$work/played.wav" "$root" "$work/marks" || fail "check_audio"
