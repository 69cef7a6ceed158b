/*
 * Checks two audio components that do their work during a frame, so each test arranges the scene,
 * takes one step and then reads the result.
 */
#include "torvelin/audio/SpatialAudio.h"

#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Torvelin;

namespace {

using SpatialAudioTest = Testing::EngineTest;

TEST_F(SpatialAudioTest, TheListenerFacesForwardHoweverItsParentTurns)
{
    SceneObject& fighter = SceneObject::Create("Fighter");
    const Transform& ear = fighter.AddChild("Ear").Add<AudioListenerRotation>().GetTransform();
    // The child would inherit this turn of 120 degrees; facing forward in world space means that
    // the component cancelled it.
    fighter.GetTransform().SetRotation(Quaternion::Euler(0, 120, 0));

    Step();

    EXPECT_TRUE(Testing::Near(ear.Forward(), Vector3::Forward()));
}

TEST_F(SpatialAudioTest, EverySourceOnTheObjectGetsTheDistances)
{
    auto& details = Make<AudioSourceDetails>();
    details.MinDistance = 2.0f;
    details.MaxDistance = 30.0f;
    // Two sources on one object show that the distances reach more than the first one found.
    const auto sources = {&details.GetObject().Add<AudioSource>(), &details.GetObject().Add<AudioSource>()};

    Step();

    for (const AudioSource* source : sources) {
        EXPECT_EQ(source->MinDistance, 2.0f);
        EXPECT_EQ(source->MaxDistance, 30.0f);
    }
}

} // namespace
