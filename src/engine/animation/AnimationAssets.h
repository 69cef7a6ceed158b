#pragma once

namespace Engine {

class AssetLoader;
class AssetNode;

/// Reads the clips in animations/clips and then the controllers in animations/controllers; see docs/animation.md.
void LoadAnimationAssets(AssetLoader& loader);

/// Adds the clips of one file: an object of clips by name.
void ReadAnimationClips(const AssetNode& root);
/// Adds the controllers of one file: an object of controllers by name. Their clips and bases must be loaded already.
void ReadAnimatorControllers(const AssetNode& root);

} // namespace Engine
