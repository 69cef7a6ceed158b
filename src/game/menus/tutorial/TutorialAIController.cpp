/*
 * Drives a scripted opponent through two jumps and then puts a real bot in its place. While one of
 * the attack objectives is activated, Update watches the health of both fighters. When either is
 * low enough, Jump moves the objective on and starts the run to the next spot, and Land ends it.
 * _currentStep counts the landings and so selects the threshold, the objective and the spot. After
 * the second landing SpawnAI hands health and objectives over to the bot and destroys this object.
 */
#include "game/menus/tutorial/TutorialAIController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/RigConstraints.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/loot/RewardSpawner.h"
#include "game/battle/weapons/FireProcess.h"
#include "game/menus/tutorial/BattleObjectives.h"

namespace Game {

using namespace Engine;

namespace {

constexpr AnimatorParameter IS_MOVING{"IsMoving"};
constexpr AnimatorParameter NORMALIZED_SPEED{"NormalizedSpeed"};

constexpr float MAX_SPEED = 4.0f;
constexpr float FIRE_RATE_DELAY = 1.0f;
constexpr int JUMP_COUNT = 2;
constexpr float TURN_RATE = 12.0f;
constexpr float FACING_DELAY = 0.2f;
constexpr float FACING_SECONDS = 0.3f;
constexpr float REPLACEMENT_DELAY = 0.3f;

} // namespace

float TutorialAIController::GetMaxSpeed() const { return MAX_SPEED; }

void TutorialAIController::Started()
{
    Tweens::DelayedCall(*this, FIRE_RATE_DELAY, [this] { TryGetFireRate(); });
}

void TutorialAIController::TryGetFireRate()
{
    // The rate is read once, as the weapon is found. Read again during a run, it would give the
    // zero that SetRunning sets, and the real rate would be lost.
    if (Weapon) {
        return;
    }
    Weapon = GetComponentInChildren<FireProcess>();
    if (Weapon) {
        _defaultFireRate = Weapon->GetFireRate();
    }
}

void TutorialAIController::Update()
{
    TryGetFireRate();
    if (MyHealth->IsDead() || (!FirstAttackTutorial->IsActivated && !SecondAttackTutorial->IsActivated)) {
        return;
    }
    _isMoving = false;
    const float threshold = _currentStep == 0 ? FirstJumpHpPercentage : SecondJumpHpPercentage;
    // A target that has fallen is soon gone.
    const bool isTargetHurt = TargetHealth && TargetHealth->HealthPercentage() <= threshold;
    if (!_isJumping && (isTargetHurt || MyHealth->HealthPercentage() <= threshold)) {
        Jump();
    }
}

void TutorialAIController::Jump()
{
    // The rig has no weight during the run. The old weight travels with the tween's completion to
    // Land, which puts it back.
    const float rigWeight = std::exchange(MainRig->Weight, 0.0f);
    _isJumping = true;
    SetRunning(true);

    const bool isFirst = _currentStep == 0;
    const Transform& spot = *(isFirst ? FirstJumpPosition : SecondJumpPosition);
    (isFirst ? FirstAttackTutorial : SecondAttackTutorial)->MoveToNextStep();

    // Copied now, so the run keeps to this point even if the spot moves.
    const Vector3 landing = spot.Position();
    // Distance divided by speed keeps the pace the same for a near and a far spot: 6 units at a
    // speed of 3 would take 2 seconds.
    Tweens::Move(GetTransform(), landing, Distance(GetTransform().Position(), landing) / JUMP_SPEED)
        .SetEase(Ease::Linear)
        .SetDelay(JUMP_DELAY)
        .SetOwner(*this)
        .OnUpdate([this, landing] { TurnTowards(landing); })
        .OnComplete([this, facing = spot.Rotation(), rigWeight] { Land(facing, rigWeight); });
}

void TutorialAIController::TurnTowards(Vector3 point)
{
    Transform& own = GetTransform();
    // A zero vector gives no direction to look in, so the turn is skipped once the point is
    // reached.
    if (const Vector3 way = (point - own.Position()).Flat(); way != Vector3::Zero()) {
        // Turns by a share of the angle that is left, so the turn slows towards its end. At 60
        // frames a second the share is 12 / 60, or 0.2 a frame.
        own.SetRotation(Slerp(own.Rotation(), Quaternion::LookRotation(way), Time::Delta() * TURN_RATE));
    }
}

void TutorialAIController::Land(const Quaternion& facing, float rigWeight)
{
    MainRig->Weight = rigWeight;
    ++_currentStep;
    SetRunning(false);
    Tweens::Rotate(GetTransform(), facing, FACING_SECONDS).SetDelay(FACING_DELAY);
    // After the second landing _isJumping stays true, which keeps Update from starting a third
    // jump before the replacement.
    if (_currentStep == JUMP_COUNT) {
        Tweens::DelayedCall(*this, REPLACEMENT_DELAY, [this] { SpawnAI(); });
    } else {
        _isJumping = false;
    }
}

void TutorialAIController::SetRunning(bool isRunning)
{
    _isMoving = isRunning;
    if (Weapon) {
        Weapon->SetFireRate(isRunning ? 0.0f : _defaultFireRate);
    }
    AnimatorController->SetBool(IS_MOVING, isRunning);
    AnimatorController->SetFloat(NORMALIZED_SPEED, isRunning ? 1.0f : 0.0f);
}

void TutorialAIController::SpawnAI()
{
    // A bot that began without health could never die.
    if (MyHealth->IsDead()) {
        return;
    }
    SceneObject& bot = AIBotPrefab.Instantiate(GetTransform().Position(), GetTransform().Rotation());
    const Ref<ActorHealth> health = bot.GetComponent<ActorHealth>();
    // The maximum goes first, so that the current health is set against this fighter's maximum and
    // not the prefab's.
    health->SetMaxHealth(MyHealth->GetMaxHealth(), false);
    health->SetCurrentHealth(MyHealth->CurrentHealth());

    // Inactive objectives are included because the steps that need the bot may not have begun yet.
    for (const auto& objective : SceneObject::FindAll<TutorialKillTheTarget>(Inactive::Include)) {
        objective->TargetHealth = health;
    }
    for (const auto& objective : SceneObject::FindAll<TutorialCollectRewards>(Inactive::Include)) {
        objective->RewardSpawner = bot.GetComponentInChildren<RewardSpawner>();
    }
    // Comes last, since the bot takes its position, rotation and health from this object.
    GetObject().Destroy();
}

} // namespace Game
