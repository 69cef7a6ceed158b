/*
 * Loads clips before controllers, because reading a controller needs the clips it names; swapping
 * the two calls would break that.
 */
#include "engine/animation/AnimationAssets.h"

#include "engine/assets/AssetLoader.h"

namespace Engine {

void LoadAnimationAssets(AssetLoader& loader)
{
    loader.ReadFolder("animations/clips", [](const std::string&, const AssetNode& root) { ReadAnimationClips(root); });
    loader.ReadFolder("animations/controllers",
                      [](const std::string&, const AssetNode& root) { ReadAnimatorControllers(root); });
}

} // namespace Engine
