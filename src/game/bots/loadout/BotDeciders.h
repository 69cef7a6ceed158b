#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class IntRef;
}

namespace Game {

class ActorInfoBar;
class BotBrain;
class ChapterDifficultiesSo;

/// Sets a bot's level for the current chapter when it starts. Add it before the equipment holder, whose announcement
/// makes the stats read the level.
class BotXpLevelDecider final : public Engine::Component {
public:
    static constexpr int MAX_LEVEL = 1000;

    Engine::Ref<BotBrain> Brain;
    Engine::Ref<ActorInfoBar> InfoBar;
    ChapterDifficultiesSo* ChapterDifficulties = nullptr;
    Torvelin::IntRef* CurrentChapterLevel = nullptr; ///< For reference: the difficulties know the chapter themselves.

private:
    void Started() override { SetBotLevel(); }

    void SetBotLevel() const;
};

/// Marks a bot whose equipment is rolled; the BotEquipmentHolder does the rolling.
class BotEquipmentDecider final : public Engine::Component {};

} // namespace Game
