#pragma once

#include "game/battle/actors/ActorHealth.h"
#include "game/battle/projectiles/ProjectileDataSo.h"
#include "game/battle/projectiles/ProjectileObjectBase.h"
#include "game/battle/weapons/FireProcess.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/support/ProgressionTest.h"

namespace Engine {
class AnimatorController;
}

namespace Game {
class BattleStatHolder;
class WeaponEvolutionLibrary;
} // namespace Game

namespace Testing {

/// A floor, and whole fighters to put on it, on the real physics and animation.
///
/// A fighter has 100 health (times 1, 1.555 and 2 by level), 10 damage, no critical hits and a top speed of 4. It holds
/// weapon subtype 1, a gun with ranges 5, 6 and 7 by level, whose bullets fly at 10; subtype 2 is known too. A shot
/// leaves 0.1 s after its trigger, a swing lands after 0.5 s, and dying takes 1 s.
class CombatTest : public ProgressionTest {
protected:
    enum Layer { GROUND, FIGHTER, SENSOR, RESOURCE };
    /// Adds to a fighter that is not awake yet.
    using Extra = std::function<void(Game::ActorHealth&)>;

    CombatTest();

    Engine::Prefab FighterTemplate(std::string nickname, Extra extra = {});
    Game::ActorHealth& AddPlayer(Engine::Vector3 position = {}, Extra extra = {});
    Game::ActorHealth& AddBot(Engine::Vector3 position, Extra extra = {});
    /// Runs until the fighters have their health and their weapons, and have seen each other.
    void Settle() { RunFor(0.3f); }
    /// A solid block with an IGatheringResource on it, which adds the damage it takes to ResourceDamage.
    Engine::SceneObject& AddResource(Engine::Vector3 position);

    /// The first such component of a fighter.
    template <class T>
    static T& Part(const Game::ActorHealth& fighter)
    {
        return *fighter.GetComponentInChildren<T>(Engine::Inactive::Include);
    }
    static bool IsShown(const Game::ActorHealth& fighter, std::string_view child);
    static void LevelUp(const Game::ActorHealth& fighter, Game::BattleStatSo* stat);
    static void Kill(Game::ActorHealth& fighter) { fighter.TakeDamage(fighter.CurrentHealth(), nullptr); }
    /// The active objects without a parent that have this name; a pooled object is named as its template.
    static int CountActive(std::string_view name);
    static std::vector<Engine::Ref<Game::ProjectileObjectBase>> Projectiles();

    /// A projectile kind that hits the ground, fighters and resources.
    template <class Move, class Hit>
    Game::ProjectileDataSo& AddProjectile(std::function<void(Move&, Hit&)> configure = {})
    {
        auto& data = Engine::Assets::Add<Game::ProjectileDataSo>("Projectile");
        data.CollisionMask = Engine::LayerMask::Of(GROUND, FIGHTER, RESOURCE);
        data.Prefab = Engine::Prefab("Projectile", [this, &data, configure](Engine::SceneObject& object) {
            object.Layer = SENSOR;
            object.Add<Game::BulletObject>();
            auto& move = object.Add<Move>();
            move.Data = &data;
            auto& hit = object.Add<Hit>();
            hit.Data = &data;
            DressHit(hit);
            if (configure) {
                configure(move, hit);
            }
        });
        return data;
    }

    template <class Kind>
    static Game::WeaponDataSoBase& AddWeapon(Game::ProjectileDataSo& projectile, int subtype = 1)
    {
        auto& data = Engine::Assets::Add<Game::WeaponDataSoBase>("Weapon");
        data.EquipmentData = &Definition(subtype);
        data.ProjectileData = &projectile;
        data.LeftHandIK = true;
        data.WeaponPrefab = Engine::Prefab("Weapon", [](Engine::SceneObject& object) {
            auto& weapon = object.Add<Kind>();
            weapon.ProcessController = object.Add<Game::FireProcess>();
            weapon.FirePoint = object.GetTransform();
            weapon.LeftHandIKPos = object.AddChild("LeftGrip").GetTransform();
            weapon.RightHandIKPos = object.AddChild("RightGrip").GetTransform();
        });
        return data;
    }

    Game::BattleStatSo* DamageStat = nullptr;
    Game::BattleStatSo* HealthStat = nullptr;
    Game::BattleStatSo* GatherStat = nullptr;
    Game::WeaponEvolutionLibrary* Evolutions = nullptr;
    Game::ProjectileDataSo* Bullet = nullptr;
    std::vector<Game::WeaponDataSoBase*> Guns; ///< By level.
    Game::WeaponDataSoBase* SecondWeapon = nullptr;
    float AttackSpeed = 0.0f; ///< Of the fighters made from now on; at 0 they hold their fire.
    float ResourceDamage = 0.0f;

    /// Adds what moves a fighter: a character body and a joystick.
    virtual void AddSteering(Game::ActorHealth& health) const;

private:
    void DressHit(Game::ProjectileHitBehaviour& hit) const;
    void AddBody(Game::ActorHealth& health) const;
    void AddBattleStats(Game::ActorHealth& health) const;
    void AddSenses(Game::ActorHealth& health) const;
    void AddModel(Game::ActorHealth& health) const;
    void ArmFighter(Game::ActorHealth& health) const;

    const Engine::AnimatorController* _controller = nullptr;
    Engine::Prefab _number;
    Engine::Prefab _critNumber;
    Engine::Prefab _headshotNumber;
    Engine::Prefab _dodgeText;
};

} // namespace Testing
