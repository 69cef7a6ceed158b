#pragma once

#include "engine/ui/ItemView.h"
#include "game/progression/keys/CrateTypes.h"

namespace Engine {
class TextBlock;
class UiBlock2D;
} // namespace Engine

namespace Game {

class KeyImageLibrary;
class UpgradeToken;
class UpgradeTokenHolder;

/// Shows an amount of money, as "x1500".
class MoneyVisual : public Engine::ItemVisuals {
public:
    Engine::Ref<Engine::TextBlock> CountText;

    void Bind(int count);
};

/// Shows an amount of coins.
class CoinVisual final : public MoneyVisual {};

/// Shows an amount of gems.
class GemVisual final : public MoneyVisual {};

/// Shows crate keys of one kind.
class KeyVisual final : public Engine::ItemVisuals {
public:
    KeyImageLibrary* ImageLibrary = nullptr;
    Engine::Ref<Engine::UiBlock2D> ImageBlock;
    Engine::Ref<Engine::TextBlock> AmountTextBlock;

    void Bind(CrateTypes keyType, int amount);
};

/// Shows upgrade tokens of one kind.
class UpgradeTokenVisual final : public Engine::ItemVisuals {
public:
    Engine::Ref<Engine::UiBlock2D> IconBlock;
    Engine::Ref<Engine::TextBlock> CountText;

    /// Shows the present amount and does not follow it.
    void Bind(const UpgradeTokenHolder& tokenHolder);
    void Bind(const UpgradeToken* token, int count);
    void Unbind();
};

} // namespace Game
