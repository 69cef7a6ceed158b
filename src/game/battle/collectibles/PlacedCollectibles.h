#pragma once

#include "torvelin/contact/Collidables.h"

namespace Engine {
class ItemView;
class TextBlock;
} // namespace Engine

namespace Game {

class UpgradeToken;

/// Coins that lie in the arena for the player to walk into.
class CoinCollectible final : public Torvelin::CollectibleCore {
public:
    Engine::Ref<Engine::TextBlock> CountText;

    void InitData(int count);

private:
    void AfterCollected() override;

    int _count = 0;
};

/// Upgrade tokens that lie in the arena for the player to walk into.
class UpgradeTokenCollectible final : public Torvelin::CollectibleCore {
public:
    Engine::Ref<Engine::ItemView> View;

    /// Does nothing unless the view holds an UpgradeTokenVisual.
    void InitData(const UpgradeToken* tokenType, int count);

private:
    void AfterCollected() override;

    const UpgradeToken* _tokenData = nullptr;
    int _count = 0;
};

} // namespace Game
