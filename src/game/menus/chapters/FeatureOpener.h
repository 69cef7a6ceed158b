#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Game {

class UnlockableMeta;

/// Opens the panel of a feature that a chapter unlocks, and refuses while the feature is still locked.
class FeatureOpener final : public Engine::Component {
public:
    UnlockableMeta* Feature = nullptr;
    Engine::Ref<Engine::SceneObject> Panel;
    Engine::Signal<> OnRefused; ///< Raised instead of opening, while the feature is locked.

    /// Invoked by wiring.
    void Open();
};

} // namespace Game
