#pragma once

#include "engine/assets/Asset.h"
#include "game/progression/keys/CrateTypes.h"

namespace Engine {
class Sprite;
}

namespace Game {

/// The picture of one kind of key.
struct KeyImage {
    CrateTypes CrateType = CrateTypes::Bronze;
    Engine::Sprite* Sprite = nullptr;
};

/// The pictures of the crate keys.
class KeyImageLibrary final : public Engine::Asset {
public:
    std::vector<KeyImage> KeyImages;

    /// Null for a kind without an entry.
    Engine::Sprite* GetSprite(CrateTypes crateType) const;
};

} // namespace Game
