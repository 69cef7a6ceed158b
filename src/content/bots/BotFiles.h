#pragma once

#include "engine/assets/AssetNode.h"
#include "game/bots/decisions/BotCharacteristicData.h"

namespace Game {
class ChapterDifficultiesSo;
}

namespace Content {

/// Reads characters.json, and defines its characters.
std::vector<Game::BotCharacteristicPool> ReadCharacterPools(const Engine::AssetNode& root);
/// Reads difficulties.json, which has an entry for every chapter.
Game::ChapterDifficultiesSo& ReadDifficulties(const Engine::AssetNode& root);

} // namespace Content
