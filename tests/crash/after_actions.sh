#!/usr/bin/env bash
# Kills the game a second after each action of the table and compares the data folder with the one that a focus loss at
# that moment leaves. An action marked "cut" is killed before its last step, and must leave what the same run without
# it leaves. A focus loss ahead of each action puts everything else on the disk first, so that only the action's keys
# are compared. Prints a line a row, and fails when one differs.
# Usage: after_actions.sh DRIVE [ROW...]
set -uo pipefail

drive=$1
shift
ROWS_AT_ONCE=${ROWS_AT_ONCE:-12}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

item() { # InstanceID number, level, equipped
    printf '{"InstanceID":"00000000-0000-0000-0000-00000000000%s","Subtype":1001,"Level":%s,"Rarity":1000,"IsEquipped":%s}' "$@"
}
one_gun="player_equipment_inventory [$(item 1 1 false)]"
worn_gun="player_equipment_inventory [$(item 1 3 true)]"
nine_guns="player_equipment_inventory [$(for n in 1 2 3 4 5 6 7 8 9; do item $n 1 false; [ $n = 9 ] || printf ,; done)]"

# name | saves, "KEY JSON" | the way to the action | the action; steps are parted by ";"
rows=(
    "crate by coins|Balance_Money 3000;CurrentChapter 2|tap StoreTab;wait 1|tap 2200;wait 2;tap ClaimRewards"
    "crate by coins, cut|Balance_Money 3000;CurrentChapter 2|tap StoreTab;wait 1|tap 2200;wait 2"
    "crate by gems|Balance_Gems 150|tap StoreTab;wait 1|tap 100;wait 2;tap ClaimRewards"
    "crate by key|KeyInventory {\"Gold\": 1}|tap StoreTab;wait 1|tap BuyWithKey;wait 2;tap ClaimRewards"
    "crate by video|CurrentChapter 2|tap StoreTab;wait 1|tap (2) WATCH;wait 5;tap ClaimRewards"
    "crate by video, cut|CurrentChapter 2|tap StoreTab;wait 1|tap (2) WATCH;wait 5"
    "coin pack by video||tap StoreTab;wait 1;tap GoToCoins;wait 1.5|tap BuyWithVideo;wait 6;tap ClaimRewards"
    "gem pack by video||tap StoreTab;wait 1;tap GoToGems;wait 1|tap (3) WATCH;wait 5;tap ClaimRewards"
    "gem pack by coins|Balance_Money 60000|tap StoreTab;wait 1;tap GoToCoins;wait 1.5|tap 55.0K;wait 2;tap ClaimRewards"
    "coin pack by gems|Balance_Gems 500|tap StoreTab;wait 1;tap GoToCoins;wait 1.5|tap 110;wait 2;tap ClaimRewards"
    "quick mine|CurrentChapter 4|tap OpenMining;wait 1;tap OpenQuickMine;wait 1|tap (2) WATCH;wait 5;tap ClaimRewards"
    "mining claim|CurrentChapter 4;OfflineSeconds 36000|tap OpenMining;wait 1|tap ClaimMining;wait 2;tap ClaimRewards"
    "mining claim, cut|CurrentChapter 4;OfflineSeconds 36000|tap OpenMining;wait 1|tap ClaimMining;wait 2"
    "daily reward|CurrentChapter 2|tap OpenDailyReward;wait 0.5|tap Day1"
    "mission|CurrentChapter 3;daily_battles_Progress 3|tap OpenMissions;wait 1|tap ClaimMission"
    "mission badge chest|CurrentChapter 3;daily_battles_Progress 3;daily_battles_IsClaimed true|tap OpenMissions;wait 1|tap ClaimBadgeChest;wait 2;tap ClaimRewards"
    "chapter chest, not the last|Chapter_0_currentWinCount 1|wait 0|tap ClaimChest;wait 2;tap ClaimRewards"
    "chapter chest|Chapter_0_currentWinCount 3;Chapter_0_1_isClaimed true;Chapter_0_2_isClaimed true|wait 0|tap ClaimChest;wait 2;tap ClaimRewards"
    "level-up panel|PlayerXpLevel 3;LatestPaidLevel 1|wait 0|tap ClaimLevelUp"
    "equip|$one_gun|tap EquipmentTab;wait 0.5;tap InventoryCard;wait 0.5|tap Equip"
    "unequip|$worn_gun|tap EquipmentTab;wait 0.5;tap WornWeapon;wait 0.5|tap Unequip"
    "item level-up|$worn_gun;Balance_Money 5000;player_1000_amount 9|tap EquipmentTab;wait 0.5;tap WornWeapon;wait 0.5|tap Level Up"
    "dismantle|$worn_gun|tap EquipmentTab;wait 0.5;tap WornWeapon;wait 0.5|tap DismantleItem;wait 0.5;tap ConfirmDismantle"
    "forge|$nine_guns|tap EquipmentTab;tap OpenForge;wait 0.5|tap ForgeCard;tap ForgeCard;tap ForgeCard;wait 0.5;tap ForgeOne"
    "Forge All|$nine_guns|tap EquipmentTab;tap OpenForge;wait 0.5|tap Forge All"
    "skill|CurrentChapter 2;PlayerXpLevel 2;Balance_Money 6000|tap SkillsTab;wait 0.5|tap BuyMinorPerk"
)

steps() { tr ';' '\n' <<<"$1"; }

# Plays a script to its kill into the folder $1.
play() {
    local folder=$1 script=$2
    local status=0
    # The braces keep the shell's word of the kill out of the output.
    { "$drive" run --data-dir "$folder" - <<<"$script" >"$folder.log" 2>&1; } 2>/dev/null || status=$?
    if [ $status -ne 137 ]; then
        echo "the game ended with $status before its kill:" >>"$folder.diff"
        cat "$folder.log" >>"$folder.diff"
    fi
}

# A key's value, or what a folder holds.
contents() {
    if [ -d "$1" ]; then
        find "$1" -mindepth 1 -printf '%P '
    else
        cat "$1" 2>/dev/null || echo '(none)'
    fi
}

# What the two folders hold differently, a key a line.
compare() {
    local left=$1 right=$2 key
    for key in $( (cd "$left" && printf '%s\n' * .journal && cd "$right" && printf '%s\n' *) | sort -u); do
        local a b
        a=$(contents "$left/$key")
        b=$(contents "$right/$key")
        [ "$a" = "$b" ] || echo "  $key: $a, not $b"
    done
}

run_row() {
    local index=$1 name saves way action
    IFS='|' read -r name saves way action <<<"${rows[$index]}"
    local top
    top="set-save TutorialBasicCompleted true
set-save TutorialUICompleted true
$(steps "$saves" | sed '/./s/^/set-save /')
wait-scene MainMenu
wait 1
$(steps "$way")
unfocus"
    local killed="$work/$index.killed" reference="$work/$index.reference"
    play "$killed" "$top
$(steps "$action")
wait 1
kill" &
    if [[ $name == *", cut" ]]; then
        play "$reference" "$top
wait 1
kill" &
    else
        play "$reference" "$top
$(steps "$action")
wait 1
unfocus
kill" &
    fi
    wait
    compare "$killed" "$reference" >>"$killed.diff"
    cat "$killed.diff" "$reference.diff" 2>/dev/null >"$work/$index.result"
}

chosen=("$@")
played=()
for index in "${!rows[@]}"; do
    name=${rows[$index]%%|*}
    if [ ${#chosen[@]} -eq 0 ] || printf '%s\n' "${chosen[@]}" | grep -qxF "$name"; then
        played+=("$index")
        # Rows mostly sleep through their kill's second, but each starts two games.
        while [ "$(jobs -rp | wc -l)" -ge "$ROWS_AT_ONCE" ]; do
            wait -n
        done
        run_row "$index" &
    fi
done
wait

failed=0
if [ ${#played[@]} -eq 0 ]; then
    echo "no row is named so"
    failed=1
fi
for index in "${played[@]}"; do
    name=${rows[$index]%%|*}
    if [ ! -e "$work/$index.result" ]; then
        echo "$name: the row did not finish"
        failed=1
    elif [ -s "$work/$index.result" ]; then
        echo "$name: the kill left what the reference did not"
        cat "$work/$index.result"
        failed=1
    else
        echo "$name: the same"
    fi
done
exit $failed
