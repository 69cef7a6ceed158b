/*
 * Checks who is reported dead, how the feed shows it, and when the last opponent is announced. A
 * kill passes from KillInfoCollector to the KillInfoDrawer, which adds a row from its prefab.
 * VsAlerter works apart from them: it watches the shared count of living actors and looks for the
 * remaining bot's brain.
 */
#include "game/battle/kills/KillFeed.h"

#include "engine/navigation/PathAgent.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/battle/kills/KillInfoCollector.h"
#include "game/battle/kills/VsAlerter.h"
#include "game/bots/brain/AIMovementController.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/identity/NicknameHolder.h"
#include "game/support/CombatTest.h"

namespace {

using namespace Engine;
using namespace Game;

// Creates a player and two named bots 20 apart for each test. The feed is added on request,
// because reports depend on one being there.
class KillFeedTest : public Testing::CombatTest {
protected:
    KillInfoDrawer& AddFeed()
    {
        auto& drawer = Make<KillInfoDrawer>();
        // The rows carry the stat and its evolutions so that they can find the icon of the
        // killer's present gun, which the reported weapon definition alone does not tell.
        drawer.KillInfoTextPrefab = Prefab("Row", [this](SceneObject& object) {
            auto& row = object.Add<KillInfoText>();
            row.KillerNameTextBlock = object.AddChild("Killer").Add<TextBlock>();
            row.VictimNameTextBlock = object.AddChild("Victim").Add<TextBlock>();
            row.KillerWeaponIconBlock = object.AddChild("Icon").Add<UiBlock2D>();
            row.WeaponStatSo = DamageStat;
            row.WeaponEvolutions = Evolutions;
        });
        Make<KillInfoCollector>();
        return drawer;
    }

    ActorHealth& AddNamedBot(const char* nickname, float x)
    {
        // The name is set while the bot is being built.
        return AddBot({x, 0, 0}, [&](ActorHealth& bot) { bot.NicknameHolder->Nickname = nickname; });
    }

    ActorHealth& Player = AddPlayer();
    ActorHealth& Ada = AddNamedBot("Ada", 20);
    ActorHealth& Bo = AddNamedBot("Bo", 40);
    int& Reports = CountOf(*KillInfoCollector::OnKillInfoCollected);
};

TEST_F(KillFeedTest, AKillingShotIsReportedOnceWithTheKillersPresentWeapon)
{
    const KillInfoDrawer& feed = AddFeed();
    // Two levels of DamageStat below bring the player to this third gun, and the row has to show
    // its icon.
    Guns[2]->WeaponIcon = &Assets::Add<SvgSprite>("Gun3", "");
    Settle();
    LevelUp(Player, DamageStat);
    LevelUp(Player, DamageStat);
    Ada.SetCurrentHealth(5);
    // Ada has 5 health and each bullet deals 5: the first kills and the second meets a corpse,
    // which must not make a second report.
    for (int i = 0; i < 2; ++i) {
        ProjectileObjectBase::Launch(*Bullet, {20, 1, -2}, {}, 5, Player);
    }
    // Dies without a shot, so this death must stay out of the reports.
    Kill(Bo);
    Settle();

    EXPECT_EQ(Reports, 1);
    ASSERT_EQ(KillInfoCollector::SessionKillInfos().size(), 1U);
    EXPECT_EQ(KillInfoCollector::SessionKillInfos()[0].KillerWeapon, &Definition(1));
    const auto row = feed.GetComponentInChildren<KillInfoText>();
    EXPECT_EQ(row->KillerNameTextBlock->Text(), "You");
    EXPECT_EQ(row->VictimNameTextBlock->Text(), "Ada");
    EXPECT_EQ(row->KillerWeaponIconBlock->Image, Guns[2]->WeaponIcon);
}

TEST_F(KillFeedTest, RowsStackNewestFirstFadeByThemselvesAndComeBackOpaque)
{
    const KillInfoDrawer& feed = AddFeed();
    // Child order is display order, with the newest row at index 0.
    const auto victimOfRow = [&](int index) -> const TextBlock& {
        return *feed.GetTransform().Child(index).GetObject().GetComponent<KillInfoText>()->VictimNameTextBlock;
    };
    KillInfoCollector::CollectKillInfo(Player, Ada, &Definition(1));
    RunFor(1.5f);
    KillInfoCollector::CollectKillInfo(Player, Bo, &Definition(1));
    // Ada's row is now 3 seconds old and fading; Bo's is 1.5 seconds old and still opaque.
    RunFor(1.5f);
    EXPECT_EQ(victimOfRow(0).Text(), "Bo");
    EXPECT_EQ(victimOfRow(0).Color.A, 1);
    EXPECT_LT(victimOfRow(1).Color.A, 0.6f);

    // Ada's row passes 4 seconds and leaves. Bo's, at 2.6, is the one that remains.
    RunFor(1.1f);
    EXPECT_EQ(feed.GetTransform().ChildCount(), 1);
    KillInfoCollector::CollectKillInfo(Bo, Player, &Definition(1));
    Settle();
    // A row that faded out earlier may be used again, so its alpha has to be restored.
    EXPECT_EQ(victimOfRow(0).Color.A, 1);
}

TEST_F(KillFeedTest, WithoutAFeedNothingIsReported)
{
    // Takes away the drawer and leaves the collector alive, so the silence comes from the missing
    // feed.
    AddFeed().GetObject().DestroyImmediately();
    KillInfoCollector::CollectKillInfo(Player, Ada, &Definition(1));
    EXPECT_EQ(Reports, 0);
}

TEST_F(KillFeedTest, TheBannerNamesTheLastLivingBotOnceAndIgnoresTheFirstSecond)
{
    constexpr Color HEADBAND{0, 1, 0, 1};
    for (ActorHealth* bot : {&Ada, &Bo}) {
        // The banner takes name and colour through a brain, so both bots need one pointing at
        // their health.
        Make<BotBrain>([&](BotBrain& brain) {
            brain.GetObject().Add<PathAgent>();
            brain.GetObject().Add<AIMovementController>().StatController = bot->StatsController;
            brain.SetBotData(&Assets::Add<BotDataSo>("Bot"));
            brain.OverrideCharacteristics = true;
            brain.Health = bot;
            brain.HeadbandColor = HEADBAND;
        });
    }
    auto& alive = Assets::Add<Torvelin::IntRef>("Alive");
    const TextBlock& banner = *Make<VsAlerter>([&](VsAlerter& alerter) {
                                   alerter.CurrentActorCount = &alive;
                                   alerter.OpponentName = alerter.GetObject().AddChild("Banner").Add<TextBlock>();
                                   alerter.OpponentName->GetObject().SetActive(false);
                               }).OpponentName;
    RunFor(0.9f);
    // Two alive would normally raise the banner, but this falls within the first second. It is
    // dropped, not postponed: the banner is still hidden after that second has passed.
    alive.SetValue(2);
    RunFor(0.2f);
    alive.SetValue(3);
    EXPECT_FALSE(banner.GetObject().IsActiveSelf());

    // Ada has to be dead before the count falls, because the banner then looks for the bot still
    // living.
    Kill(Ada);
    alive.SetValue(2);
    RunFor(2.3f);
    EXPECT_TRUE(banner.GetObject().IsActiveSelf());
    EXPECT_EQ(banner.Text(), "Bo");
    EXPECT_EQ(banner.Color, HEADBAND);

    Settle();
    // The same count again must not bring the banner back.
    alive.SetValue(2);
    EXPECT_FALSE(banner.GetObject().IsActiveSelf());
}

} // namespace
