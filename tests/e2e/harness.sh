# shellcheck shell=bash
# Shared pieces of the end-to-end scripts, sourced by them (not run on its own).
# The built game runs in an X server of its own (Xvfb, no key autorepeat), is
# driven with real key events (xdotool through XTest, after focusing its
# window), watched through screenshots (ImageMagick's import) and ended with a
# real close request.
#
# A script sets `close_request` (and `check_screen` for the checks of shots) to
# the helpers' paths, calls harness_begin, start_xvfb, start_game and find_window,
# and then plays. These globals are shared with it:
#   work          this run's folder: logs, the display number, the game's streams
#   screens       where shoot puts its pictures (defaults to $work; may be set before)
#   xvfb_pid      the X server's process
#   game_pid      the game's process, empty once it has been waited for
#   window        the game's window id
#   game_preload  the LD_PRELOAD meant for the game alone (the sanitizer build's)
#   game_launcher a command that start_game runs the game through (none by default)
#   helper_pids   further background processes of the script, ended at exit
#
# Every wait is bounded; nothing is retried until it passes.

# The helpers' paths may be set before this file is sourced.
close_request=${close_request:-}
check_screen=${check_screen:-}
work=
screens=${screens:-}
xvfb_pid=
game_pid=
window=
game_preload=
game_launcher=()
helper_pids=()

# Lines of the game's error stream shown with a failure: sanitizer reports end there.
harness_report_lines=60

fail() {
    echo "FAILED: $*" >&2
    if [ -n "$work" ] && [ -s "$work/game.err" ]; then
        echo "--- last lines of the game's error stream ($work/game.err):" >&2
        tail -n "$harness_report_lines" "$work/game.err" >&2
    fi
    exit 1
}

require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
}

# Microseconds since the epoch (EPOCHREALTIME takes the locale's decimal point).
now_us() { echo "${EPOCHREALTIME/[.,]/}"; }

# Runs "$@" every 50 ms until it succeeds, for at most $1 seconds.
poll() {
    local limit=$1
    shift
    local deadline
    deadline=$(($(now_us) + $(awk -v s="$limit" 'BEGIN { printf "%d", s * 1000000 }')))
    until "$@"; do
        [ "$(now_us)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

harness_cleanup() {
    local pid
    for pid in "${helper_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
        game_pid=
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    fi
}

# harness_begin <work folder>: starts the run afresh in that folder.
harness_begin() {
    work=$1
    [ -n "$work" ] || fail "no work folder given"
    rm -rf "$work"
    mkdir -p "$work"
    screens=${screens:-$work}
    mkdir -p "$screens"
    # A preload meant for the game (the sanitizer build's) stays away from the X
    # server and the tools around it.
    game_preload=${LD_PRELOAD:-}
    unset LD_PRELOAD
    require_tools Xvfb xdotool xwininfo import awk
    trap harness_cleanup EXIT
}

# Starts an X server on a free display and exports DISPLAY once it accepts clients.
start_xvfb() {
    # -displayfd: the server writes its display number when it is ready.
    # -noreset: no reset when the last client leaves. -r: no key autorepeat.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -r 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    poll 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
}

# start_game <game> <working folder> [OpenAL config file]: starts the game
# there, through $game_launcher if set, its streams in $work/game.out and
# $work/game.err. Without a config file audio goes to OpenAL's null device.
start_game() {
    local game audio=()
    game=$(realpath "$1")
    if [ -n "${3:-}" ]; then
        audio=(-u ALSOFT_DRIVERS ALSOFT_CONF="$(realpath "$3")")
    else
        audio=(-u ALSOFT_CONF ALSOFT_DRIVERS=null)
    fi
    (
        cd "$2" || exit 1
        exec "${game_launcher[@]}" env "${audio[@]}" ${game_preload:+LD_PRELOAD="$game_preload"} "$game"
    ) >"$work/game.out" 2>"$work/game.err" &
    game_pid=$!
}

# Seconds since `started` ($EPOCHREALTIME when the game was started), for the
# marks the audio check reads from $work/marks.
started=
elapsed() { awk -v now="$EPOCHREALTIME" -v then="$started" 'BEGIN { printf "%.3f", now - then }'; }
mark() { echo "$1 $(elapsed)" >>"$work/marks"; }

# An OpenAL configuration, $work/alsoft.conf, that records everything the game
# plays into $work/played.wav; pass it to start_game.
write_recording_config() {
    printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$work/played.wav" >"$work/alsoft.conf"
}

game_running() { [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; }

expect_running() {
    game_running || fail "the game is no longer running ($1)"
}

# Finds the game's window (sets `window`) and checks its title and size.
find_window() {
    window=$(timeout 20 xdotool search --sync --name '^Velmora$' | head -n 1) || true
    [ -n "$window" ] || fail "no window titled Velmora appeared"
    expect_running "its window appeared"
    local size
    size=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
    [ "$size" = "1240x720" ] || fail "the window is $size, not 1240x720"
}

# XTest key events go to the focused window, and the game reads them from there.
focus_window() { xdotool windowfocus --sync "$window"; }

# shoot <name>: a shot of the game's window, $screens/<name>.png. ImageMagick's
# import waits for ever on a window that is gone, so a game that has ended fails
# the run here, and a shot that takes over 10 s fails it too.
shoot() {
    expect_running "taking the shot $1"
    local status=0
    timeout 10 import -silent -window "$window" "$screens/$1.png" || status=$?
    [ "$status" -ne 124 ] || fail "taking the shot $1 took over 10 s"
    return "$status"
}

# hold <key>...: presses the keys (xdotool names: w, Escape, Left, space, ...) and keeps them down.
hold() { xdotool keydown "$@"; }
release() { xdotool keyup "$@"; }

# press <key> [seconds]: holds one key for a while (0.1 s): the game reads keys once per update.
press() {
    xdotool keydown "$1"
    sleep "${2:-0.1}"
    xdotool keyup "$1"
}

# The game's resident memory in KiB.
game_rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status"; }

# A sanitizer report on the error stream fails the run even if it left the exit code alone.
expect_no_sanitizer_report() {
    if grep -E -q 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/game.err"; then
        fail "a sanitizer reported a fault ($1)"
    fi
}

# SFML reports failures on the error stream (a missing file, a frame drawn into
# a closed window, ...); under Xvfb it only ever says vsync is unsupported. The
# first unexpected lines alone are shown: a stream gone wild can hold gigabytes.
harness_expected_noise='^Setting vertical sync not supported$'
expect_quiet() {
    local unexpected
    unexpected=$(grep -c -v "$harness_expected_noise" "$work/game.err" || true)
    if [ "$unexpected" -gt 0 ]; then
        grep -v -m 20 "$harness_expected_noise" "$work/game.err" | cut -c 1-300 >&2
        fail "the game printed $unexpected unexpected lines"
    fi
}

request_close() {
    "$close_request" "$window" || fail "cannot send the close request"
}

# expect_exit <after what> [seconds]: the game ends on its own with exit code 0.
# The leak check of the sanitizer build makes the exit slow, hence 20 s.
expect_exit() {
    poll "${2:-20}" bash -c "! kill -0 $game_pid 2>/dev/null" || fail "the game did not end after $1"
    local status=0
    wait "$game_pid" || status=$?
    game_pid=
    [ "$status" -eq 0 ] || fail "the game ended with exit code $status after $1"
    expect_no_sanitizer_report "$1"
    echo "the game ended with exit code 0 after $1"
}

# expect_still <name> [settle seconds]: after the settle two shots 0.3 s apart are
# identical: nothing walks or scrolls. The settle (1 s) lets a balloon that the
# character reached open fully: 30 updates, half a second when the game keeps up.
expect_still() {
    sleep "${2:-1}"
    shoot "$1-a"
    sleep 0.3
    shoot "$1-b"
    local result=0
    "$check_screen" same "$screens/$1-a.png" "$screens/$1-b.png" >"$work/last-check" 2>&1 || result=$?
    [ "$result" -eq 0 ] || fail "the view still changes with every key released ($1): $(cat "$work/last-check")"
}

# start_title <game> <repository root> [OpenAL config file]: the game on the
# committed tree, up to its title screen; the shot "title" remains. The config
# file is passed on to start_game.
start_title() {
    start_xvfb
    start_game "$1" "$2" "${3:-}"
    find_window
    focus_window
    harness_root=$2
    poll 15 harness_title_shown || fail "the title screen did not show"
}
harness_root=
harness_title_shown() { shoot title && "$check_screen" title "$screens/title.png" "$harness_root" >/dev/null; }

# enter_play: Return on the title screen starts play; the shot "play" remains.
enter_play() {
    press Return
    poll 10 harness_play_shown || fail "Return did not start play"
}

# start_play <game> <repository root> [OpenAL config file]: start_title, then enter_play.
start_play() {
    start_title "$@"
    enter_play
}
harness_play_shown() { shoot play && shots_differ title play; }

# until_seen <what> <check> [<argument>...]: runs the check until it holds, for
# at most 20 s, however slowly the game runs; fails the run with <what> if it
# never does.
until_seen() {
    local what=$1
    shift
    poll 20 "$@" || { cat "$work/last-check"; fail "$what"; }
}

# scrolled_since <before> <shot> <way> <pixels>: a new shot <shot> shows the
# house scrolled at least <pixels> that way (left, right, up, down) since the
# shot <before>, and only that way.
scrolled_since() {
    shoot "$2" &&
        "$check_screen" scroll "$screens/$1.png" "$screens/$2.png" "$3" at-least "$4" >"$work/last-check"
}

# walking_on_the_spot <shot>: two new shots in a row, <shot>-a and <shot>-b, show
# the character walking while the house stays still: something stops it.
walking_on_the_spot() {
    shoot "$1-a" && shoot "$1-b" &&
        "$check_screen" blocked "$screens/$1-a.png" "$screens/$1-b.png" >"$work/last-check"
}

# shots_differ <a> <b>: the two named shots differ (a failing comparison is not a difference).
shots_differ() {
    local result=0
    "$check_screen" same "$screens/$1.png" "$screens/$2.png" >"$work/last-check" 2>&1 || result=$?
    [ "$result" -eq 1 ]
}
