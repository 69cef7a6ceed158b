/*
 * Redraws the sight line each frame from this object to MaxDistance ahead, without stopping at
 * obstacles.
 */
#include "game/battle/weapons/GunLaserController.h"

#include "engine/render/LineRenderer.h"

namespace Game {

void GunLaserController::Update()
{
    if (!Line) {
        return;
    }
    const Engine::Transform& sight = GetTransform();
    Line->SetPosition(0, sight.Position());
    Line->SetPosition(1, sight.Position() + sight.Forward() * MaxDistance);
}

} // namespace Game
