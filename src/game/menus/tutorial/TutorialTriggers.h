#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Tells of the first time that the player walks into the trigger on its object.
class TutorialPlayerTrigger final : public Engine::Component {
public:
    Engine::Signal<> OnPlayerEnter;

    void TriggerEntered(Engine::Collider& other) override;

private:
    bool _isTriggered = false;
};

/// Lifts sunken resources to its own height when the scripted opponent enters the trigger on its object.
class TutorialResourceRaiser final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Transform>> Resources;

    void TriggerEntered(Engine::Collider& other) override;
};

} // namespace Game
