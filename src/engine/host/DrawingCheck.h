#pragma once

namespace Engine {

class AssetLoader;

/// Builds every GL program that drawing can ask for, in the current context, and notes each file that keeps one from
/// building, once a file. A driver finds more than a reading of the text would, and each driver its own things.
void CheckDrawing(AssetLoader& loader);

} // namespace Engine
