/*
 * Throws a character that enters a pad's trigger along a tweened arc, and describes the same jump
 * to the navigation graph as a link. For the flight the body is taken from physics and its
 * CharacterBody is switched off; Land gives both back when the tween completes. Pad and link share
 * the duration formula and the spring animation.
 */
#include "game/battle/movement/JumpPads.h"

#include "engine/physics/CharacterBody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "torvelin/audio/SfxPlayer.h"
#include "torvelin/health/HealthCore.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float JUMP_SPEED = 10.0f; ///< Units a second, along the straight line.
constexpr float JUMP_POWER_WITHOUT_PAD = 1.2f;

constexpr float SPRING_HEIGHT = 0.7f;
constexpr float SPRING_OUT_DURATION = 0.6f;
constexpr float SPRING_OUT_AMPLITUDE = 3.0f;
constexpr float SPRING_IN_DURATION = 0.25f;
constexpr float SPRING_IN_OVERSHOOT = 4.0f;

float JumpDuration(const Transform& pad, const Transform& landingPoint)
{
    // A landing point 20 units away takes 2 seconds, however high the arc is.
    return Distance(pad.Position(), landingPoint.Position()) / JUMP_SPEED;
}

void RestartSpring(Tween& tween, Transform& spring)
{
    tween.Kill();
    // A tween killed half way leaves the spring displaced, so each run starts again from the rest
    // position.
    spring.SetLocalPosition({});
    const Tween out =
        Tweens::LocalMoveY(spring, SPRING_HEIGHT, SPRING_OUT_DURATION).SetEase(Ease::OutElastic, SPRING_OUT_AMPLITUDE);
    const Tween in = Tweens::LocalMoveY(spring, 0.0f, SPRING_IN_DURATION).SetEase(Ease::InBack, SPRING_IN_OVERSHOOT);
    tween = Tweens::NewSequence(spring).Append(out).Append(in);
}

void Land(CharacterBody& character)
{
    // A fighter that died in the air has no collider any more: set free, it would fall through the ground.
    const auto health = character.GetComponent<Torvelin::HealthCore>();
    if (health && health->IsDead()) {
        return;
    }
    character.GetRigidbody().SetKinematic(false);
    character.SetEnabled(true);
}

} // namespace

void JumpPad::TriggerEntered(Collider& other)
{
    const Ref<Rigidbody> body = other.AttachedRigidbody();
    // A body in flight is already kinematic, so a second pad or collider cannot start another jump
    // on it.
    if (!body || body->IsKinematic()) {
        return;
    }
    const Ref<CharacterBody> character = body->GetComponent<CharacterBody>();
    if (!character) {
        return;
    }

    RestartSpring(_springTween, *Spring);
    if (JumpSfxPlayer) {
        JumpSfxPlayer->Play();
    }
    // Otherwise walking and gravity would pull against the tween that moves the character.
    character->SetEnabled(false);
    body->SetKinematic(true);
    const float duration = JumpDuration(GetTransform(), *LandingPoint);
    Tweens::Jump(other.GetTransform(), LandingPoint->Position(), JumpPower, 1, duration)
        .SetOwner(*character)
        .OnComplete([character] { Land(*character); });
}

void AIJumpPad::Created()
{
    if (!End) {
        End = LandingPoint;
    }
    // May be null; JumpPower then falls back to its constant.
    _jumpPad = GetComponent<JumpPad>();
    // Uses the pad's own formula, so both durations agree as long as both landing points do.
    if (CalculateDuration) {
        Duration = JumpDuration(GetTransform(), *LandingPoint);
    }
}

float AIJumpPad::JumpPower() const { return _jumpPad ? _jumpPad->JumpPower : JUMP_POWER_WITHOUT_PAD; }

void AIJumpPad::SpringAnimation() { RestartSpring(_springTween, *Spring); }

} // namespace Game
