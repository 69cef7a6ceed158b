/*
 * Compares the item's world height with the band on each frame: with bounds of 0 and 5, a height
 * of 5 shows the visuals and 5.1 hides them.
 */
#include "game/battle/arena/ScrollObjectController.h"

namespace Game {

using namespace Engine;

void ScrollObjectController::Update()
{
    const float height = GetTransform().Position().Y;
    const bool isInside = height >= YBounds.X && height <= YBounds.Y;
    for (const Ref<SceneObject>& visuals : VisualsParents) {
        visuals->SetActive(isInside);
    }
}

} // namespace Game
