/*
 * Reads tracks written as words through ReadScore, at half a second a step, and checks the
 * resulting notes and the reported mistakes.
 */
#include "engine/audio/Score.h"

#include "engine/assets/AssetLoader.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class ScoreTest : public Testing::EngineTest {
protected:
    Score Read(std::string_view json)
    {
        Score score;
        Loader.ReadJson("track.json", json, [&](const AssetNode& track) { score = ReadScore(track, 0.5f); });
        return score;
    }

    // Lives as long as the test, so mistakes pile up over several reads.
    AssetLoader Loader{"."};
};

TEST_F(ScoreTest, ReadsPitchesChordsHoldsRestsAndPatterns)
{
    const Score score = Read(R"({"Notes": "A4 . - | chord x", "Patterns": {"chord": "C#5+Bb3 - -"}})");

    std::vector<std::tuple<float, float, int>> notes;
    for (const SoundNote& note : score.Notes) {
        notes.emplace_back(note.Start, note.Held, note.Semitones);
    }
    // Semitones count from A4. The bar line takes no step, and the hold after the rest lengthens
    // nothing, so the chord starts at step 3, or 1.5 seconds, and its two holds make it three
    // steps long.
    EXPECT_EQ(notes, (decltype(notes){{0.0f, 0.5f, 0}, {1.5f, 1.5f, 4}, {1.5f, 1.5f, -11}, {3.0f, 0.5f, 0}}));
    EXPECT_EQ(score.Steps, 7);
    EXPECT_TRUE(Loader.Mistakes().empty());
}

TEST_F(ScoreTest, NamesAWordThatIsNoNote)
{
    for (const std::string word : {"H4", "C", "C##4", "C4+q", "verse"}) {
        Read(R"({"Notes": "A4 )" + word + "\"}");
        ASSERT_FALSE(Loader.Mistakes().empty());
        // A word wrongly accepted would leave the previous word's mistake at the back, and this
        // search would fail.
        EXPECT_NE(Loader.Mistakes().back().find("in place of \"" + word + '"'), std::string::npos) << word;
    }
}

} // namespace
