#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class TextBlock;
}

namespace Torvelin {
class FloatRef;
}

namespace Game {

class BotBrain;
class BotEquipmentHolder;

/// Keeps what is worth inspecting about a bot in one place. It shows nothing itself.
class BotDebugger final : public Engine::Component {
public:
    Engine::Ref<BotBrain> Brain;
    Engine::Ref<Engine::TextBlock> Text;
    Engine::Ref<BotEquipmentHolder> EquipmentHolder;
    Torvelin::FloatRef* LavaRadius = nullptr;
};

} // namespace Game
