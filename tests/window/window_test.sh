#!/usr/bin/env bash
# window_test.sh CASE BIN ASSETS: one test of the real executables, on an X server of its own.
set -euo pipefail
bin=$2 assets=$3
work=$(mktemp -d)
game= server=
trap 'kill -KILL $game 2>/dev/null || true; kill $server 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
touch out err
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
# Nothing here may reach the desktop of whoever runs the tests: its speakers, its saves or its session bus.
export ALSOFT_DRIVERS=null DBUS_SESSION_BUS_ADDRESS=unix:path=$work/none XDG_DATA_HOME=$work/home

fail() {
    echo "FAILED: $*"
    cat out err
    exit 1
}

# await COMMAND...: until it succeeds.
await() {
    for _ in $(seq 1200); do
        "$@" >/dev/null 2>&1 && return
        sleep 0.1
    done
    fail "waited in vain for: $*"
}

hear() { await grep -qx "$1" out; }

# start_display [XVFB_OPTION...]
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" 3>display 2>/dev/null &
    server=$!
    await test -s display
    export DISPLAY=":$(cat display)"
}

start_game() {
    "$bin/window-probe" --data-dir data --size 270x585 >out 2>err &
    game=$!
    hear "scene Boot"
    window=$(xdotool search --sync --onlyvisible --name '^Quorby$')
}

expect_clean_quit() {
    wait "$game" || fail "exit code $?"
    game=
    [ "$(cat data/QuitCleanly)" = true ] || fail "what was saved while quitting is lost"
    rm data/QuitCleanly out
}

# expect_refusal LINES TEXT ARGUMENT...: quorby fails, with so many lines that hold the text.
expect_refusal() {
    local code=0
    # A refusal ends with some of the GL driver's memory still held. The sanitizers' quick unwinder cannot trace that
    # back through the driver to its suppression; the full one can.
    LSAN_OPTIONS="${LSAN_OPTIONS:-}:fast_unwind_on_malloc=0" timeout 120 "$bin/quorby" "${@:3}" >refusal 2>&1 || code=$?
    ((code == 1 || code == 2)) || fail "exit code $code for ${*:3}: $(cat refusal)"
    [ "$(wc -l <refusal)" -eq "$1" ] && grep -qF -- "$2" refusal || fail "for ${*:3}: $(cat refusal)"
}

ClicksArriveAlsoAfterAResize() {
    start_display
    start_game
    xdotool mousemove --window "$window" 100 84 click 1
    hear "click 100 500"

    # Wider than 3:4, so there is a bar of 150 pixels on either side.
    xdotool windowmove "$window" 0 0 windowsize "$window" 600 400
    hear "size 300x400"
    xdotool mousemove --window "$window" 200 99 click 1
    hear "click 50 300"
}

MinimisingSendsFocusLossThenPause() {
    start_display
    start_game
    xdotool windowunmap "$window"
    hear "paused true"
    [ "$(tail -n 2 out | xargs)" = "focus false paused true" ] || fail "wrong order"
    xdotool windowmap "$window"
    hear "paused false"
}

ClosingAndSignalsQuitCleanly() {
    start_display
    start_game
    "$bin/close-window" "$window"
    expect_clean_quit
    for signal in INT TERM; do
        start_game
        kill -"$signal" "$game"
        expect_clean_quit
    done
}

ASecondCopyIsTurnedAway() {
    start_display
    start_game
    expect_refusal 1 "already running" --data-dir data
    kill "$game"
    expect_clean_quit
}

WithoutASoundCardItWarnsOnceAndPlaysOnSilently() {
    start_display
    ALSOFT_DRIVERS=none-at-all start_game
    xdotool mousemove --window "$window" 100 84 click 1
    hear "click 100 500"
    kill "$game"
    expect_clean_quit
    [ "$(grep -ci 'sound' err)" -eq 1 ] && grep -qi '^warning: .*no sound' err || fail "not one warning: $(cat err)"
}

NoDisplayOrNoGlIsOneClearLine() {
    expect_refusal 1 "no display"
    DISPLAY=:4711 expect_refusal 1 "no display"
    SDL_VIDEODRIVER=dummy expect_refusal 1 "OpenGL ES 3.0"
}

ADisplayWithoutAGlDriverIsOneClearLine() {
    start_display
    LIBGL_DRIVERS_PATH=$work/none expect_refusal 1 "OpenGL ES 3.0"
}

ADisplayWithoutGlxStillPlays() {
    start_display -extension GLX
    start_game
}

ABrokenShaderOrPictureIsOneLineBeforeAWindowShows() {
    start_display
    cp -r "$assets" assets
    echo 'garbage !!' >>assets/shaders/toon.frag
    expect_refusal 1 "shaders/toon.frag: line $(wc -l <assets/shaders/toon.frag): error" --assets assets --data-dir data
    cp "$assets/shaders/toon.frag" assets/shaders
    rm assets/shaders/ui.vert
    expect_refusal 1 "shaders/ui.vert: expected a readable file" --assets assets --data-dir data
    cp "$assets/shaders/ui.vert" assets/shaders
    head -c 300 "$assets/icons/ui/TabBattle.svg" >assets/icons/ui/TabBattle.svg
    expect_refusal 1 "icons/ui/TabBattle.svg: line 3" --assets assets --data-dir data
    [ ! -e data ] || fail "the data folder was touched"
}

BadOptionsAreNamed() {
    expect_refusal 1 "--fly" --fly
    for size in 540 0x0 540x-1 540x1170x2 99999x99999; do
        expect_refusal 1 "--size" --size "$size"
    done
    expect_refusal 1 "no asset folder" --assets nowhere
    # The shaders are checked in the window's GL before the data folder is opened.
    start_display
    expect_refusal 1 "data folder" --data-dir out/data
    "$bin/quorby" --version | grep -E '^quorby [0-9.]+$' || fail "no version"
    "$bin/quorby" --help | grep -e --data-dir || fail "no help"
}

AnUnreadableSaveIsNamedAndLeftAlone() {
    mkdir data
    echo 520 >data/Balance_Gems
    # Reading that file from its start fails for any user, as a failing disk does.
    ln -s /proc/self/mem data/Balance_Money
    start_display
    expect_refusal 1 "Cannot read the save file data/Balance_Money: Input/output error" --data-dir data
    [ "$(readlink data/Balance_Money)" = /proc/self/mem ] && [ "$(cat data/Balance_Gems)" = 520 ] || fail "touched"
    [ ! -e data/.damaged ] || fail "something was moved aside"
}

BadAssetsAreAllNamedBeforeASaveIsTouched() {
    cp -r "$assets" assets
    echo '{"Difficulty": 1}' >assets/data/remote_settings.json
    echo '{"Pieces": [{"Sphere": 1, "Colour": "#FFFFFF"}]}' >assets/models/Misspelt.json
    expect_refusal 3 "data/remote_settings.json: Difficulty: expected" --assets assets --data-dir data
    grep -F "models/Misspelt.json: Pieces[0]" refusal || fail "only the first mistake is told"
    [ ! -e data ] || fail "the data folder was touched"
}

"$1"
