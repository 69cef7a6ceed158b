#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/ItemView.h"

namespace Engine {
class TextBlock;
class UiBlock2D;
} // namespace Engine

namespace Torvelin {
class GameEvent;
}

namespace Game {

class ChapterUnlockableReward;
class UnlockableMeta;

/// Tells the menu that a feature is open: whenever it is enabled with the feature open, and at every raise of the
/// event.
class MetaUnlockController final : public Engine::Component {
public:
    UnlockableMeta* UnlockData = nullptr;
    Engine::Signal<> OnUnlockEvent;
    Torvelin::GameEvent* OnUnlockGameEvent = nullptr; ///< Believed without a look at the feature.

    void OnUnlock() { OnUnlockEvent.Invoke(); }

private:
    void Enabled() override;
    void Disabled() override;
};

/// Shows a newly opened feature or map in the results panel.
class UnlockableView final : public Engine::ItemVisuals {
public:
    Engine::Ref<Engine::UiBlock2D> IconBlock;
    Engine::Ref<Engine::TextBlock> NameTextBlock;
    Engine::Ref<Engine::TextBlock> HeaderTextBlock;

    void Bind(const ChapterUnlockableReward& unlockable);
};

} // namespace Game
