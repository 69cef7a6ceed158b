#!/usr/bin/env bash
# Retakes every screenshot into build/screenshots, lays them side by side in all.png there, and remakes the README's
# strip. Needs ImageMagick as well as what the game needs, and installs what is missing.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/build.sh"

SHOTS=$ROOT/build/screenshots
STRIP=(tour_home tour_meadow tour_snow tour_desert tour_equipment)

# item SUBTYPE LEVEL RARITY IS_EQUIPPED: one record of the saved inventory.
item() {
    printf '{"InstanceID":"00000000-0000-0000-0000-00000000%s","Subtype":%s,"Level":%s,"Rarity":%s,"IsEquipped":%s}\n' \
        "$1" "$@"
}

# A player some days into the game.
seasoned_save() {
    local items
    items=$({
        for worn in '1001 14 1200' '1102 18 1300' '1203 9 1100' '1303 6 1200' '1402 5 1100' '1502 12 1400' '1601 7 1200'; do
            item $worn true
        done
        for spare in '1002 1 1300' '1003 1 1200' '1004 1 1400' '1005 1 1100' '1103 1 1200' '1201 1 1000' '1604 1 1100'; do
            item $spare false
        done
    } | paste -sd,)
    printf 'set-save %s\n' 'TutorialBasicCompleted true' 'TutorialUICompleted true' 'CurrentChapter 4' \
        'PlayerXpLevel 9' 'LatestPaidLevel 8' 'PlayerXp 120' 'Balance_Gems 135' "player_equipment_inventory [$items]"
}

install_packages pictures
build play release >&2
rm -rf "$SHOTS"
mkdir -p "$SHOTS"
cd "$SHOTS"

# The playthroughs visit most screens; the tour adds the rest, and the strip's.
seasoned_save | cat - "$ROOT/tools/screenshots.txt" >tour.txt
printf '%s\0' tour.txt "$ROOT"/tests/playthroughs/*.txt |
    xargs -0 -n 1 -P "$(job_count)" "$ROOT/build/release/bin/quorby-drive" run >/dev/null

montage ./*.png -tile 12x -geometry 216x468+3+3 all.png
montage "${STRIP[@]/%/.png}" -tile x1 -geometry 288x624+4+0 -background none -depth 8 -strip \
    "$ROOT/docs/screenshots.png"
echo "See $SHOTS/all.png and docs/screenshots.png"
