#pragma once

#include "engine/assets/Asset.h"
#include "game/progression/equipment/EquipmentTypes.h"

namespace Torvelin {
class IntRef;
}

namespace Game {

class BotCharacteristicData;
class EquipmentDataSo;

/// The levels from `Lowest` to `Highest`.
struct LevelRange {
    int Lowest = 1;
    int Highest = 1;

    /// The level that share (0..1) of the way up; halves go to the even one.
    int At(float share) const;
};

/// How strong the bots of one chapter are at one difficulty grade.
class ChapterDifficultyDetailSo final : public Engine::Asset {
public:
    LevelRange AiXpLevelRange;
    std::vector<BotCharacteristicData*> CharacteristicsPool;
    std::vector<EquipmentRarity> PossibleRarities;
    LevelRange EquipmentLevelRange;
    // The chance, 0..1, that a bot has such an item.
    float NecklaceFillChance = 0.0f;
    float BraceletFillChance = 0.0f;
    float SuitFillChance = 0.0f;
    float GlovesFillChance = 0.0f;
    float ShoesFillChance = 0.0f;
    float PetFillChance = 0.0f;
    std::vector<EquipmentDataSo*> PossibleEquipment;
};

/// The five grades of one chapter.
struct ChapterDifficultyData {
    static constexpr int GRADE_COUNT = 5;

    int ChapterNo = 0;
    std::vector<ChapterDifficultyDetailSo*> ChapterDifficultyDetails;

    /// Grades count from 1. Logs and answers null for any other.
    ChapterDifficultyDetailSo* GetChapterDifficultyDetail(int difficulty) const;
};

/// The bots' strength in every chapter.
class ChapterDifficultiesSo final : public Engine::Asset {
public:
    Torvelin::IntRef* CurrentChapterNo = nullptr; ///< From 1.
    std::vector<Game::ChapterDifficultyData> ChapterDifficultyData;

    /// At the grade that the remote setting gives the chapter. The last entry stands in for a chapter without one.
    ChapterDifficultyDetailSo& GetCurrentChapterDetails() const;
    /// Logs every chapter's grade.
    void DebugCurrentDifficulty() const;
};

} // namespace Game
