#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class BoolRef;
}

namespace Game {

/// Shows a red dot while any of its red flags is set, and otherwise a pink one while any of its pink flags is.
class NotifyController final : public Engine::Component {
public:
    std::vector<Torvelin::BoolRef*> RedDotRefs;
    std::vector<Torvelin::BoolRef*> PinkDotRefs;
    Engine::Ref<Engine::SceneObject> RedDot;
    Engine::Ref<Engine::SceneObject> PinkDot;

private:
    void Enabled() override;
    void Disabled() override;
    void Started() override { Refresh(); }

    void Refresh();
};

} // namespace Game
