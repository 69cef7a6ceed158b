/*
 * Plays a generated one-second tone and judges it by the loudness of the mix or by IsPlaying.
 * Tests that listen first open the loopback output, then change a source, mixer or listener, and
 * usually Step so that the change reaches the mix before Listen measures it. Loudness is compared
 * with two thresholds or as a ratio to a reference measured in the same test.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundRecipe.h"
#include "support/EngineTest.h"
#include "support/Loudness.h"

namespace {

using namespace Engine;
using Testing::Listen;

// The gap between the two limits keeps a faint leftover from passing as either sound or silence.
constexpr float AUDIBLE = 0.02f;
constexpr float SILENT = 1e-5f;

class AudioSourceTest : public Testing::EngineTest {
protected:
    /// A steady tone of one second.
    static AudioClip& Tone()
    {
        // The frequency is given as a base-2 logarithm, about 8.78 for 440 Hz. Held for 0.99
        // seconds and released over 0.01, the note lasts exactly one second.
        const SoundLayer layer{.Frequency = {{{0.0f, std::log2(440.0f)}}}, .Sustain = 1.0f, .Release = 0.01f};
        const SoundRecipe recipe{.Tracks = {{.Layers = {layer}, .Notes = {{.Held = 0.99f}}}}};
        return Assets::Add<AudioClip>("Tone", std::make_shared<const SoundRecipe>(recipe));
    }

    AudioSource& PlayLoop()
    {
        return Make<AudioSource>([](AudioSource& source) {
            source.Clip = &Tone();
            source.Loop = true;
        });
    }
};

TEST_F(AudioSourceTest, IsAudibleInTheMixAndSilentAtMinusEightyDecibels)
{
    ASSERT_TRUE(Audio::OpenLoopback());
    AudioMixerGroup group;
    group.VolumeParameter = "Volume";
    AudioMixer mixer;
    mixer.Groups = {&group};
    PlayLoop().Output = &group;
    const auto listenAt = [&](float decibels) {
        EXPECT_TRUE(mixer.SetFloat("Volume", decibels));
        Step();
        return Listen().Both();
    };

    const float full = listenAt(0.0f);
    EXPECT_GT(full, AUDIBLE);
    // Decibels here are of amplitude: -20 gives 10^(-20/20) = 0.1 of the full level.
    EXPECT_NEAR(listenAt(-20.0f) / full, 0.1f, 0.005f);
    EXPECT_LT(listenAt(-80.0f), SILENT);
    EXPECT_NEAR(listenAt(0.0f), full, 0.005f);
    EXPECT_FALSE(mixer.SetFloat("Other", 0.0f));
}

TEST_F(AudioSourceTest, FadesLinearlyWithDistanceAndSoundsFromItsSide)
{
    ASSERT_TRUE(Audio::OpenLoopback());
    Make<AudioListener>();
    AudioSource& source = PlayLoop();
    source.IsPositional = true;
    source.Rolloff = AudioRolloff::Linear;
    source.MaxDistance = 11.0f;
    const auto listenFrom = [&](Vector3 position) {
        source.GetTransform().SetPosition(position);
        Step();
        return Listen();
    };

    const float near = listenFrom({0, 0, 1}).Both();
    // The fade runs from full at distance 1 to nothing at 11, so at 6 it leaves (11 - 6) / (11 -
    // 1) = 0.5.
    EXPECT_NEAR(listenFrom({0, 0, 6}).Both() / near, 0.5f, 0.02f);
    EXPECT_LT(listenFrom({0, 0, 11}).Both(), SILENT);
    const Testing::Loudness fromRight = listenFrom({6, 0, 0});
    EXPECT_GT(fromRight.Right, 1.5f * fromRight.Left);
}

TEST_F(AudioSourceTest, PlaysForItsLengthOverItsPitchWithOrWithoutAnOutput)
{
    // The pass without an output has to come first, because the second one opens it. At pitch 2
    // the tone lasts 0.5 seconds, between the checks at 0.45 and 0.55.
    for (const bool hasOutput : {false, true}) {
        ASSERT_TRUE(!hasOutput || Audio::OpenLoopback());
        AudioSource& source = Make<AudioSource>();
        source.Pitch = 2.0f;
        source.PlayOneShot(&Tone());
        RunFor(0.45f);
        EXPECT_TRUE(source.IsPlaying());
        RunFor(0.1f);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioSourceTest, ALoopEndsWithItsSourceButAOneShotRingsOut)
{
    ASSERT_TRUE(Audio::OpenLoopback());
    AudioSource& music = PlayLoop();
    // Runs past the tone's one second, so that a loop which failed to repeat would show.
    RunFor(1.5f);
    EXPECT_TRUE(music.IsPlaying());
    music.GetObject().Destroy();
    Step();
    // The music must be gone before the effect starts, or the last check could hear the wrong
    // sound.
    EXPECT_LT(Listen().Both(), SILENT);

    AudioSource& effect = Make<AudioSource>();
    effect.PlayOneShot(&Tone());
    effect.GetObject().DestroyImmediately();
    Step();
    EXPECT_GT(Listen().Both(), AUDIBLE);
}

TEST_F(AudioSourceTest, IsSilentWhileTheApplicationIsPaused)
{
    ASSERT_TRUE(Audio::OpenLoopback());
    PlayLoop();
    Step();
    App().SetPaused(true);
    // No Step comes before this Listen: the pause must silence the mix at once.
    EXPECT_LT(Listen().Both(), SILENT);
    App().SetPaused(false);
    Step();
    EXPECT_GT(Listen().Both(), AUDIBLE);
}

TEST_F(AudioSourceTest, ALoudSoundTakesTheChannelOfAFaintOne)
{
    ASSERT_TRUE(Audio::OpenLoopback());
    AudioSource& source = Make<AudioSource>();
    const AudioClip& tone = Tone();
    // Fills the voices with sounds so faint that together they stay below AUDIBLE. If the loud one
    // were refused for want of a voice, the last check would fail.
    for (int i = 0; i < Audio::VOICE_LIMIT; ++i) {
        source.PlayOneShot(&tone, 0.001f);
    }
    Step();
    EXPECT_LT(Listen().Both(), AUDIBLE);
    source.PlayOneShot(&tone);
    Step();
    EXPECT_GT(Listen().Both(), AUDIBLE);
}

} // namespace
