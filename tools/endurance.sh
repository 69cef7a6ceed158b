#!/usr/bin/env bash
# endurance.sh [monkey] [battles] [damage] [assets] [memory]: the long runs of docs/endurance.md; all when none is named.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/build.sh"

: "${SEEDS:=20}" "${TOUCHES:=monkey}" "${BATTLES:=50}" "${ROUNDS:=50}" "${JOBS:=$(job_count)}"
export UBSAN_OPTIONS=print_stacktrace=1
scripts=$ROOT/tests/endurance
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# use PRESET: builds that preset's quorby-drive, unless DRIVE names the one to run.
use() {
    drive=${DRIVE:-$ROOT/build/$1/bin/quorby-drive}
    [ -n "${DRIVE:-}" ] || build play "$1" quorby-drive >&2
}

write_advanced_save() { "$drive" --data-dir "$work/save" run "$scripts/advanced_save.txt"; }

# play_monkey SCRIPT SEED
play_monkey() {
    local outcome=held
    "$drive" --seed "$2" run "$work/$1" || outcome=FAILED
    echo "monkey from the $1 save, seed $2: $outcome"
    [ $outcome = held ]
}

monkey() {
    use sanitize
    cp "$scripts/$TOUCHES.txt" "$work/new"
    cat "$scripts/advanced_save.txt" "$scripts/$TOUCHES.txt" >"$work/advanced"
    export -f play_monkey
    export drive work
    for seed in $(seq "$SEEDS"); do
        echo new "$seed" advanced "$seed"
    done | xargs -n 2 -P "$JOBS" bash -c 'play_monkey "$@"' -
}

battles() {
    use sanitize
    write_advanced_save
    # The arena goes by the seed, three in turn. The six chapters go in turn too, one further every six seeds, so
    # that 18 battles play each arena in each chapter.
    for seed in $(seq "$BATTLES"); do
        echo --seed "$seed" --chapter $(((seed - 1 + (seed - 1) / 6) % 6 + 1))
    done | xargs -L 1 -P "$JOBS" "$drive" --data-dir "$work/save" battles
}

damage() {
    use release
    write_advanced_save
    echo "${KEYS:-$(ls "$work/save")}" | xargs -n 1 -P "$JOBS" "$drive" --data-dir "$work/save" damage
}

# Every asset file in turn, damaged in every way; those that the check lets through are played.
assets() {
    use release
    cat "$scripts/advanced_save.txt" "$scripts/monkey_short.txt" >"$work/advanced"
    "$drive" --assets "$ROOT/assets" damage-assets --jobs "$JOBS" --battles 3 \
        --play "$work/advanced,$ROOT/tests/playthroughs/tutorial.txt" ${FILES:+--only $FILES}
}

# The sanitizers hold on to freed memory, so only the release build can tell.
memory() {
    use release
    write_advanced_save
    "$drive" --data-dir "$work/save" rounds --count "$ROUNDS"
}

[ $# -gt 0 ] || set -- monkey battles damage assets memory
for run; do
    case $run in
    monkey | battles | damage | assets | memory) "$run" ;;
    *) echo "There is no run named $run" >&2 && exit 2 ;;
    esac
    rm -rf "$work/save"
done
