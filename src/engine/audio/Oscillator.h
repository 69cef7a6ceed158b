#pragma once

#include <vector>

namespace Engine {

class RandomGenerator;
struct SoundLayer;

/// Adds one note of one layer to `samples`, which grow as needed. It begins and ends at zero, so it never clicks.
/// `semitones` is above A4, `held` in seconds.
void AddLayer(std::vector<float>& samples, const SoundLayer& layer, float semitones, float held,
              RandomGenerator& noise);

} // namespace Engine
