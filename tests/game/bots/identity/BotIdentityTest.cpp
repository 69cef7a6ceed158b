/*
 * Checks the name, colour and level that a bot is given and shows. Each decider is a component
 * built with its references already set; after a frame it has written its result to the shared
 * brain and info bar, where the tests read it. One brain serves many deciders in turn, so each
 * result replaces the one before.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextBlock.h"
#include "game/bots/identity/BotColors.h"
#include "game/bots/identity/BotNicknameGenerator.h"
#include "game/bots/identity/NicknameHolder.h"
#include "game/bots/loadout/BotDeciders.h"
#include "game/bots/loadout/ChapterDifficulties.h"
#include "game/menus/widgets/ActorInfoBar.h"
#include "game/support/BotTest.h"

#include <set>

using namespace Engine;
using namespace Game;

namespace {

class BotIdentityTest : public Testing::BotTest {
protected:
    NicknameHolder& NameABot()
    {
        return *Make<BotNicknameGenerator>([](auto& generator) {
                    // The word template is needed because the generator's type is deduced, and the
                    // compiler would otherwise read the bracket as a less-than sign.
                    generator.Holder = generator.GetObject().template Add<NicknameHolder>();
                }).Holder;
    }

    ActorInfoBar& InfoBar = Make<ActorInfoBar>([this](ActorInfoBar& bar) {
        bar.NickHolder = Brain->Health->NicknameHolder;
        bar.NicknameText = bar.GetObject().AddChild("Name").Add<TextBlock>();
        bar.LevelText = bar.GetObject().AddChild("Level").Add<TextBlock>();
    });
};

} // namespace

TEST_F(BotIdentityTest, ABotIsNeverNamelessNorCalledLikeThePlayer)
{
    // No list of names exists yet, so the fallback is used.
    EXPECT_EQ(NameABot().Nickname, "Rival");
    // Both kinds of line ending, blank lines and the player's own name are mixed in, which leaves
    // two usable names.
    Assets::Add<NicknameList>("Nicknames", "Ada\r\n\r\nYou\r\nYou\n\nBo\n");
    std::set<std::string> names;
    // With two names to draw from, 40 draws make it all but certain that both turn up.
    for (int i = 0; i < 40; ++i) {
        names.insert(NameABot().GetObject().Name);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Object_Ada", "Object_Bo"}));
}

TEST_F(BotIdentityTest, NoColourComesTwiceBeforeAllHave)
{
    auto& library = Assets::Add<BotColorLibrary>("Colours");
    // The reds all differ, so red alone tells the colours apart below.
    library.Colors = {{0.1f, 0, 0, 1}, {0.2f, 0, 0, 1}, {0.3f, 0, 0, 1}, {0.4f, 0, 0, 1}};
    auto& headband = Make<MeshRenderer>();
    for (int round = 0; round < 3; ++round) {
        std::set<float> reds;
        for (int bot = 0; bot < 4; ++bot) {
            Make<BotColorDecider>([&](BotColorDecider& decider) {
                decider.Brain = Brain;
                decider.InfoBar = InfoBar;
                decider.ColorLibrary = &library;
                // The first round has no headband, and a bot without one must still get its
                // colour.
                decider.HeadBandMeshRenderer = round == 0 ? nullptr : &headband;
            });
            Step();
            reds.insert(Brain->HeadbandColor.R);
        }
        // Four different colours in each round of four mean that none returns before the set is
        // used up.
        EXPECT_EQ(reds.size(), 4U);
    }
    EXPECT_EQ(InfoBar.NicknameText->Color, Brain->HeadbandColor);
    EXPECT_EQ(headband.GetMaterial().GetColor("_BaseColor"), Brain->HeadbandColor);
}

TEST_F(BotIdentityTest, TheCharacterPlacesTheLevelInTheChaptersRange)
{
    auto& details = Assets::Add<ChapterDifficultyDetailSo>("Grade");
    auto& difficulties = Assets::Add<ChapterDifficultiesSo>("Difficulties");
    difficulties.CurrentChapterNo = &Assets::Add<Torvelin::IntRef>("Chapter", 1);
    // The same details stand for all five grades, so it does not matter which grade is picked.
    difficulties.ChapterDifficultyData = {{1, std::vector(5, &details)}};
    // Modifier 0 is halfway from -3 to 3: halfway from 4 to 9 is 6.5, which becomes 6. The last
    // two rows show the limits, where 0 is raised to 1 and 5000 cut to 1000.
    const std::tuple<LevelRange, int, int> rows[] = {
        {{4, 9}, 0, 6}, {{4, 9}, 3, 9}, {{0, 9}, -3, 1}, {{1, 5000}, 3, 1000}};
    for (const auto& [range, modifier, level] : rows) {
        details.AiXpLevelRange = range;
        Character.EquipmentModifierData->LevelModifier = modifier;
        Make<BotXpLevelDecider>([&](BotXpLevelDecider& decider) {
            decider.Brain = Brain;
            decider.InfoBar = InfoBar;
            decider.ChapterDifficulties = &difficulties;
        });
        Step();
        EXPECT_EQ(Brain->BotLevel, level);
        EXPECT_EQ(InfoBar.LevelText->Text(), std::to_string(level));
    }
}
