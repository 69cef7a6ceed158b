#pragma once

#include "engine/scene/Component.h"
#include "game/battle/movement/IMovableActor.h"

namespace Engine {
class Animator;
class Rig;
} // namespace Engine

namespace Game {

class ActorHealth;
class FireProcess;
class TutorialAttackToTarget;

/// The first battle's scripted opponent. It stands and fires, jumps away twice as either fighter's health falls, and
/// then makes way for a real bot.
class TutorialAIController final : public Engine::Component, public IMovableActor {
public:
    static constexpr float JUMP_DELAY = 0.5f; ///< Seconds from the decision to the start.
    static constexpr float JUMP_SPEED = 13.0f;

    // Shares of health, its own or its target's, at which it jumps.
    float FirstJumpHpPercentage = 0.8f;
    float SecondJumpHpPercentage = 0.5f;
    Engine::Ref<ActorHealth> TargetHealth;
    Engine::Ref<ActorHealth> MyHealth;
    // Where it lands, and which way it then faces.
    Engine::Ref<Engine::Transform> FirstJumpPosition;
    Engine::Ref<Engine::Transform> SecondJumpPosition;
    // It jumps only while one of these is activated.
    Engine::Ref<TutorialAttackToTarget> FirstAttackTutorial;
    Engine::Ref<TutorialAttackToTarget> SecondAttackTutorial;
    Engine::Ref<FireProcess> Weapon; ///< Found among its children.
    Engine::Ref<Engine::Animator> AnimatorController;
    Engine::Ref<Engine::Rig> MainRig;
    /// Its root holds an ActorHealth, which must not take its maximum from the stats.
    Engine::Prefab AIBotPrefab;

    bool IsMoving() const override { return _isMoving; }
    void SetMoveInput(Engine::Vector2 moveInput) override { _moveInput = moveInput; }
    Engine::Vector2 GetMoveInput() const override { return _moveInput; }
    float GetSpeed() const override { return 0.0f; }
    float GetMaxSpeed() const override;

    void TryGetFireRate();
    /// Puts the bot in its place, with its health, and points the scene's kill and collect objectives at that.
    void SpawnAI();

private:
    void Started() override;
    void Update() override;

    void Jump();
    void TurnTowards(Engine::Vector3 point);
    void Land(const Engine::Quaternion& facing, float rigWeight);
    /// Running, it holds its fire.
    void SetRunning(bool isRunning);

    int _currentStep = 0; ///< Jumps done.
    bool _isJumping = false;
    bool _isMoving = false;
    Engine::Vector2 _moveInput;
    float _defaultFireRate = 0.0f; ///< Shots a minute.
};

} // namespace Game
