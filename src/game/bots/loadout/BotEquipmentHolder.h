#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/progression/equipment/EquipmentTypes.h"

namespace Game {

class BotBrain;
class ChapterDifficultiesSo;
class ChapterDifficultyDetailSo;
class EquipmentDataSo;
class EquipmentRarityLevelLibrary;

/// Rolls a bot's items for the current chapter when it starts. The bot's level must be set before that.
class BotEquipmentHolder final : public Engine::Component {
public:
    // How far an item's level may stray from what the bot's character asks for.
    static constexpr int MIN_DISTANCE = -3;
    static constexpr int MAX_DISTANCE = 3;

    EquipmentList Equipments; ///< The weapon first.
    Engine::Signal<> OnEquipmentsChanged;
    Engine::Ref<BotBrain> Brain;
    ChapterDifficultiesSo* ChapterDifficulties = nullptr;
    EquipmentRarityLevelLibrary* RarityLibrary = nullptr;

private:
    void Started() override;

    void CalculateBotEquipments();
    std::shared_ptr<EquipmentInstance> GetEquipmentByBaseData(EquipmentDataSo* data,
                                                              const ChapterDifficultyDetailSo& details) const;
    int GetAdjustedEqpLevel(EquipmentRarity rarity, const ChapterDifficultyDetailSo& details) const;
};

} // namespace Game
