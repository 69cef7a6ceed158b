/*
 * Loads the game's sounds into a bare engine and checks them from two sides. One test synthesises
 * the recipe of each loaded clip and measures the samples; the other plays music and an effect
 * through a loopback device and listens to what comes out while the switches change. Both rest on
 * SetUp, which ends the test early if loading reported a mistake.
 */
#include "content/audio/Sounds.h"

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synthesiser.h"
#include "engine/save/SaveStore.h"
#include "support/EngineTest.h"
#include "support/Loudness.h"
#include "support/SourceFolder.h"
#include "torvelin/values/ReferenceValues.h"

#include <set>

namespace {

using namespace Engine;
using Content::Sounds;
using Testing::Listen;

class SoundsTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        AssetLoader loader(Testing::AssetFolder());
        Content::LoadSounds(loader);
        ASSERT_EQ(loader.Mistakes(), std::vector<std::string>());
    }
};

TEST_F(SoundsTest, EveryClipIsDistinctAudibleUnclippedAndFreeOfClicksAtItsEnds)
{
    std::set<std::vector<std::int16_t>> heard;
    for (const AudioClip* clip : Assets::All<AudioClip>()) {
        SCOPED_TRACE(clip->AssetName);
        const SoundSamples sound = Synthesise(*clip->Recipe());
        const auto& values = sound.Values;
        // Values holds the channels interleaved, so 200 values in 2 channels are 100 moments of
        // sound.
        EXPECT_NEAR(static_cast<float>(values.size()) / sound.Channels / Audio::SAMPLE_RATE, clip->Length(), 1e-3f);
        const auto [low, high] = std::ranges::minmax(values);
        // The unary signs turn both 16-bit samples into int, which gives std::max one type and
        // lets -32768 be negated without overflow.
        EXPECT_GT(std::max(-low, +high), 2000);
        EXPECT_LT(std::max(-low, +high), 30000);
        // From the last sample to the first is a loop's seam, and an effect's way out of and back into silence.
        EXPECT_LT(std::abs(values.front() - values[values.size() - sound.Channels]),
                  clip->Recipe()->IsLoop() ? 400 : 20);
        EXPECT_TRUE(heard.insert(values).second);
    }
}

TEST_F(SoundsTest, EachSwitchIsLoadedAndSilencesOnlyItsOwnSounds)
{
    // Saved before the services are added, since the music switch must come up already off from
    // the save.
    SaveStore::Save("MusicOn", false);
    ASSERT_TRUE(Audio::OpenLoopback());
    Content::AddAudioServices();
    Content::AddMusic(Sounds().MenuTune);
    EXPECT_FALSE(Sounds().IsMusicEnabled->Value());
    EXPECT_EQ(Sounds().Mixer->GetFloat("MusicVolume"), -80.0f);
    EXPECT_EQ(Sounds().Mixer->GetFloat("SfxVolume"), 0.0f);

    Content::AddUiSfx(SceneObject::Create("Screen"), Torvelin::SoundEffects::BattleWin).Play();
    Step(2);
    EXPECT_GT(Listen().Both(), 0.01f);
    Sounds().IsSfxEnabled->SetValue(false);
    Step();
    EXPECT_LT(Listen().Both(), 1e-5f);
    Sounds().IsMusicEnabled->SetValue(true);
    Step();
    EXPECT_GT(Listen().Both(), 0.01f);
}

} // namespace
