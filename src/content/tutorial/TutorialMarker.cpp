#include "content/tutorial/TutorialMarker.h"

#include "content/battle/BattleShared.h"
#include "engine/render/Model.h"
#include "engine/scene/Time.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Content {

namespace {

constexpr float BOB_HEIGHT = 0.6f;
constexpr float BOB_RATE = 4.0f; ///< Radians a second.
/// Nearer than this, the chevrons would lie on the goal.
constexpr float GUIDE_DISTANCE = 6.5f;

} // namespace

void TutorialMarker::Add(SceneObject& parent, float arrowHeight, float ringRadius, Finder find)
{
    SceneObject& object = parent.AddChild("Marker");
    auto& marker = object.Add<TutorialMarker>();
    marker._find = std::move(find);
    marker._arrowHeight = arrowHeight;
    marker._atGoal = object.AddChild("Goal");
    marker._arrow = Assets::Get<Model>("MarkerArrow").Instantiate(*marker._atGoal).GetTransform();
    marker._guide = Assets::Get<Model>("GuideArrow").Instantiate(object);
    if (ringRadius > 0.0f) {
        Assets::Get<Model>("MarkerRing").Instantiate(*marker._atGoal).GetTransform().SetLocalScale(ringRadius);
    }
}

void TutorialMarker::LateUpdate()
{
    const Ref<Transform> goal = Goal();
    const Ref<Transform> player = BattleValues().PlayerTransform->Value();
    const bool isShown = goal && player;
    const Vector3 way = isShown ? (goal->Position() - player->Position()).Flat() : Vector3::Zero();
    _atGoal->SetActive(isShown);
    _guide->SetActive(way.Length() > GUIDE_DISTANCE);
    if (!isShown) {
        return;
    }
    const float bob = BOB_HEIGHT * std::abs(std::sin(Time::Now() * BOB_RATE));
    _atGoal->GetTransform().SetPosition(goal->Position().Flat());
    _arrow->SetLocalPosition(Vector3::Up() * (_arrowHeight + bob));
    if (_guide->IsActiveSelf()) {
        _guide->GetTransform().SetPosition(player->Position() + way.Normalized() * (bob / 2));
        _guide->GetTransform().SetRotation(Quaternion::LookRotation(way));
    }
}

} // namespace Content
