#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class IntRef;
}

namespace Game {

/// Keeps the number of living fighters, among those that are there when it starts.
class AliveCounter final : public Engine::Component {
public:
    Torvelin::IntRef* AliveCount = nullptr;

private:
    void Started() override;
    void Count();
};

} // namespace Game
