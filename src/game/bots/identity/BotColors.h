#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshHolder;
}

namespace Game {

class ActorInfoBar;
class BotBrain;

/// The headband colours. None comes up twice before all have, however many battles that takes.
class BotColorLibrary final : public Engine::Asset {
public:
    std::vector<Engine::Color> Colors;

    /// White when there are none.
    Engine::Color GetRandomColor();

private:
    std::vector<int> _usedColors;
};

/// Gives a bot its colour when it starts: on the headband, on its name, and for the one-on-one banner.
class BotColorDecider final : public Engine::Component {
public:
    Engine::Ref<BotBrain> Brain;
    Engine::Ref<ActorInfoBar> InfoBar;
    BotColorLibrary* ColorLibrary = nullptr;
    Engine::Ref<Engine::MeshHolder> HeadBandMeshRenderer; ///< Optional.

private:
    void Started() override { SetRandomColor(); }

    void SetRandomColor() const;
};

} // namespace Game
