#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class TextBlock;
}

namespace Torvelin {
class IntRef;
}

namespace Game {

class NicknameHolder;

/// The name and the level over a fighter.
class ActorInfoBar final : public Engine::Component {
public:
    Engine::Ref<NicknameHolder> NickHolder;
    Engine::Ref<Engine::TextBlock> NicknameText;
    Engine::Ref<Engine::TextBlock> LevelText; ///< Optional.

    void SetLevel(int level);
    void SetLevel(const Torvelin::IntRef& level);
    /// Of the name.
    void SetColor(Engine::Color color);
    void UpdateUI();

private:
    void Started() override { UpdateUI(); }

    int _level = 1;
};

} // namespace Game
