#pragma once

#include "engine/assets/Asset.h"

#include <memory>

namespace Engine {

struct SoundRecipe;

/// A sound effect or a tune. It holds only the recipe: samples are made when there is a device to play them on.
class AudioClip final : public Asset {
public:
    /// Silence of that length.
    explicit AudioClip(float seconds = 1.0f) : _length(seconds) {}
    explicit AudioClip(std::shared_ptr<const SoundRecipe> recipe);

    /// Seconds, at pitch 1.
    float Length() const { return _length; }
    /// Null for silence.
    const std::shared_ptr<const SoundRecipe>& Recipe() const { return _recipe; }

private:
    std::shared_ptr<const SoundRecipe> _recipe;
    float _length = 0.0f;
};

} // namespace Engine
