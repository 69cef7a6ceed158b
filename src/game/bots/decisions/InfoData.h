#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace Game {

class ActorHealth;
class BattleStatHolder;
class BotCharacteristicData;
class ResourceObject;

/// What one scan of a sensor found out about one thing, which may be gone by now.
class InfoDataCore {
public:
    float Score = 0.0f;
    float DistanceToActor = 0.0f; ///< From the bot, at the time of the scan.

    virtual void CalculateScore(const BotCharacteristicData& data) = 0;
    virtual void Reset() = 0;

protected:
    ~InfoDataCore() = default;
};

/// A sensed fighter. Its score is its power.
class ActorInfoData final : public InfoDataCore {
public:
    Engine::Ref<ActorHealth> ActorRef;
    Engine::Ref<BattleStatHolder> DamageStatHolder;
    int ScanNumber = 0; ///< Tells the records of one fighter apart.

    /// Copies of a record are that record; the next scan's record of the same fighter is another.
    bool IsSameRecord(const ActorInfoData& other) const;
    bool Exists() const { return static_cast<bool>(ActorRef); }
    /// The fighter is still there, and not dead.
    bool IsAlive() const;
    /// Where the fighter is now.
    Engine::Vector3 Position() const;
    int DamageLevel() const;

    void CalculateScore(const BotCharacteristicData& data) override;
    bool CanAttackThis(const BotCharacteristicData& data) const;
    void Reset() override;
};

/// A sensed resource. Its score is how much the character wants it.
class ResourceInfoData final : public InfoDataCore {
public:
    Engine::Ref<ResourceObject> ResourceRef;
    float CurrentMaxDistance = 0.0f; ///< Where nearness stops counting. At 0 it never counts.

    bool Exists() const { return static_cast<bool>(ResourceRef); }
    /// The resource is still there, and not gathered.
    bool IsGatherable() const;
    Engine::Vector3 Position() const;

    void CalculateScore(const BotCharacteristicData& data) override;
    void Reset() override;
};

} // namespace Game
