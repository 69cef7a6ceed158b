#pragma once

namespace Engine {
class AssetNode;
}

// One reader for each file of assets/data/progression, in loading order. Each checks what the rules expect of its data.
namespace Content {

struct ProgressionAssets;

void ReadPerks(const Engine::AssetNode& root, ProgressionAssets& assets);
void ReadSkillTower(const Engine::AssetNode& root, ProgressionAssets& assets);
void ReadRarities(const Engine::AssetNode& root, ProgressionAssets& assets);
void ReadTokens(const Engine::AssetNode& root, ProgressionAssets& assets);
void ReadEquipment(const Engine::AssetNode& root, ProgressionAssets& assets);
void ReadRewards(const Engine::AssetNode& root, ProgressionAssets& assets);

} // namespace Content
