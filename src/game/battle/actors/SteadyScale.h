#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Undoes its parent's uniform scale, so that the punch of a hit shakes neither a fighter's range nor its marks.
class SteadyScale final : public Engine::Component {
private:
    void LateUpdate() override;
};

} // namespace Game
