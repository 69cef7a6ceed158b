/*
 * Declares the component that ties a store library to three grids; the engine's Created and
 * Enabled hooks do the work.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class GridView;
}

namespace Game {

class StoreLibrary;
class VekaScrollHelper;

/// Fills the store's three grids, anew whenever it is shown.
class StorePanelController final : public Engine::Component {
public:
    // Must be set before the panel is enabled, since Enabled requires it.
    Game::StoreLibrary* StoreLibrary = nullptr;
    Engine::Ref<Engine::GridView> CrateContainer;
    Engine::Ref<Engine::GridView> CoinContainer;
    Engine::Ref<Engine::GridView> GemContainer;
    // Read in Created, so a later change leaves the grids as they are.
    float SpacingX = 50.0f;
    Engine::Ref<VekaScrollHelper> ScrollHelper;

    void GoToGemTab();
    void GoToCoinTab();

private:
    void Created() override;
    void Enabled() override;

    void SliceGrid(Engine::GridView& grid) const;
};

} // namespace Game
