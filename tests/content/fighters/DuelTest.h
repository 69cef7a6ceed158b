#pragma once

#include "content/GameTest.h"
#include "game/battle/actors/ActorHealth.h"

namespace Testing {

/// A rival without a mind: it stands, and shoots back with the fallback weapon.
Engine::Prefab StandingRival();

/// The player alone in the middle of a real arena whose countdown never ends, with the weapon of the test's choice.
class DuelTest : public GameTest {
protected:
    /// `weapon` is the key of an equipment definition, and `level` that of its evolution.
    void EnterArenaWith(std::string_view weapon, int level = 1);
    /// A standing rival, facing the player from that far off.
    Game::ActorHealth& AddRival(Engine::Vector3 offset);

    Engine::Ref<Game::ActorHealth> Hero;
};

} // namespace Testing
