#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class BoolRef;
}

namespace Game {

class StoreLibrary;

/// The store button's dots: red for a key to use, otherwise pink for a video to watch.
class StoreBarNotify final : public Engine::Component {
public:
    Torvelin::BoolRef* HaveAnyKey = nullptr;
    Torvelin::BoolRef* HaveRewardedVideo = nullptr; ///< The flag that the library refreshes.
    Game::StoreLibrary* StoreLibrary = nullptr;
    Engine::Ref<Engine::SceneObject> RedDot;
    Engine::Ref<Engine::SceneObject> PinkDot;

private:
    void Created() override;
    void Started() override { Refresh(); }
    void Update() override;

    void Refresh();
};

} // namespace Game
