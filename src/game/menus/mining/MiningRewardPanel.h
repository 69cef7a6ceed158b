#pragma once

#include "engine/scene/Component.h"
#include "game/progression/rewards/LootRewardCore.h"

namespace Engine {
class ItemView;
class TextBlock;
} // namespace Engine

namespace Torvelin {
class GameEvent;
}

namespace Game {

/// Base of both mining panels: it works out what a span of mining yields, shows that and hands it over.
class MiningRewardPanel : public Engine::Component {
public:
    Torvelin::GameEvent* OnClaim = nullptr;
    Engine::Ref<Engine::SceneObject> XpView;
    Engine::Ref<Engine::TextBlock> XpText;
    Engine::Ref<Engine::ItemView> CoinView;
    Engine::Ref<Engine::SceneObject> RandomTokenView;
    Engine::Ref<Engine::TextBlock> RandomTokenText;
    Engine::Ref<Engine::ItemView> KeyView;

protected:
    void UpdateRewards(int seconds);
    /// Queues each of the rewards shown so many times, and raises OnClaim.
    void ClaimRewards(int times);

private:
    RewardList _rewards;
};

} // namespace Game
