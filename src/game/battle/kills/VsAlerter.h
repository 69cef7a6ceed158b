#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class TextBlock;
}

namespace Torvelin {
class IntRef;
}

namespace Game {

/// Shows its first child, once, as a banner that names the last opponent when two fighters are left.
class VsAlerter final : public Engine::Component {
public:
    Torvelin::IntRef* CurrentActorCount = nullptr; ///< The living fighters.
    Engine::Ref<Engine::TextBlock> OpponentName;

private:
    void Created() override;
    void Started() override;
    void OnActorCountChanged();
    void NameOpponent();
    void HideBanner();

    Engine::Ref<Engine::SceneObject> _vsText;
    bool _isActivated = false;
};

} // namespace Game
