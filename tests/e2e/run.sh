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
work="$build/e2e-work/$mode"
screens="$build/e2e-screens"
rm -rf "$work"
mkdir -p "$work" "$screens"

# A preload meant for the game (the sanitizer build's) stays away from the X
# server and the tools around it.
game_preload=${LD_PRELOAD:-}
unset LD_PRELOAD

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

for tool in Xvfb xdotool xwininfo import; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

xvfb_pid=
game_pid=
cleanup() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

# Seconds since the game was started, for the marks the audio check reads.
started=
elapsed() { awk -v now="$EPOCHREALTIME" -v then="$started" 'BEGIN { printf "%.3f", now - then }'; }
mark() { echo "$1 $(elapsed)" >>"$work/marks"; }

# Runs "$@" every 50 ms until it succeeds, for at most $1 seconds.
poll() {
    local limit=$1
    shift
    local deadline
    deadline=$(awk -v now="$EPOCHREALTIME" -v limit="$limit" 'BEGIN { printf "%.3f", now + limit }')
    until "$@"; do
        awk -v now="$EPOCHREALTIME" -v deadline="$deadline" 'BEGIN { exit !(now > deadline) }' && return 1
        sleep 0.05
    done
}

# The server picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -r 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
poll 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"

printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$work/played.wav" >"$work/alsoft.conf"
started=$EPOCHREALTIME
env -u ALSOFT_DRIVERS ALSOFT_CONF="$work/alsoft.conf" ${game_preload:+LD_PRELOAD="$game_preload"} "$game" >"$work/game.out" 2>"$work/game.err" &
game_pid=$!

window=$(timeout 20 xdotool search --sync --name '^Velmora$' | head -n 1) || true
[ -n "$window" ] || fail "no window titled Velmora appeared"
[ "$(xdotool getwindowname "$window")" = "Velmora" ] || fail "the window is titled '$(xdotool getwindowname "$window")'"
size=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[ "$size" = "1240x720" ] || fail "the window is $size, not 1240x720"
echo "window $window: Velmora, $size"
timeout 5 xdotool windowfocus --sync "$window" || fail "cannot give the window the keyboard focus"

shoot() { import -silent -window "$window" "$screens/$1.png"; }
shows() { "$check_screen" "$@" >"$work/last-check" 2>&1; }
expect() {
    "$check_screen" "$@" || fail "check_screen $*"
}
# Keys are held down for a while: the game reads them once per update.
press() {
    xdotool keydown "$1"
    sleep 0.1
    xdotool keyup "$1"
}

# Waits for the game to end on its own; its exit code must be 0.
expect_exit() {
    poll 10 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "the game did not end after $1"
    local status=0
    wait "$game_pid" || status=$?
    game_pid=
    [ "$status" -eq 0 ] || fail "the game ended with exit code $status after $1"
    echo "the game ended with exit code 0 after $1"
}

# SFML reports failures on the error stream (a missing file, a frame drawn into
# a closed window, ...); under Xvfb it only ever says vsync is unsupported.
expect_quiet() {
    if grep -v '^Setting vertical sync not supported$' "$work/game.err" >"$work/game.err.unexpected"; then
        cat "$work/game.err.unexpected" >&2
        fail "the game printed messages"
    fi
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

# Holds a key for a second, shooting while it is still down, then lets it go.
walk() {
    local key=$1 name=$2 number=$3
    mark "walk${number}_down"
    xdotool keydown "$key"
    sleep 1
    shoot "$name-held"
    xdotool keyup "$key"
    mark "walk${number}_up"
    settle "$name"
}

walk d play-d 1
expect scroll "$screens/play-start-released.png" "$screens/play-d.png" left
expect character "$screens/play-d-held.png" "$root" 3
expect character "$screens/play-d.png" "$root" 3
echo "D scrolled the house left around the character, and releasing it stopped"

walk w play-w 2
expect scroll "$screens/play-d.png" "$screens/play-w.png" down
expect character "$screens/play-w-held.png" "$root" 1
expect character "$screens/play-w.png" "$root" 1
echo "W scrolled the house down around the character, and releasing it stopped"
# The shot for the README: the house after the first walk.
cp "$screens/play-d.png" "$screens/play.png"

mark close
"$close_request" "$window" || fail "cannot send the close request"
expect_exit "a close request during play"
expect_quiet

"$check_audio" "$work/played.wav" "$root" "$work/marks" || fail "check_audio"
