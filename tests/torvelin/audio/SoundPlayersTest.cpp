/*
 * Plays sounds through the players and checks which clips reached the audio engine, from which
 * source and at what pitch. `Sfx` notes the clips' names while the fixture notes sources and
 * pitches from the same signal, so the lists run in parallel. Playing is not immediate for an
 * SfxPlayer, so tests let frames pass between a request and its check.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "support/SfxRecorder.h"
#include "torvelin/audio/AudioManager.h"
#include "torvelin/audio/AudioPlayer.h"
#include "torvelin/values/ReferenceValues.h"

namespace {

using namespace Engine;
using namespace Torvelin;

class SoundPlayersTest : public Testing::EngineTest {
protected:
    SoundPlayersTest()
    {
        Audio::OnClipPlayed().Connect(*this, [this](const AudioClip&, const AudioSource& source) {
            Sources.push_back(&source);
            // Rounded to whole percents, so that float sums such as 1.0 + 0.1 + 0.1 compare
            // exactly.
            PitchPercents.push_back(RoundToInt(source.Pitch * 100.0f));
        });
        Step();
    }

    void PlayEvery(float seconds, int times)
    {
        for (int i = 0; i < times; ++i) {
            Player.Play();
            RunFor(seconds);
        }
    }

    // Must stay above `Player`, whose initialiser uses it.
    Testing::SfxRecorder Sfx;
    SfxPlayer& Player = Sfx.AddPlayer(SceneObject::Create("Feet"), SoundEffects::Footstep);
    std::vector<const AudioSource*> Sources;
    std::vector<int> PitchPercents;
};

TEST_F(SoundPlayersTest, ARequestWithinTheCooldownIsDropped)
{
    // The second request comes 0.05 s after the first and is dropped. The one after the longer
    // wait is accepted.
    PlayEvery(0.05f, 2);
    RunFor(0.5f);
    EXPECT_EQ(Sfx.Played.size(), 1u);
    PlayEvery(0.05f, 1);
    EXPECT_EQ(Sfx.Played.size(), 2u);
}

TEST_F(SoundPlayersTest, ARisingPitchStopsAtItsCeilingAndFallsBack)
{
    Player.IncreasingPitch = true;
    Player.PitchIncreasePerPlay = 0.1f;
    Player.MaxPitch = 1.3f;
    Player.PitchResetCooldown = 1.0f;
    // Requests 0.2 s apart stay within the reset time of 1 s, so the pitch climbs by 0.1 from 1.0,
    // the first play included, and the fourth is held at 1.3.
    PlayEvery(0.2f, 4);
    EXPECT_EQ(PitchPercents, (std::vector{110, 120, 130, 130}));
    // With the 0.2 s that followed the last play, this exceeds the reset time.
    RunFor(1.0f);
    EXPECT_EQ(Player.Pitch, 1.0f);
}

TEST_F(SoundPlayersTest, ASequentialPlayerTakesItsClipsInTurn)
{
    Sfx.Library.SfxDetails.front().Clips = {&Assets::Add<AudioClip>("0"), &Assets::Add<AudioClip>("1"),
                                            &Assets::Add<AudioClip>("2")};
    Player.PlaySequential = true;
    PlayEvery(0.2f, 4);
    EXPECT_EQ(Sfx.Played, (std::vector<std::string>{"0", "1", "2", "0"}));
}

TEST_F(SoundPlayersTest, TheDelayRunsOnRealTimeAndAnInactiveObjectStaysSilent)
{
    // With game time stopped, a delay counted in scaled time would never end.
    Time::SetScale(0.0f);
    Player.Delay = 0.5f;
    Player.Play();
    Player.GetObject().SetActive(false);
    // The first request's 0.5 s run out while the object is inactive, so it is lost and does not
    // sound later.
    RunFor(0.6f);
    Player.GetObject().SetActive(true);
    // The second request is still silent after 0.4 s and sounds within the next 0.2 s.
    PlayEvery(0.4f, 1);
    EXPECT_TRUE(Sfx.Played.empty());
    RunFor(0.2f);
    ASSERT_EQ(Sources.size(), 1u);
    EXPECT_TRUE(Sources[0]->IsPositional);
    EXPECT_EQ(Sources[0]->Rolloff, AudioRolloff::Linear);
    EXPECT_EQ(Sources[0]->MaxDistance, 15.0f);
}

TEST_F(SoundPlayersTest, AMissingClipIsAnErrorAndNoSound)
{
    Sfx.Library.SfxDetails.front().Clips.clear();
    PlayEvery(0.1f, 1);
    EXPECT_TRUE(TakeError("No clips found for effect Footstep"));
    // A player that was given no clips reports an error of its own.
    Make<AudioPlayer>().Play();
    EXPECT_TRUE(TakeError("Audio clip is null"));
    EXPECT_TRUE(Sfx.Played.empty());
}

TEST_F(SoundPlayersTest, TheNinthOverlappingClipTakesThePoolsFirstSource)
{
    AudioPlayer& player = Make<AudioPlayer>();
    player.Clips = {&Assets::Add<AudioClip>("Long")};
    // No time passes between the plays, so the first eight clips still hold all eight sources when
    // the ninth arrives. Index 8 wraps to 0, the source that was taken first.
    for (int i = 0; i < 9; ++i) {
        player.Play(1.5f);
    }
    const auto pool = AudioManager::Instance()->GetObject().GetComponents<AudioSource>();
    ASSERT_EQ(pool.size(), 8u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(Sources.at(i), pool[i % 8].Get());
    }
    // The pitch passed to `Play` applies to that play and leaves the player's own pitch at 1.
    EXPECT_EQ(PitchPercents.back(), 150);
    EXPECT_EQ(player.Pitch, 1.0f);

    AudioManager::Instance()->IsOn = &Assets::Add<BoolRef>("IsOn", false);
    AudioManager::Instance()->UpdateMute();
    EXPECT_TRUE(std::ranges::all_of(pool, [](const auto& source) { return source->Mute; }));
}

} // namespace
