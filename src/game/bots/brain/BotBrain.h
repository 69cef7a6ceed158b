#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Torvelin {
class HealthCore;
}

namespace Game {

class BotCharacteristicData;

/// The hub through which a bot's components reach each other and what they know about the bot.
class BotBrain final : public Engine::Component {
public:
    int BotLevel = 0;
    BotCharacteristicData* CharacteristicData = nullptr;
    Engine::Ref<Torvelin::HealthCore> Health;
    Engine::Color HeadbandColor;
};

} // namespace Game
