#pragma once

#include "engine/core/Signal.h"

#include <vector>

namespace Engine {

class AssetLoader;
class AudioClip;
class AudioSource;

/// Reads the mixer and every recipe under sounds/; see docs/sound.md. Nothing is synthesised yet.
void LoadAudioAssets(AssetLoader& loader);

/// The running application's sound output. Until a host opens one there is none: sources keep time just the same, and
/// no sample is ever made. An output closes with the application, and is silent while that is paused.
namespace Audio {

inline constexpr int SAMPLE_RATE = 44100;
/// How many sounds are heard at once. Loops come first, then the loudest.
inline constexpr int VOICE_LIMIT = 32;

/// Opens the sound card. Without one it logs a warning and answers false.
bool OpenSpeakers();
/// Opens an output that mixes into memory, for tests and tools.
bool OpenLoopback();
/// The next `seconds` of the loopback mix, left and right in turn; empty with any other output.
std::vector<float> RenderLoopback(float seconds);

/// Fires for every clip that starts, with or without an output.
Signal<const AudioClip&, const AudioSource&>& OnClipPlayed();

} // namespace Audio

} // namespace Engine
