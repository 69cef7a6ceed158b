#pragma once

#include "engine/save/SaveStore.h"
#include "engine/ui/TextBlock.h"
#include "game/menus/ads/AdButtons.h"
#include "game/menus/store/StoreRewardHolder.h"
#include "game/support/ProgressionTest.h"
#include "support/FakeServices.h"
#include "torvelin/events/GameEvent.h"

namespace Testing {

/// The player's progression, and the bare parts that the screens of the store, the missions and mining are wired from.
class LiveFeatureTest : public ProgressionTest {
protected:
    /// A component on a new child of `parent` that also has a block.
    template <class T>
    static T& Part(Engine::SceneObject& parent)
    {
        Engine::SceneObject& child = parent.AddChild("Part");
        if constexpr (!std::derived_from<T, Engine::UiBlock>) {
            child.Add<Engine::UiBlock>();
        }
        return child.Add<T>();
    }

    static Engine::TextBlock& Text(Engine::SceneObject& parent) { return Part<Engine::TextBlock>(parent); }
    static Torvelin::GameEvent* Event() { return &Engine::Assets::Add<Torvelin::GameEvent>("Event"); }
    static bool IsShown(const Engine::Component& part) { return part.GetObject().IsActiveSelf(); }
    static const Game::RewardList& Pending() { return Game::StoreRewardHolder::Rewards(); }

    static Game::TorvelinRewardedButton& VideoButton(Engine::SceneObject& parent, std::string placement = {})
    {
        auto& button = Part<Game::TorvelinRewardedButton>(parent);
        button.SetButtonPlacementName(std::move(placement));
        button.OnRewardedAdWatched = Event();
        return button;
    }

    static void Watch(const std::string& placement)
    {
        Engine::PublishingSdk::Current().OnRewardConfirmed.Invoke(placement);
    }

    /// The application starts afresh at that time, with the fake SDK.
    void LaunchAt(Engine::DateTime time)
    {
        Relaunch();
        Clock = time;
        Sdk = &Engine::PublishingSdk::Install<FakeSdk>();
        Boot();
    }

    FakeSdk* Sdk = nullptr;
};

} // namespace Testing
