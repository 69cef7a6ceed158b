#pragma once

#include "engine/audio/SoundRecipe.h"

namespace Engine {

class AssetNode;

/// The notes of a track, and the number of steps they fill.
struct Score {
    std::vector<SoundNote> Notes;
    int Steps = 0;
};

/// Reads a track's "Notes" and "Patterns", in the notation of docs/sound.md. `step` is in seconds.
Score ReadScore(const AssetNode& track, float step);

} // namespace Engine
