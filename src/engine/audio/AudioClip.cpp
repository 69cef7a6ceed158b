/*
 * Makes a clip from a recipe, which must not be null because its length is read at once.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundRecipe.h"

namespace Engine {

AudioClip::AudioClip(std::shared_ptr<const SoundRecipe> recipe) : _recipe(std::move(recipe)), _length(_recipe->Length())
{
}

} // namespace Engine
