/*
 * Keeps one fighter's danger zones and answers from them whether its position is threatened and
 * where it could go. NotifyProjectile stamps a zone, lists it and listens for its end. The zone
 * leaves the list through OnProjectileDestroyed or the age check in Update, whichever comes first.
 * The made-up zones take the same way in.
 */
#include "game/battle/dodging/DodgeController.h"

#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "game/battle/dodging/DodgeDebugView.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float ZONE_LIFETIME = 2.0f; ///< Seconds.

// The made-up zones.
constexpr float DEBUG_ZONE_SIZE = 2.0f;
constexpr float DEBUG_ZONE_SCATTER = 5.0f;

} // namespace

void DodgeController::Created()
{
    // Built anew, because the member's initializer ran at construction, before a radius could be
    // set on the component.
    _dodgeZoneManager = DodgeZoneManager(ActorRadius);
    if (DrawDebug) {
        GetObject().Add<DodgeDebugView>();
    }
}

void DodgeController::Update() { _dodgeZoneManager.RemoveOlderThan(ZONE_LIFETIME); }

void DodgeController::NotifyProjectile(const std::shared_ptr<ProjectileInfo>& info)
{
    // The stamp lies in the shared zone, so a notice to one fighter restarts the two seconds for
    // every fighter that lists it.
    info->AddTime = Time::Now();
    _dodgeZoneManager.AddInfo(info);
    info->OnDestroyed.Connect(*this, &DodgeController::OnProjectileDestroyed);
}

// A zone that aged out of the list is still connected and also ends here. RemoveInfo then finds
// nothing and the loop stops at once.
void DodgeController::OnProjectileDestroyed(ProjectileInfo& info)
{
    info.OnDestroyed.Disconnect(*this);
    // It is listed once for each time it was announced.
    while (_dodgeZoneManager.RemoveInfo(info)) {
    }
}

bool DodgeController::IsInDanger() const { return _dodgeZoneManager.IsInDanger(GetTransform().Position()); }

Vector3 DodgeController::GetSafePosition() const
{
    return _dodgeZoneManager.GetSafePosition(GetTransform().Position());
}

void DodgeController::AddRandomBox()
{
    const auto box = std::make_shared<BoxInfo>();
    box->Center = RandomGroundPointNearby();
    box->HalfExtents = Vector3::One() * DEBUG_ZONE_SIZE;
    box->Rotation = Quaternion::Euler(Random::InsideUnitSphere() * 360.0f);
    NotifyProjectile(box);
}

void DodgeController::AddRandomSphere()
{
    const auto sphere = SphereInfo::At(RandomGroundPointNearby());
    sphere->Radius = DEBUG_ZONE_SIZE;
    NotifyProjectile(sphere);
}

Vector3 DodgeController::RandomGroundPointNearby() const
{
    return (GetTransform().Position() + Random::InsideUnitSphere() * DEBUG_ZONE_SCATTER).Flat();
}

} // namespace Game
