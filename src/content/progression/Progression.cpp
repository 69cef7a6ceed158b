/*
 * Owns the single ProgressionAssets and fills it from the data files. Each file has a reader that
 * writes its part into that object, and the rest of the game sees it through Progression().
 */
#include "content/progression/Progression.h"

#include "content/files/ValueReaders.h"
#include "content/progression/CatalogueFiles.h"
#include "content/progression/Readers.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Static.h"
#include "game/progression/values/GameRefValues.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

/// The XP that one player level takes.
constexpr Bounds<int> LEVEL_XP{1, 100'000'000};

// Others get it as const, which protects the pointers but not what they point to: AddPlayerStats
// can still set the value of PlayerStats.
Static<ProgressionAssets> progression;

void ReadFighters(const AssetNode& root, ProgressionAssets& assets)
{
    assets.PlayerBaseStats = &ReadBaseStats(root["PlayerBaseStats"], "Player");
    assets.BotBaseStats = &ReadBaseStats(root["BotBaseStats"], "Bot");
    for (const AssetNode& target : NonEmptyItems(root["XpTable"])) {
        assets.XpTable.push_back(static_cast<float>(ReadInt(target, LEVEL_XP)));
    }
}

} // namespace

const ProgressionAssets& Progression() { return *progression; }

void LoadProgression(AssetLoader& loader)
{
    progression->PlayerStats = NewAsset<PlayerStatControllerRef>("PlayerStats");

    using FileReader = void (*)(const AssetNode&, ProgressionAssets&);
    // Listed so that a file follows those it draws on: the skill tower refers to perks, and the
    // rewards take the token and equipment libraries.
    const std::pair<std::string_view, FileReader> files[] = {
        {"fighters", ReadFighters}, {"perks", ReadPerks},   {"skill_tower", ReadSkillTower},
        {"rarities", ReadRarities}, {"tokens", ReadTokens}, {"equipment", ReadEquipment},
        {"rewards", ReadRewards},
    };
    for (const auto& [name, read] : files) {
        // The lambda copies the function pointer, so it does not depend on the local array.
        loader.ReadFile(Format("data/progression/{}.json", name),
                        [read = read](const AssetNode& root) { read(root, *progression); });
    }
}

} // namespace Content
