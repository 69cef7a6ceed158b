#pragma once

#include "engine/core/EnumNames.h"

namespace Game {

/// What a bot can be doing. Death has no state: a dead bot idles.
enum class EnemyStates {
    Idle,
    Wander,
    Dodge,
    Flee,
    Chase,
    Attack,
    GatherResource,
    GatherItem,
    GatherHP,
    FleeLava,
    Death,
    RandomMove,
};
ENGINE_ENUM_NAMES(EnemyStates, Idle, Wander, Dodge, Flee, Chase, Attack, GatherResource, GatherItem, GatherHP, FleeLava,
                  Death, RandomMove)

} // namespace Game
