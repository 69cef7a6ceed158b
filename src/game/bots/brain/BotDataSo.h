#pragma once

#include "engine/scene/Component.h"
#include "game/bots/decisions/BotCharacteristicData.h"

namespace Game {

/// What all bots of one kind have in common.
class BotDataSo final : public Engine::Asset {
public:
    float DetectionRadius = 0.0f;                           ///< The side of the sensors' box, before their own scale.
    float RotationSpeed = 0.0f;                             ///< Degrees a second.
    std::vector<BotCharacteristicPool> CharacteristicPools; ///< By rising TargetPlayerLevel.

    /// From the first pool whose level the player has not reached, or else from the last.
    BotCharacteristicData* GetRandomCharacter() const;
};

/// A part of a bot that is handed the bot's data.
class IBotDataHolder {
public:
    virtual BotDataSo* BotData() const = 0;
    virtual void SetBotData(BotDataSo* botData) = 0;

protected:
    ~IBotDataHolder() = default;
};

/// Hands the data to every holder on and below the root as it is created, so add it before the brain.
class BotDataSetter final : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> Root;
    BotDataSo* BotData = nullptr;

private:
    void Created() override;
};

} // namespace Game
